// The maps of a function as an SVG figure: the figure of a small table against the expected
// file, well-formed XML for 1 to 12 conditions, and names that XML would choke on.
#include "editors/function_map_svg.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>

#include "editors/small_map_table.h"
#include "support/file_contents.h"
#include "support/occurrences.h"
#include "support/well_formed_xml.h"

namespace zel {
namespace {

using testing_support::FileContents;
using testing_support::Occurrences;
using testing_support::SmallMapTable;
using testing_support::XmlWellFormednessError;

TEST(FunctionMapSvg, ASmallTableWithItsTermsIsTheExpectedFigure) {
  // A remainder a term covers (2) and one that none covers (5).
  FunctionRecord record = SmallMapTable();
  // UNION layoffs goes on round the columns' edge; WAGECUT overlaps it.
  record.terms.push_back(NewTerm(1, 4, record));
  record.terms.push_back(NewTerm(2, 0, record));
  std::deque<ObservedConfiguration> observed(2);
  observed[0].ones_mask = 1;
  observed[0].zeros_mask = 6;
  observed[0].count = {0, 3, 0};
  observed[1].ones_mask = 6;
  observed[1].zeros_mask = 1;
  observed[1].count = {1, 1, 0};
  const std::string svg =
      FunctionMapSvg(FunctionMap(record, observed), "STRIKE = UNION layoffs + WAGECUT");
  EXPECT_EQ(svg, FileContents(std::string(ZEL_FIXTURES_DIR) + "/maps/small_table.svg"));
  EXPECT_EQ(XmlWellFormednessError(svg), "");
}

TEST(FunctionMapSvg, MapsOfOneToTwelveConditionsAreWellFormedWithAMapPerPage) {
  std::mt19937 random(3);
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    FunctionRecord record;
    record.n = static_cast<std::uint16_t>(n);
    record.configuration_mask = FullMask(n);
    for (int i = 0; i <= n; ++i) {
      record.variable_names[static_cast<std::size_t>(i)] = "V" + std::to_string(i + 1);
    }
    const OutputCode codes[] = {kOutputZero, kOutputOne, kOutputDontCare, kOutputContradictory,
                                kOutputLogical};
    for (int c = 0; c <= FullMask(n); ++c) record.output_codes.push_back(codes[random() % 5]);
    for (int k = 0; k < 5; ++k) {
      const Mask fixed = static_cast<Mask>(random() & FullMask(n));
      const Mask ones = static_cast<Mask>(random() & fixed);
      record.terms.push_back(NewTerm(ones, static_cast<Mask>(fixed & ~ones), record));
    }
    const FunctionMap map(record, {});
    const std::string svg = FunctionMapSvg(map, "");
    ASSERT_EQ(XmlWellFormednessError(svg), "");
    EXPECT_EQ(Occurrences(svg, "<g id=\"map-"), static_cast<std::size_t>(map.PageCount()));
    EXPECT_EQ(Occurrences(svg, "<title>"), 0u);
    // Every term a line of the legend, and its outlines in every map it reaches.
    EXPECT_EQ(Occurrences(svg, " (0 cases)</text>"), record.terms.size());
    for (int t = 0; t < map.TermCount(); ++t) {
      std::size_t reached = 0;
      for (int p = 0; p < map.PageCount(); ++p) reached += !map.TermRectangles(t, p).empty();
      EXPECT_EQ(Occurrences(svg, "<g class=\"term-" + std::to_string(t + 1) + "\""), reached);
    }
  }
}

TEST(FunctionMapSvg, NamesXmlWouldChokeOnAreEscapedAndWrittenAsUtf8) {
  FunctionRecord record;
  record.n = 9;
  record.configuration_mask = FullMask(9);
  for (int i = 0; i < 9; ++i) {
    record.variable_names[static_cast<std::size_t>(i)] = "X" + std::to_string(i + 1);
  }
  record.variable_names[0] = "A&B";
  record.variable_names[4] = "<X>";
  record.variable_names[5] = "Q\"T'S";
  record.variable_names[6] = "\x01\x84Z";  // a control byte and a code-page letter
  record.variable_names[8] = "P]]>&";      // the page's condition: in the titles
  record.variable_names[9] = "Y";
  record.output_codes.assign(512, kOutputOne);
  record.terms.push_back(NewTerm(1, 0, record));
  const std::string svg = FunctionMapSvg(FunctionMap(record, {}), "Y & <all>");
  EXPECT_EQ(XmlWellFormednessError(svg), "");
  for (const char* part :
       {"<title>Y &amp; &lt;all&gt;</title>", ">A&amp;B X2 X3 X4</text>",
        ">&lt;X&gt; Q&quot;T&apos;S \u263A\u00E4Z X8</text>", ">P]]&gt;&amp;=0</text>",
        ">P]]&gt;&amp;=1</text>", ">A&amp;B (0 cases)</text>"}) {
    EXPECT_NE(svg.find(part), std::string::npos) << part;
  }
  // The checker itself finds what the escaping prevents.
  EXPECT_NE(XmlWellFormednessError("<svg><text>A&B</text></svg>"), "");
  EXPECT_NE(XmlWellFormednessError("<svg><text>a<b</text></svg>"), "");
  EXPECT_NE(XmlWellFormednessError("<svg x=\"1\" x=\"2\"/>"), "");
  EXPECT_NE(XmlWellFormednessError("<svg><g></svg>"), "");
  EXPECT_NE(XmlWellFormednessError("<svg>\x01</svg>"), "");
  EXPECT_NE(XmlWellFormednessError("<svg>\x84</svg>"), "");
}

}  // namespace
}  // namespace zel

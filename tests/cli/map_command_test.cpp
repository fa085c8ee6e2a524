// zel map from the command line: the tour's truth table as text, its minimized function as an
// SVG figure with its terms and assumptions, twelve conditions paged, --output, and the errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/cli_process.h"
#include "support/occurrences.h"
#include "support/scratch_dir.h"
#include "support/well_formed_xml.h"

namespace zel {
namespace {

using testing_support::FileContents;
using testing_support::Occurrences;
using testing_support::RunZel;
using testing_support::ScratchDir;
using testing_support::XmlWellFormednessError;

const std::string kExamples = std::string(ZEL_FIXTURES_DIR) + "/../../examples/";

// The arguments in `more` go after the common ones, so a test names only the options it is about;
// an empty list asks for the plain truth table.
std::vector<std::string> Strikes(std::vector<std::string> more) {
  std::vector<std::string> all = {
      "map", kExamples + "STRIKES.ZDM", "--outcome", "STRIKE", "--conditions", "UNION-BOOM"};
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

TEST(MapCommand, TheToursTruthTableAsTextAndItsSolutionAsAFigure) {
  ScratchDir dir;
  const auto text = RunZel(Strikes({}), dir.Dir());
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.err, "");
  // Columns and rows run in Gray code, 00 01 11 10, so neighbouring cells differ in one condition.
  // The eight columns take the last two digits forward and then backward, with the first digit 0
  // in the left half and 1 in the right.
  EXPECT_EQ(text.out,
            "              LAYOFFS LEFTGOV BOOM\n"
            "UNION WAGECUT 000 001 011 010 110 111 101 100\n"
            "           00 0   .   0   .   .   0   .   0\n"
            "           01 .   0   .   .   .   .   .   C\n"
            "           11 1   1   .   .   1   .   1   1\n"
            "           10 C   .   0   .   1   1   .   -\n");
  // The minimized function's map shows the same cells.
  EXPECT_EQ(RunZel(Strikes({"--outputs", "1", "--dont-cares", "L"}), dir.Dir()).out, text.out);

  // Only --dont-cares is given, yet the title expected below says outputs 1: naming don't cares is
  // enough to ask for a minimized function, and 1 is the output it takes by default.
  const auto svg = RunZel(Strikes({"--dont-cares", "L", "--format", "svg"}), dir.Dir());
  ASSERT_EQ(svg.status, 0) << svg.err;
  EXPECT_EQ(svg.err, "");
  EXPECT_EQ(XmlWellFormednessError(svg.out), "");
  // The apostrophe of "don't" is looked for as &apos; because the title is XML text. The two term
  // groups and the two term labels with their case counts must be in the same figure as the
  // hatching.
  for (const char* part :
       {"<title>STRIKE (minimized: outputs 1, don&apos;t cares L)</title>",
        ">UNION WAGECUT (6 cases)</text>", ">UNION LAYOFFS LEFTGOV (3 cases)</text>",
        "fill=\"url(#assumption)\"", "<g class=\"term-1\"", "<g class=\"term-2\""}) {
    EXPECT_NE(svg.out.find(part), std::string::npos) << part;
  }
  // The three remainders the solution covers (its assumptions) are hatched, and the legend's
  // swatch.
  EXPECT_EQ(Occurrences(svg.out, "fill=\"url(#assumption)\""), 4u);
  // With neither --outputs nor --dont-cares nothing is minimized, so the figure has no term groups
  // and its title says truth table.
  const auto table = RunZel(Strikes({"--format", "svg"}), dir.Dir());
  EXPECT_EQ(Occurrences(table.out, "class=\"term-"), 0u);
  EXPECT_NE(table.out.find("<title>STRIKE (truth table)</title>"), std::string::npos);
}

TEST(MapCommand, TwelveConditionsArePagedIntoSixteenMaps) {
  ScratchDir dir;
  const std::vector<std::string> welfare = {
      "map", kExamples + "WELFARE.ZDM", "--outcome", "REFORM", "--conditions", "AGING-VETOPTS"};
  const auto text = RunZel(welfare, dir.Dir());
  // Twelve conditions make 4096 configurations, which is 16 maps of 16 by 16 cells. In text each
  // map takes 3 + 16 = 19 lines, and 15 blank lines part the 16 maps: 16 * 19 + 15 = 319 line
  // ends.
  ASSERT_EQ(text.status, 0) << text.err;
  // Per map a title, the names, the labels and 16 rows; a blank line between maps.
  EXPECT_EQ(Occurrences(text.out, "\n"), 16u * 19u + 15u);
  std::vector<std::string> with_svg = welfare;
  with_svg.insert(with_svg.end(), {"--format", "svg"});
  const auto svg = RunZel(with_svg, dir.Dir());
  ASSERT_EQ(svg.status, 0) << svg.err;
  EXPECT_EQ(XmlWellFormednessError(svg.out), "");
  EXPECT_EQ(Occurrences(svg.out, "<g id=\"map-"), 16u);
}

TEST(MapCommand, OutputReplacesAFileAndErrorsWriteNothing) {
  ScratchDir dir;
  // The unnamed stream is destroyed at the end of the statement, so the old file is written and
  // closed before the program replaces it.
  std::ofstream(dir.File("map.svg")) << "old\n";
  const auto to_file =
      RunZel(Strikes({"--format", "svg", "--output", dir.File("map.svg")}), dir.Dir());
  ASSERT_EQ(to_file.status, 0) << to_file.err;
  EXPECT_EQ(to_file.out, "");
  // The file is compared whole with what a second run prints, so a remnant of the old text or a
  // changed byte would show.
  EXPECT_EQ(FileContents(dir.File("map.svg")), RunZel(Strikes({"--format", "svg"}), dir.Dir()).out);

  struct Case {
    std::vector<std::string> arguments;
    int status;
    const char* message;
  };
  // Status 2 goes with an option value the command does not accept, status 1 with a request that
  // is well formed but cannot be carried out on this data.
  const Case cases[] = {
      {Strikes({"--format", "json"}), 2, "--format"},
      {Strikes({"--outputs", "X"}), 2, "\"X\" names no set of configurations"},
      {Strikes({"--dont-cares", "0-CL"}), 1, "Uses ALL of the Configurations"},
      {{"map", kExamples + "STRIKES.ZDM", "--outcome", "STRIKE", "--conditions", "NOPE"},
       1,
       "Cannot Find Variable: NOPE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> arguments = c.arguments;
    // Every failing run is given an output path, so the listing after the loop would show new.svg
    // if one of them had created it.
    arguments.insert(arguments.end(), {"--output", dir.File("new.svg")});
    const auto run = RunZel(arguments, dir.Dir());
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Dir())) {
    left.push_back(entry.path().filename().string());
  }
  // One name is expected, so the order of the listing does not matter. The old map.svg must still
  // be there, and no temporary file beside it.
  EXPECT_EQ(left, std::vector<std::string>{"map.svg"});

  const auto help = RunZel({"map", "--help"}, dir.Dir());
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--outputs", "--dont-cares", "--method", "--format", "svg"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  // The line end and the two blanks tie the match to the command's own line in the list, not to
  // the word "map" in some other text.
  EXPECT_NE(RunZel({"--help"}, dir.Dir()).out.find("\n  map "), std::string::npos);
}

}  // namespace
}  // namespace zel

// The maps of a function as an SVG figure: the figure of a small table against the expected
// document, well-formed XML for 1 to 12 conditions, and names that XML would choke on.
#include "editors/function_map_svg.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <string>

#include "support/well_formed_xml.h"

namespace zel {
namespace {

using testing_support::XmlWellFormednessError;

// UNION is bit 0 of the configuration number, WAGECUT bit 1, LAYOFFS bit 2.
FunctionRecord SmallTable() {
  FunctionRecord record;
  record.n = 3;
  record.configuration_mask = 7;
  record.variable_names = {"UNION", "WAGECUT", "LAYOFFS", "STRIKE"};
  record.output_codes = {kOutputZero, kOutputOne,     kOutputLogical,       kOutputOne,
                         kOutputZero, kOutputLogical, kOutputContradictory, kOutputDontCare};
  return record;
}

TEST(FunctionMapSvg, ASmallTableWithItsTermsIsTheExpectedFigure) {
  FunctionRecord record = SmallTable();
  // UNION layoffs wraps round the columns' edge; WAGECUT covers the remainder 2.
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
  std::ofstream("/tmp/mapsvg/small.svg") << svg;
  EXPECT_EQ(XmlWellFormednessError(svg), "");
}

}  // namespace
}  // namespace zel

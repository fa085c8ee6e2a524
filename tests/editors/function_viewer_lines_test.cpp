// The function viewer's lines as text: labels, the check mark column, the figures' columns,
// and counts too wide for their field.
#include "editors/function_viewer_lines.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(FunctionViewerLinesTest, CountsKeepTheirFiveColumns) {
  // Counts below 100000 are written in full, then in thousands, and from ten million in millions.
  // The rest is cut off, not rounded: 999999 gives 999k. The last value is the largest the type
  // holds and still fits.
  const std::vector<std::pair<std::uint32_t, std::string>> cases = {
      {0, "    0"},       {99999, "99999"},   {100000, " 100k"},   {999999, " 999k"},
      {1000000, "1000k"}, {9999999, "9999k"}, {10000000, "  10M"}, {4294967295u, "4294M"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FigureText(value), text) << value;
}

TEST(FunctionViewerLinesTest, TermLinesByLabelAndCheck) {
  // Nearly every figure differs from the others, so a column taken from the wrong output or field
  // shows.
  TermFigures figures;
  figures.configurations = {1, 2, 3};
  figures.configuration_percent = {10, 20, 30};
  figures.cases = {4, 500000, 6};
  figures.case_percent = {40, 50, 60};
  Term term;
  term.text = "1-0";
  struct Case {
    std::uint8_t label;
    bool checked;
    std::string start;  // columns 1 to 9
  };
  const std::vector<Case> cases = {
      {kLabelNone, true, "   1-0 \xFB "},
      {kLabelBlankBefore, true, "   1-0 \xFB "},
      {kLabelGroupFirst, true, "  (1-0 \xFB "},
      {kLabelGroupLast, true, "   1-0)\xFB "},
      {'C', true, "  C1-0 \xFB "},
      {kLabelNone, false, "   1-0   "},
      {kLabelEquivalentFirst + 30, true, "   1-0 \xFB "},  // no mark of its own
  };
  for (const Case& c : cases) {
    term.label = c.label;
    const std::string line = ViewerTermLine(term, 3, c.checked, figures);
    ASSERT_EQ(line.size(), 80u);
    // The label is printed as a number, since most label values are not readable characters.
    EXPECT_EQ(line.substr(0, 9), c.start) << int{c.label};
    // Each output takes 20 columns: two groups of a 5-wide count, a 4-wide percentage and a blank.
    // Output 0 starts at offset 17 and output 1 at 37.
    EXPECT_EQ(line.substr(17, 20), c.checked ? "    1  10     4  40 " : std::string(20, ' '));
    if (c.checked) {
      EXPECT_EQ(line.substr(37, 20), "    2  20  500k  50 ");
    }
  }
  // The saved table keeps the figures in the same columns but has no check mark, even for a
  // checked term.
  EXPECT_EQ(FrequencyTableLine(term, true, figures).substr(0, 24), "   1-0               1  ");
  EXPECT_EQ(ViewerSummaryLine("Total", figures).substr(0, 22), "   Total             1");
}

}  // namespace
}  // namespace zel

// The editors' model rows and the parts their listings share: the source section and the
// screen header.
#include "editors/editor_model_rows.h"

#include <gtest/gtest.h>

#include "editors/editor_listing.h"
#include "log/render_function.h"
#include "support/function_records.h"

namespace zel {
namespace {

// The file name is fixed because the header and source tests expect it back in their "File" lines.
FunctionRecord Model(const std::vector<std::string>& names, const std::string& dependent) {
  return testing_support::ModelRecord(names, dependent, "STRIKES.ZDM");
}

TEST(EditorModelRowsTest, OneRowTwoRowsAndAModelTooLongForTwo) {
  EXPECT_EQ(EditorModelRows(Model({"A", "B", "C"}, "OUT")),
            (std::array<std::string, 2>{"OUT = A + B + C", ""}));

  // Ten names of 7 letters: row 1 (columns 11 to 76) holds "OUTCOME =" and five names with
  // their " +"; the sixth would end after column 76.
  std::vector<std::string> seven;
  for (int i = 0; i < 10; ++i) seven.push_back("VARIAB" + std::to_string(i));
  // Row 1 takes 9 characters for "OUTCOME =" and 10 for each name with its blank and " +": five
  // names make 59, a sixth would make 69, and the row has 66.
  const auto two = EditorModelRows(Model(seven, "OUTCOME"));
  EXPECT_EQ(two[0], "OUTCOME = VARIAB0 + VARIAB1 + VARIAB2 + VARIAB3 + VARIAB4 +");
  EXPECT_EQ(two[1], "VARIAB5 + VARIAB6 + VARIAB7 + VARIAB8 + VARIAB9");
  EXPECT_LE(two[0].size(), 66u);

  // Twelve names of 8 letters do not fit in two rows: the second ends with "...".
  std::vector<std::string> eight;
  for (int i = 0; i < 12; ++i) eight.push_back("VARIABL" + std::string(1, char('A' + i)));
  // Row 1 is 10 + 5 * 11 = 65 characters. Row 2 is 52 with five names and 58 with " + ...";
  // VARIABLK would still fit at 63, but the " + ..." after it would end at 69.
  const auto cut = EditorModelRows(Model(eight, "OUTCOMES"));
  EXPECT_LE(cut[0].size(), 66u);
  EXPECT_LE(cut[1].size(), 66u);
  EXPECT_EQ(cut[1].substr(cut[1].size() - 4), " ...");
  EXPECT_EQ(cut[1], "VARIABLF + VARIABLG + VARIABLH + VARIABLI + VARIABLJ + ...");
}

TEST(EditorListingTest, ScreenHeaderGoesOnInLinesOfItsOwn) {
  std::vector<std::string> eight;
  for (int i = 0; i < 12; ++i) eight.push_back("VARIABL" + std::string(1, char('A' + i)));
  // The listing cuts no names: the first line ends at 70 characters, a sixth name would make it
  // 81, and the rest go on under a 7-blank indent with the "+" in front.
  const std::vector<std::string> lines = ScreenHeaderLines(Model(eight, "OUTCOMES"));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "", "File : STRIKES.ZDM",
                       "Model: OUTCOMES = VARIABLA + VARIABLB + VARIABLC + VARIABLD + VARIABLE",
                       "       + VARIABLF + VARIABLG + VARIABLH + VARIABLI + VARIABLJ + VARIABLK",
                       "       + VARIABLL", ""}));
}

// The source section from rendered lines: a minimized function, then a truth table.
TEST(EditorListingTest, SourceLinesWholeOrDescriptiveOnly) {
  DisplayLines lines;
  FunctionRecord minimized = Model({"A", "B"}, "OUT");
  minimized.kind = FunctionKind::kMinimized;
  minimized.minimization_number = 1;
  minimized.minimized_set_letters = "1";
  // The first mask holds variables required to be 1, the second those required to be 0, with bit 0
  // for A: (1, 0) prints as "A" and (0, 2) as the small letter "b".
  minimized.terms.push_back(NewTerm(1, 0, minimized));
  minimized.terms.push_back(NewTerm(0, 2, minimized));
  FunctionRecord table = Model({"A", "B"}, "OUT");
  for (const FunctionRecord* record : {&minimized, &table}) {
    DisplayLines block = RenderFunctionLines(*record, record == &minimized ? 1 : 2, {});
    // Splicing joins both blocks in one list, as in a log, so a section that ran past its own
    // function would pick up lines of the next.
    lines.splice(lines.end(), block);
  }
  const LineIterator first_minimized = lines.begin();
  // The search has no end check; it relies on the table having been rendered with function index
  // 2.
  LineIterator first_table = lines.begin();
  while (first_table->function_index != 2) ++first_table;

  EXPECT_EQ(SourceFunctionLines(first_minimized, true),
            (std::vector<std::string>{"Minimized Truth Table #1", "File: STRIKES.ZDM",
                                      "Model: OUT = A + B", "Outputs Minimized: 1",
                                      "Method: Quine-McCluskey (Minimal)", "", "  A +", "  b"}));
  EXPECT_EQ(SourceFunctionLines(first_minimized, false).size(), 5u);
  const std::vector<std::string> table_lines = {"Truth Table", "File: STRIKES.ZDM",
                                                "Model: OUT = A + B"};
  EXPECT_EQ(SourceFunctionLines(first_table, true), table_lines)
      << "a truth table's lines are all of kind 0: the whole function is still written";
  EXPECT_EQ(SourceFunctionLines(first_table, false), table_lines);
  EXPECT_TRUE(SourceFunctionLines(std::nullopt, true).empty());

  std::vector<std::string> written;
  const ListingLineWriter write = [&](std::string_view line) {
    written.emplace_back(line);
    // The line is stored before the result is chosen, so the refused third line is in the list
    // too: sizes 1 and 2 give kOk, size 3 gives kDiskFull.
    return written.size() < 3 ? kOk : ResultCode{kDiskFull};
  };
  EXPECT_EQ(WriteSourceSection("TRUTH TABLE SOURCE", first_table, false, write), kDiskFull);
  EXPECT_EQ(written, (std::vector<std::string>{"", "TRUTH TABLE SOURCE", ""}))
      << "the first error stops the section";
}

}  // namespace
}  // namespace zel

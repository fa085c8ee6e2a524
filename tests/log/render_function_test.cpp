// Rendering functions into the lines of the log.
#include "log/render_function.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/term_masks.h"
#include "support/function_records.h"

namespace zel {
namespace {

using testing_support::AddTerm;
using testing_support::SetModel;

// A flat copy of the fields compared below, with the kind as an int so that it can stand beside
// plain numbers in the expected table. The mark is left out and checked separately.
struct LineView {
  std::string text;
  int emphasis;
  int function_index;
  int kind;
};

std::vector<LineView> View(const DisplayLines& lines) {
  std::vector<LineView> view;
  for (const DisplayLine& line : lines) {
    view.push_back({line.text, line.emphasis, line.function_index, static_cast<int>(line.kind)});
  }
  return view;
}

std::vector<std::string> Texts(const DisplayLines& lines) {
  std::vector<std::string> texts;
  for (const DisplayLine& line : lines) texts.push_back(line.text);
  return texts;
}

// Only adds the record; no line appears until RenderFunction is called with the function's index.
// `number` is the one shown after "#" in the header, not that index. The two terms render as "A b"
// and "c D", and the whole function takes nine lines, a length the tests on positions count on.
FunctionRecord& AddMinimized(Log& log, int number = 1) {
  FunctionRecord& record = log.Record(log.AddFunction());
  SetModel(record, {"A", "B", "C", "D"}, "OUT");
  record.kind = FunctionKind::kMinimized;
  record.minimization_number = static_cast<std::uint16_t>(number);
  record.minimized_set_letters = "1";
  record.dont_care_set_letters = "-";
  record.algorithm = kAlgorithmQuineMcCluskey;
  AddTerm(record, "10--");
  AddTerm(record, "--01");
  return record;
}

// Every name has exactly eight characters, VARIABL1 as well as VARIA10X, so the wrap positions can
// be worked out by counting names.
std::vector<std::string> TwelveNames() {
  std::vector<std::string> names;
  for (int k = 1; k <= 12; ++k) {
    names.push_back(k < 10 ? "VARIABL" + std::to_string(k) : "VARIA" + std::to_string(k) + "X");
  }
  return names;
}

TEST(RenderFunctionTest, TheMinimizedExampleGivesItsNineLines) {
  Log log;
  AddMinimized(log);
  RenderFunction(log, std::nullopt, 1);
  const std::vector<LineView> view = View(log.display.lines);
  // The columns are text, emphasis, function index and kind. Only the header carries the function
  // index, which is how a function's start is told from its other lines. The closing separator has
  // kind 0, while the blank line before the terms keeps the function's kind.
  const std::vector<std::tuple<std::string, int, int, int>> expected = {
      {"Minimized Truth Table #1", 1, 1, 1},
      {"File: SAMPLE.ZDM", 1, 0, 1},
      {"Model: OUT = A + B + C + D", 1, 0, 1},
      {"Outputs Minimized: 1  Using Don't Cares: -", 1, 0, 1},
      {"Method: Quine-McCluskey (Minimal)", 1, 0, 1},
      {"", 0, 0, 1},
      {"  A b +", 0, 0, 1},
      {"  c D", 0, 0, 1},
      {"", 0, 0, 0},
  };
  // Must be an ASSERT, as the loop indexes `view` by the size of `expected`.
  ASSERT_EQ(view.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(view[k].text, std::get<0>(expected[k]));
    EXPECT_EQ(view[k].emphasis, std::get<1>(expected[k]));
    EXPECT_EQ(view[k].function_index, std::get<2>(expected[k]));
    EXPECT_EQ(view[k].kind, std::get<3>(expected[k]));
  }
  for (const DisplayLine& line : log.display.lines) EXPECT_EQ(line.mark, 0);
  EXPECT_EQ(log.display.Count(), 9);
}

TEST(RenderFunctionTest, TwelveLongNamesWrapTheModelLineWithSixBlanks) {
  Log log;
  FunctionRecord& record = log.Record(log.AddFunction());
  SetModel(record, TwelveNames(), "OUTCOMES");
  RenderFunction(log, std::nullopt, 1);
  const std::vector<std::string> texts = Texts(log.display.lines);
  ASSERT_EQ(texts.size(), 6U);  // header, file, three model lines, separator
  // "Model: OUTCOMES = " takes 18 characters, the first name 8 and each further " + name" 11. Five
  // names give 70, and a sixth would make 81, past the limit of 74.
  EXPECT_EQ(texts[2], "Model: OUTCOMES = VARIABL1 + VARIABL2 + VARIABL3 + VARIABL4 + VARIABL5");
  // Six blanks and six times 11 characters make 72; a seventh name would not fit.
  EXPECT_EQ(texts[3], "       + VARIABL6 + VARIABL7 + VARIABL8 + VARIABL9 + VARIA10X + VARIA11X");
  EXPECT_EQ(texts[4], "       + VARIA12X");
  for (const std::string& text : texts) EXPECT_LE(text.size(), 74U);
}

TEST(RenderFunctionTest, ATermOfTwelveVariablesWrapsWithTwoBlanks) {
  Log log;
  FunctionRecord& record = log.Record(log.AddFunction());
  SetModel(record, TwelveNames(), "OUTCOMES");
  record.kind = FunctionKind::kMinimized;
  record.minimized_set_letters = "1";
  AddTerm(record, "101010101010");
  RenderFunction(log, std::nullopt, 1);
  const std::vector<std::string> texts = Texts(log.display.lines);
  // Keeps the subtractions below from wrapping around, since size() is unsigned.
  ASSERT_GE(texts.size(), 3U);
  // Counted from the end, so the number of description lines does not matter. One blank and eight
  // names of 9 characters, each with its leading blank, make 73; a ninth would reach 82. A 1
  // leaves the name in upper case and a 0 lowers it.
  EXPECT_EQ(texts[texts.size() - 3],
            "  VARIABL1 variabl2 VARIABL3 variabl4 VARIABL5 variabl6 VARIABL7 variabl8");
  // The two blanks of the continuation are followed by the usual blank before a name, hence three
  // in the text.
  EXPECT_EQ(texts[texts.size() - 2], "   VARIABL9 varia10x VARIA11X varia12x");
  EXPECT_EQ(texts.back(), "");
}

TEST(RenderFunctionTest, ATermLineMayFillTheWrapWidthAndTheLabelCounts) {
  Log log;
  FunctionRecord& record = log.Record(log.AddFunction());
  // Seven names of eight letters, two of four and one of a single letter, chosen by length so that
  // a term line can end exactly at the limit.
  std::vector<std::string> names(7, "EIGHTLET");
  names.insert(names.end(), {"FOUR", "FOUR", "X"});
  SetModel(record, names, "OUT");
  record.kind = FunctionKind::kMinimized;
  record.minimized_set_letters = "1";
  AddTerm(record, "111111111-");
  AddTerm(record, "111111111-", kLabelBracketFirst);  // "  [A]" before the names
  // The first nine names again fill 74 characters, so even the one-letter tenth name has to go to
  // a new line.
  AddTerm(record, "1111111110");
  RenderFunction(log, std::nullopt, 1);
  std::vector<std::string> texts = Texts(log.display.lines);
  // Keeps the five term lines and the separator.
  texts.erase(texts.begin(), texts.end() - 6);
  // This part is 68 characters long. One blank before it and " FOUR" after it give 74, which still
  // fits. With the five characters of "  [A]" before it the row stands at 73, so " FOUR" would
  // reach 78 and wraps.
  const std::string names_row =
      " EIGHTLET EIGHTLET EIGHTLET EIGHTLET EIGHTLET EIGHTLET EIGHTLET FOUR";
  // The " +" between terms is not counted against the width: the first line ends up with 76
  // characters. The last term has no " +".
  EXPECT_EQ(texts, (std::vector<std::string>{
                       " " + names_row + " FOUR +",  // 74 characters, then the " +"
                       "  [A]" + names_row,
                       "   FOUR +",
                       " " + names_row + " FOUR",
                       "   x",
                       "",
                   }));
}

TEST(RenderFunctionTest, ATruthTableShowsItsDescriptionAndSelectIfOnly) {
  Log log;
  // The kind is left at its default, which renders as a plain truth table: no number in the
  // header, no lines on outputs or method, and no blank line before the separator.
  FunctionRecord& record = log.Record(log.AddFunction());
  SetModel(record, {"A", "B", "C"}, "OUT");
  AddTerm(record, "1-0");  // a truth table shows no terms even if it had some
  SelectIfCondition first;
  first.condition_text = "AGE>30";
  SelectIfCondition second;
  second.condition_text = "REGION=2";
  record.select_if = {first, second};
  RenderFunction(log, std::nullopt, 1);
  EXPECT_EQ(Texts(log.display.lines),
            (std::vector<std::string>{"Truth Table", "File: SAMPLE.ZDM", "Model: OUT = A + B + C",
                                      "Select If: AGE>30 OR REGION=2", ""}));
}

TEST(RenderFunctionTest, LongSelectIfListsWrapWithThreeBlanks) {
  Log log;
  FunctionRecord& record = log.Record(log.AddFunction());
  SetModel(record, {"A", "B", "C"}, "OUT");
  for (int k = 0; k < 6; ++k) {
    SelectIfCondition condition;
    condition.condition_text = "VARIABLE" + std::to_string(k) + "<=12345";  // 15 characters
    record.select_if.push_back(condition);
  }
  RenderFunction(log, std::nullopt, 1);
  const std::vector<std::string> texts = Texts(log.display.lines);
  // Header, file and model, two lines of conditions, and the separator.
  ASSERT_EQ(texts.size(), 6U);
  // 11 + 15, then 19 for each further condition: three reach 64, and a fourth would pass 74.
  EXPECT_EQ(texts[3], "Select If: VARIABLE0<=12345 OR VARIABLE1<=12345 OR VARIABLE2<=12345");
  // Three blanks, then " OR " and a condition three times. The OR opens the new line instead of
  // ending the one before.
  EXPECT_EQ(texts[4], "    OR VARIABLE3<=12345 OR VARIABLE4<=12345 OR VARIABLE5<=12345");
}

TEST(RenderFunctionTest, DescriptionLinesOfEveryKindWithoutTitleLines) {
  struct Case {
    FunctionKind kind;
    std::string dont_cares;
    std::uint8_t algorithm;
    std::vector<std::string> head;
  };
  // The head varies with the kind. Without don't cares the "Using Don't Cares" part is dropped,
  // and only a minimized table names its method. The last three kinds have no header, so they
  // begin with the file line, and an empty line stands where title lines would go. Intersections
  // and graphs show "Output" in place of the model's own outcome name.
  const std::vector<Case> cases = {
      {FunctionKind::kMinimized,
       "",
       kAlgorithmAkers,
       {"Minimized Truth Table #7", "File: SAMPLE.ZDM", "Model: OUT = A + B",
        "Outputs Minimized: 1", "Method: Akers (Fast)"}},
      {FunctionKind::kMinimizedComplement,
       "-",
       kAlgorithmQuineMcCluskey,
       {"Complement of Minimized Truth Table #7", "File: SAMPLE.ZDM", "Model: OUT = A + B",
        "Complement of Outputs: 1"}},
      {FunctionKind::kAssumptions,
       "-L",
       kAlgorithmQuineMcCluskey,
       {"Assumptions for Minimized Truth Table #7", "File: SAMPLE.ZDM", "Model: OUT = A + B",
        "Don't Cares (-L) Assumed to Have an Output Value of 1"}},
      {FunctionKind::kHypothesis,
       "",
       kAlgorithmQuineMcCluskey,
       {"File: SAMPLE.ZDM", "Model: OUT = A + B", ""}},
      {FunctionKind::kIntersection,
       "",
       kAlgorithmQuineMcCluskey,
       {"File: SAMPLE.ZDM", "Model: Output = A + B", ""}},
      {FunctionKind::kGraph,
       "",
       kAlgorithmQuineMcCluskey,
       {"File: SAMPLE.ZDM", "Model: Output = A + B", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    FunctionRecord record;
    SetModel(record, {"A", "B"}, "OUT");
    record.kind = c.kind;
    record.minimization_number = 7;
    record.minimized_set_letters = "1";
    record.dont_care_set_letters = c.dont_cares;
    record.algorithm = c.algorithm;
    AddTerm(record, "1-");
    // Renders a record that belongs to no log; the index is simply passed in.
    const DisplayLines lines = RenderFunctionLines(record, 3);
    std::vector<std::string> texts = Texts(lines);
    // Then a blank line, the term and the separator.
    ASSERT_EQ(texts.size(), c.head.size() + 3);
    // Cuts off the blank line, the term and the separator, leaving the head to compare.
    texts.resize(c.head.size());
    EXPECT_EQ(texts, c.head);
    // The index sits on whichever line comes first, so for the kinds without a header it is the
    // file line that marks the start.
    EXPECT_EQ(lines.front().function_index, 3);
    EXPECT_EQ(lines.front().emphasis, 1);
  }
}

TEST(RenderFunctionTest, TitleLinesAreLinkedInUnchangedAfterTheModel) {
  FunctionRecord record;
  SetModel(record, {"A", "B"}, "OUT");
  record.kind = FunctionKind::kHypothesis;
  DisplayLine title;
  title.text = "Hypothesis H2";
  title.emphasis = 1;
  title.kind = FunctionKind::kHypothesis;
  // With a title present, the empty line seen in its place for an untitled hypothesis is gone, and
  // only the blank line before the terms remains.
  record.title_lines = {title};
  AddTerm(record, "10");
  const DisplayLines lines = RenderFunctionLines(record, 5);
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{"File: SAMPLE.ZDM", "Model: OUT = A + B",
                                                    "Hypothesis H2", "", "  A b", ""}));
  // The third line, after file and model, is the title.
  EXPECT_EQ(std::next(lines.begin(), 2)->emphasis, 1);
  EXPECT_EQ(std::next(lines.begin(), 2)->kind, FunctionKind::kHypothesis);
}

TEST(RenderFunctionTest, GroupsOfEquivalentPrimesAndLetterLabels) {
  FunctionRecord record;
  SetModel(record, {"A", "B", "C"}, "OUT");
  record.kind = FunctionKind::kMinimized;
  record.minimized_set_letters = "1";
  AddTerm(record, "1--");
  // The group labels go on the first and last member only; the term between them has none. The
  // first brings a blank line and the heading, the last the closing row of stars after its own
  // term.
  AddTerm(record, "-1-", kLabelGroupFirst);
  AddTerm(record, "--1");
  AddTerm(record, "0-0", kLabelGroupLast);
  // The case of the letter picks the form: 'A' gives "=A=>" and 'a' gives "[A]", with the letter
  // shown in upper case in both.
  AddTerm(record, "11-", 'A');
  AddTerm(record, "-00", 'a');
  AddTerm(record, "010", kLabelBlankBefore);
  const std::vector<LineView> view = View(RenderFunctionLines(record, 1));
  std::vector<std::pair<std::string, int>> terms;
  // Skips the five description lines, so the first entry is the blank line before the terms.
  for (std::size_t k = 5; k < view.size(); ++k) terms.push_back({view[k].text, view[k].emphasis});
  EXPECT_EQ(terms, (std::vector<std::pair<std::string, int>>{
                       {"", 0},
                       {"  A +", 0},
                       {"", 0},
                       {"  ***** One From the Following Group *****", 1},
                       {"  B +", 0},
                       {"  C +", 0},
                       {"  a c +", 0},
                       {"  ****************************************", 1},
                       {"  =A=> A B +", 0},
                       {"  [A] b c +", 0},
                       {"", 0},
                       {"  a B c", 0},
                       {"", 0},
                   }));
}

TEST(RenderFunctionTest, ZerosUseTheCodePageLowerCaseTable) {
  FunctionRecord record;
  // The bytes are given by number because they are code page characters, not UTF-8. A lower-casing
  // that knows only ASCII letters would leave 142 as it is, and the term would not match.
  const std::string upper_umlaut(1, static_cast<char>(142));  // A with diaeresis
  const std::string lower_umlaut(1, static_cast<char>(132));
  SetModel(record, {"M" + upper_umlaut + "NNER", "B"}, "OUT");
  record.kind = FunctionKind::kMinimized;
  AddTerm(record, "00");
  const std::vector<std::string> texts = Texts(RenderFunctionLines(record, 1));
  // The last line is the separator, so the only term is the one before it.
  EXPECT_EQ(texts[texts.size() - 2], "  m" + lower_umlaut + "nner b");
}

TEST(RenderFunctionTest, TheFirstFunctionBecomesCurrentAndTopOfAnEmptyLog) {
  Log log;
  FunctionRecord& record = AddMinimized(log);
  RenderFunction(log, std::nullopt, 1);
  // Top and current are iterators into the list of lines, while current_number counts from 1.
  EXPECT_EQ(log.display.top, log.display.lines.begin());
  EXPECT_EQ(log.display.current, log.display.lines.begin());
  EXPECT_EQ(log.display.current_number, 1);
  // Rendering also stores the header's position in the record; the ASSERT guards the dereference
  // that follows.
  ASSERT_TRUE(record.header_line.has_value());
  EXPECT_EQ(*record.header_line, log.display.lines.begin());
}

TEST(RenderFunctionTest, AppendingMovesTheCurrentLineAndScrollsWhenBelowTheWindow) {
  Log log;
  AddMinimized(log, 1);
  RenderFunction(log, std::nullopt, 1);
  AddMinimized(log, 2);
  // The position given is the line to insert after, here the separator of the last function. An
  // empty log has no such line, hence std::nullopt in the first call.
  RenderFunction(log, std::prev(log.display.lines.end()), 2);
  // Lines 10 to 18: still inside a window of 21 rows, so the top stays.
  EXPECT_EQ(log.display.current_number, 10);
  EXPECT_EQ(log.display.current->text, "Minimized Truth Table #2");
  EXPECT_EQ(log.display.top, log.display.lines.begin());
  AddMinimized(log, 3);
  RenderFunction(log, std::prev(log.display.lines.end()), 3);
  // Line 19 is visible too; line 28 of the fourth function is not.
  EXPECT_EQ(log.display.current_number, 19);
  EXPECT_EQ(log.display.top, log.display.lines.begin());
  AddMinimized(log, 4);
  RenderFunction(log, std::prev(log.display.lines.end()), 4);
  EXPECT_EQ(log.display.current_number, 28);
  EXPECT_EQ(log.display.top, log.display.current);
  EXPECT_EQ(log.display.Count(), 36);
  // The separator has the kind kTruthTable although the function it closes is a minimized one.
  EXPECT_EQ(std::prev(log.display.lines.end())->kind, FunctionKind::kTruthTable);
}

TEST(RenderFunctionTest, InsertingAfterAFunctionPutsTheBlockBetweenItsNeighbours) {
  Log log;
  AddMinimized(log, 1);
  RenderFunction(log, std::nullopt, 1);
  AddMinimized(log, 2);
  RenderFunction(log, std::prev(log.display.lines.end()), 2);
  // A complement of function 1 goes right after function 1's separator.
  FunctionRecord& complement = log.Record(log.AddFunction());
  SetModel(complement, {"A", "B", "C", "D"}, "OUT");
  complement.kind = FunctionKind::kMinimizedComplement;
  complement.minimization_number = 1;
  complement.minimized_set_letters = "1";
  AddTerm(complement, "0---");
  const LineIterator end_of_first = FunctionEnd(log.display.lines, log.display.lines.begin());
  // The index is 3 because the complement was the third function added, even though it is
  // displayed second. Indexes follow the order of adding, not the order on screen.
  RenderFunction(log, end_of_first, 3);
  std::vector<std::string> headers;
  for (const DisplayLine& line : log.display.lines) {
    // Only the first line of a function has an index other than 0, so this picks out the headers
    // in display order.
    if (line.function_index != 0) headers.push_back(line.text);
  }
  EXPECT_EQ(headers, (std::vector<std::string>{"Minimized Truth Table #1",
                                               "Complement of Minimized Truth Table #1",
                                               "Minimized Truth Table #2"}));
  EXPECT_EQ(log.display.current_number, 10);
  EXPECT_EQ(log.display.current->text, "Complement of Minimized Truth Table #1");
  // The complement takes seven lines: header, file, model, outputs, a blank, one term and the
  // separator.
  EXPECT_EQ(log.display.Count(), 9 + 7 + 9);
}

}  // namespace
}  // namespace zel

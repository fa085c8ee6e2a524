// The lines of a hypothesis: characters and masks, leaving, the expression rows, the question
// and the listing body.
#include "editors/hypothesis_lines.h"

#include <gtest/gtest.h>

#include "support/function_records.h"

namespace zel {
namespace {

FunctionRecord Model(const std::vector<std::string>& names, const std::string& output = "OUT") {
  return testing_support::HypothesisRecord(names, output);
}

// Sets the characters one by one through SetHypothesisCharacter instead of assigning the text, so
// that ones_mask and zeros_mask are filled as well. Columns count from 1, hence k + 1, and the
// text may not have more characters than the record has conditions.
Term Line(const FunctionRecord& record, const std::string& text) {
  Term line = BlankHypothesisLine(record);
  for (std::size_t k = 0; k < text.size(); ++k) {
    SetHypothesisCharacter(line, static_cast<int>(k + 1), text[k]);
  }
  return line;
}

TEST(HypothesisLines, CharactersKeepTheMasksInStep) {
  const FunctionRecord record = Model({"A", "B", "C"});
  Term line = BlankHypothesisLine(record);
  EXPECT_EQ(line.text, "---");
  EXPECT_TRUE(IsBlankHypothesisLine(line));
  struct Step {
    int column;
    char character;
    std::string text;
    Mask ones;
    Mask zeros;
  };
  // The steps build on each other, so their order matters. Column 1 is mask bit 1, column 2 is 2
  // and column 3 is 4: "0-0" has zeros 1 + 4 = 5, and the dash in column 3 then takes the 4 away
  // and leaves 1.
  for (const Step& step : std::vector<Step>{{1, '1', "1--", 1, 0},
                                            {3, '0', "1-0", 1, 4},
                                            {1, '0', "0-0", 0, 5},  // 0 over 1 clears the one
                                            {3, '-', "0--", 0, 1},
                                            {2, '1', "01-", 2, 1}}) {
    SetHypothesisCharacter(line, step.column, step.character);
    EXPECT_EQ(line.text, step.text);
    EXPECT_EQ(line.ones_mask, step.ones) << step.text;
    EXPECT_EQ(line.zeros_mask, step.zeros) << step.text;
  }
  EXPECT_FALSE(IsBlankHypothesisLine(line));
}

TEST(HypothesisLines, LeavingDropsBlankLinesAndTitlesOnlyAnAddWithLinesLeft) {
  struct Case {
    std::vector<std::string> lines;
    bool add;
    bool added;
    std::size_t left;
  };
  // The second case shows that blank lines are dropped even when no add is asked for; the third
  // that an add with nothing left is turned down and returns false.
  for (const Case& test : std::vector<Case>{{{"1-0", "---", "-11", "---"}, true, true, 2},
                                            {{"1-0", "---"}, false, false, 1},
                                            {{"---", "---"}, true, false, 0},
                                            {{"---"}, false, false, 0}}) {
    FunctionRecord record = Model({"A", "B", "C"});
    // A title as the source hypothesis carries it. It must be gone afterwards: replaced by the new
    // title after an add, or removed without one.
    DisplayLine source_title;
    source_title.text = "Hypothesis H1";
    record.title_lines.push_back(source_title);
    for (const std::string& text : test.lines) record.terms.push_back(Line(record, text));
    // The 4 is the number that the new title shows, "Hypothesis H4".
    EXPECT_EQ(FinishHypothesis(record, 4, test.add), test.added);
    EXPECT_EQ(record.terms.size(), test.left);
    for (const Term& term : record.terms) EXPECT_FALSE(IsBlankHypothesisLine(term));
    // The codes go to 0 when a line is left; otherwise they stay as copied.
    const OutputCode code = test.left > 0 ? OutputCode{0} : kOutputOne;
    // The codes depend on the lines left and not on the return value: the second case returns
    // false, yet with one line left its codes are 0.
    for (OutputCode c : record.output_codes) EXPECT_EQ(c, code);
    if (test.added) {
      ASSERT_EQ(record.title_lines.size(), 1u);
      EXPECT_EQ(record.title_lines[0].text, "Hypothesis H4");
      EXPECT_EQ(record.title_lines[0].emphasis, 1);
      EXPECT_EQ(record.title_lines[0].kind, FunctionKind::kHypothesis);
    } else {
      EXPECT_TRUE(record.title_lines.empty());
    }
  }
}

TEST(HypothesisLines, TheExpressionNamesTheLiteralsAndWrapsAtColumn76) {
  const FunctionRecord small = Model({"AGE", "INCOME", "URBAN"});
  // A 1 gives the name as it stands, a 0 gives it in lower case and a dash leaves it out, so "1-0"
  // names AGE and urban but not INCOME.
  EXPECT_EQ(HypothesisExpressionRows(small, Line(small, "1-0")),
            (std::array<std::string, 2>{"AGE urban", ""}));
  EXPECT_EQ(HypothesisExpressionRows(small, Line(small, "---")), (std::array<std::string, 2>{}));
  std::vector<std::string> names;
  for (int k = 1; k <= 12; ++k)
    names.push_back("VARIABL" + std::string(1, static_cast<char>('A' + k - 1)));
  const FunctionRecord wide = Model(names);
  // Eight names of eight letters fill columns 4 to 75; the ninth starts the second row.
  const auto rows = HypothesisExpressionRows(wide, Line(wide, "101010101010"));
  EXPECT_EQ(rows[0], "VARIABLA variablb VARIABLC variabld VARIABLE variablf VARIABLG variablh");
  EXPECT_EQ(rows[1], "VARIABLI variablj VARIABLK variabll");
  // The row is drawn from column 4, so it ends at 3 + its length: eight names of 8 and seven
  // blanks make 71, which ends at column 74.
  EXPECT_LE(3 + static_cast<int>(rows[0].size()), 76);
}

// The limit is one column tighter here than in ConfigurationExpression, whose test
// ANameMayEndAtColumn76 keeps the same "X" on the first row. Wrapping code shared by both would
// have to keep this difference.
TEST(HypothesisLines, ANameEndingAtColumn76StartsTheSecondRow) {
  // Eight names of eight letters end at column 74; "X" would start at 76 and end there.
  std::vector<std::string> names(8, "EIGHTLET");
  names.push_back("X");
  const FunctionRecord record = Model(names);
  const auto rows = HypothesisExpressionRows(record, Line(record, "111111111"));
  EXPECT_EQ(rows[0].size(), 71u);
  EXPECT_EQ(rows[1], "X");
}

TEST(HypothesisLines, TheQuestionNamesANewOrAnEditedHypothesis) {
  FunctionRecord record = Model({"A"});
  // An empty title_lines is what marks the hypothesis as new. The title added below is the only
  // change before the second call, and its text is put into the question unchanged.
  EXPECT_EQ(HypothesisQuestionLines(record),
            (std::vector<std::string>{"", " Would You Like to ADD this New Hypothesis to the Log, ",
                                      " CANCEL all editing changes and Return to the Log, or ",
                                      " continue to EDIT this Hypothesis? ", ""}));
  DisplayLine title;
  title.text = "Hypothesis H2";
  record.title_lines.push_back(title);
  EXPECT_EQ(HypothesisQuestionLines(record),
            (std::vector<std::string>{"", " Would You Like to ADD this Edited Version of ",
                                      " Hypothesis H2 to the Log, ",
                                      " CANCEL all editing changes and Return to the Log, or ",
                                      " continue to EDIT this Hypothesis? ", ""}));
}

TEST(HypothesisLines, TheListingBodyShowsTheInitialsAndTheLines) {
  const FunctionRecord record = Model({"AGE", "INCOME", "URBAN"});
  const std::list<Term> lines = {Line(record, "1-0"), Line(record, "-11")};
  EXPECT_EQ(HypothesisListingBody(record, lines),
            (std::vector<std::string>{"Hypothesis:", "", "  AIU", "  1-0", "  -11"}));
}

}  // namespace
}  // namespace zel

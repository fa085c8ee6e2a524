// Screen tests of the hypothesis editor: the screen at opening, typing lines, the line keys,
// leaving with and without the question, editing an earlier hypothesis, a wide model, and the
// listing.
#include "editors/hypothesis_editor_window.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/function_records.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"
#include "ui/help_topics.h"

namespace zel {
namespace {

using testing_support::ScratchDir;

FunctionRecord Model(const std::vector<std::string>& names,
                     const std::string& output = "SURVIVED") {
  return testing_support::HypothesisRecord(names, output, "DEMOCRAT.ZDM");
}

std::vector<std::string> Texts(const FunctionRecord& record) {
  std::vector<std::string> texts;
  for (const Term& term : record.terms) texts.push_back(term.text);
  return texts;
}

class HypothesisEditorTest : public ScreenTest {
 protected:
  HypothesisEditorTest() : record(Model({"DEVELOP", "URBAN", "LITERATE"})) {}
  // Runs the editor over the keys given so far (the test ends them).
  ResultCode Run(int number = 1, const FunctionRecord* source = nullptr) {
    EditorSettings settings;
    settings.help = [this](std::uint32_t topic) { topics.push_back(topic); };
    settings.output_name = &output_name;
    return EditHypothesis(console, number, record, source, settings);
  }
  std::string Row(std::size_t shot, int row) const {
    return seen.at(shot).substr(static_cast<std::size_t>(row - 1) * 81, 80);
  }

  FunctionRecord record;
  std::vector<std::uint32_t> topics;
  std::string output_name = "ZEL.OUT";
};

TEST_F(HypothesisEditorTest, OpensOnOneBlankLineUnderTheModelAndTheHeading) {
  Keys({keys::kAltX});
  EXPECT_EQ(Run(), kCancelled);  // left before any change: no question, nothing added
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(Row(0, 2).find(" HYPOTHESIS EDITOR "), 30u);
  EXPECT_EQ(Row(0, 3).substr(3, 19), "File:  DEMOCRAT.ZDM");
  EXPECT_EQ(Row(0, 4).substr(3, 45), "Model: SURVIVED = DEVELOP + URBAN + LITERATE ");
  EXPECT_EQ(Row(0, 7).substr(3, 3), "DUL");
  EXPECT_EQ(Row(0, 7).substr(19, 33), "Enter Hypothesis Using 0,1, and -");
  EXPECT_EQ(Row(0, 9).substr(3, 4), "--- ");
  EXPECT_EQ(terminal.Shown().AttributeAt(4, 9), 0x0F);  // the marker over the n characters
  EXPECT_EQ(terminal.Shown().AttributeAt(7, 9), 0x30);
  EXPECT_EQ(terminal.Shown().AttributeAt(2, 6), 0x30);   // the box
  EXPECT_EQ(terminal.Shown().AttributeAt(11, 4), 0x1F);  // the model rows
  EXPECT_EQ(terminal.Shown().AttributeAt(40, 2), 0x4F);  // the title
  EXPECT_TRUE(record.terms.empty());
  EXPECT_TRUE(record.title_lines.empty());
}

TEST_F(HypothesisEditorTest, TypingTwoLinesAndAdding) {
  Type("1-1");  // the cursor stays in column 3 after the last character
  Keys({keys::kEnter});
  Type("0");
  Keys({keys::kAltX, keys::kAltA});
  ASSERT_EQ(Run(2), kOk);
  EXPECT_EQ(Texts(record), (std::vector<std::string>{"1-1", "0--"}));
  EXPECT_EQ(record.terms.front().ones_mask, 5);
  EXPECT_EQ(record.terms.back().zeros_mask, 1);
  ASSERT_EQ(record.title_lines.size(), 1u);
  EXPECT_EQ(record.title_lines[0].text, "Hypothesis H2");
  for (OutputCode code : record.output_codes) EXPECT_EQ(code, 0);
  // The expression of the current line, on rows 23 and 24.
  const int shot = FirstSeen("DEVELOP LITERATE");
  ASSERT_GE(shot, 0);
  EXPECT_EQ(Row(static_cast<std::size_t>(shot), 23).substr(3, 16), "DEVELOP LITERATE");
  EXPECT_EQ(Row(keys_read.size() - 2, 23).substr(3, 8), "develop ");
  // The question for a new hypothesis.
  EXPECT_NE(seen.back().find(" Would You Like to ADD this New Hypothesis to the Log, "),
            std::string::npos);
}

TEST_F(HypothesisEditorTest, TheCharacterKeysAndTheCursor) {
  struct Case {
    std::vector<KeyCode> keys;
    std::string text;
  };
  for (const Case& test :
       std::vector<Case>{{{'1', '1', '1', '0'}, "110"},      // "0" in column n stays in column n
                         {{'1', keys::kLeft, '0'}, "0--"},   // "0" over "1"
                         {{'1', '1', keys::kSpace}, "11-"},  // Space as "-"
                         {{'1', '1', keys::kLeft, keys::kDel}, "1--"},  // Del stays
                         {{'1', '1', keys::kBackspace}, "1--"},  // Backspace: left, then as Del
                         {{keys::kEnd, '0', keys::kHome, '1'}, "1-0"}}) {
    FunctionRecord fresh = Model({"DEVELOP", "URBAN", "LITERATE"});
    record = fresh;
    std::vector<KeyCode> keys = test.keys;
    keys.push_back(keys::kAltX);
    keys.push_back(keys::kAltA);
    Keys(keys);
    ASSERT_EQ(Run(), kOk);
    EXPECT_EQ(Texts(record), std::vector<std::string>{test.text});
  }
}

TEST_F(HypothesisEditorTest, BackspaceInColumnOneIsNoChange) {
  Keys({keys::kBackspace, keys::kLeft, keys::kRight, keys::kLeft, keys::kAltX});
  EXPECT_EQ(Run(), kCancelled);
  EXPECT_EQ(FirstSeen("Please Choose"), -1);  // no question was asked
}

TEST_F(HypothesisEditorTest, TheLineKeys) {
  // Alt-D on the only line blanks it (the cursor stays in its column); Enter on the last
  // line adds one (the cursor to column 1); Alt-I inserts before the current line; Enter on
  // another line only moves down.
  Type("111");
  Keys({keys::kAltD, keys::kHome});
  Type("1");
  Keys({keys::kEnter});
  Type("0");
  Keys({keys::kAltI, keys::kHome});
  Type("-1");
  Keys({keys::kUp, keys::kEnter, keys::kEnter, keys::kEnd});
  Type("1");
  Keys({keys::kAltX, keys::kAltA});
  ASSERT_EQ(Run(), kOk);
  EXPECT_EQ(Texts(record), (std::vector<std::string>{"1--", "-1-", "0-1"}));
}

TEST_F(HypothesisEditorTest, EnterOnTheLastRowScrollsByOneRow) {
  for (int k = 0; k < 12; ++k) {
    Type("1");
    Keys({keys::kEnter});
  }
  Keys({keys::kAltX, keys::kAltA});
  ASSERT_EQ(Run(), kOk);
  EXPECT_EQ(record.terms.size(), 12u);  // the 13th line was blank and went
  // When the 13th line was added the window showed lines 2 to 13: line 13 on row 20.
  const std::size_t shot = 25;  // the key after the 12th Enter
  EXPECT_EQ(Row(shot, 20).substr(3, 3), "---");
  EXPECT_EQ(Row(shot, 19).substr(3, 3), "1--");
  EXPECT_EQ(Row(shot, 9).substr(3, 3), "1--");
}

TEST_F(HypothesisEditorTest, TheQuestionsAnswers) {
  struct Case {
    KeyCode answer;
    ResultCode result;
    bool asked_twice;
  };
  for (const Case& test : std::vector<Case>{{keys::kAltA, kOk, false},
                                            {keys::kAltC, kCancelled, false},
                                            {keys::kAltE, kOk, true},
                                            {keys::kEsc, kOk, true}}) {
    record = Model({"DEVELOP", "URBAN", "LITERATE"});
    seen.clear();
    Keys({'1', keys::kAltX, test.answer});
    if (test.asked_twice) Keys({keys::kAltX, keys::kAltA});  // editing went on
    EXPECT_EQ(Run(), test.result);
    int asked = 0;
    for (const std::string& screen : seen)
      asked += screen.find("Please Choose") != std::string::npos;
    EXPECT_EQ(asked, test.asked_twice ? 2 : 1);
    EXPECT_EQ(record.title_lines.size(), test.result == kOk ? 1u : 0u);
  }
}

TEST_F(HypothesisEditorTest, AddWithEveryLineBlankAddsNothingAndSaysSo) {
  Type("1");
  Keys({keys::kLeft, '-', keys::kEnter, keys::kAltX, keys::kAltA, keys::kEnter});
  EXPECT_EQ(Run(), kCancelled);
  EXPECT_TRUE(record.terms.empty());
  EXPECT_TRUE(record.title_lines.empty());
  EXPECT_TRUE(Saw("Every Line of this Hypothesis is Blank,")) << AllSeen();
}

TEST_F(HypothesisEditorTest, EditingAnEarlierHypothesisNamesItAndLeavesItAlone) {
  FunctionRecord source = Model({"DEVELOP", "URBAN", "LITERATE"});
  DisplayLine title;
  title.text = "Hypothesis H2";
  source.title_lines.push_back(title);
  for (const char* text : {"1-1", "-10"}) {
    Mask ones = 0;
    Mask zeros = 0;
    MasksFromText(text, ones, zeros);
    source.terms.push_back(NewTerm(ones, zeros, source));
  }
  Keys({keys::kDown, '0', keys::kAltX, keys::kAltA});
  ASSERT_EQ(Run(3, &source), kOk);
  EXPECT_EQ(Texts(record), (std::vector<std::string>{"1-1", "010"}));
  EXPECT_EQ(Texts(source), (std::vector<std::string>{"1-1", "-10"}));
  ASSERT_EQ(record.title_lines.size(), 1u);
  EXPECT_EQ(record.title_lines[0].text, "Hypothesis H3");
  const int shot = FirstSeen("Please Choose");
  ASSERT_GE(shot, 0);
  EXPECT_NE(seen[static_cast<std::size_t>(shot)].find(" Hypothesis H2 to the Log, "),
            std::string::npos);
  // Left unchanged: nothing is added.
  record = Model({"DEVELOP", "URBAN", "LITERATE"});
  Keys({keys::kAltX});
  EXPECT_EQ(Run(4, &source), kCancelled);
}

TEST_F(HypothesisEditorTest, TwelveLongNamesStayWithinTheTwoModelRows) {
  std::vector<std::string> names;
  for (int k = 0; k < 12; ++k)
    names.push_back("VARIABL" + std::string(1, static_cast<char>('A' + k)));
  record = Model(names, "OUTCOMES");
  Keys({keys::kAltX});
  Run();
  EXPECT_EQ(Row(0, 4).substr(3, 7), "Model: ");
  EXPECT_NE(Row(0, 5).find("VARIABL"), std::string::npos);  // wrapped onto row 5
  EXPECT_EQ(Row(0, 4).substr(10, 66),
            "OUTCOMES = VARIABLA + VARIABLB + VARIABLC + VARIABLD + VARIABLE + ");
  // No third row: the names that do not fit are shown as "...".
  EXPECT_EQ(Row(0, 5).substr(10, 66),
            "VARIABLF + VARIABLG + VARIABLH + VARIABLI + VARIABLJ + ...        ");
  EXPECT_EQ(Row(0, 5).substr(0, 10), std::string(10, ' '));
  EXPECT_EQ(Row(0, 4).substr(76), "    ");  // nothing past column 76
  EXPECT_EQ(Row(0, 5).substr(76), "    ");
  EXPECT_EQ(Row(0, 7).substr(3, 12), "VVVVVVVVVVVV");
}

TEST_F(HypothesisEditorTest, AModelNameMovesToRowFiveWhenItWouldPassColumn75) {
  // "Y =" at column 11, then names of five letters from column 15, eight columns apart: the
  // eighth starts in column 71.
  struct Case {
    std::string eighth;  // the eighth name
    bool ninth;          // a ninth name follows
    std::string row4_end;
    std::string row5;
  };
  for (const Case& test :
       std::vector<Case>{// Ending in column 75 it stays, its " +" reaching column 77.
                         {"NAMEH", true, "NAMEF + NAMEG + NAMEH +", "NAMEI"},
                         // The last name, ending in column 76, goes to row 5.
                         {"NAMEHH", false, "NAMEF + NAMEG +", "NAMEHH"}}) {
    std::vector<std::string> names = {"NAMEA", "NAMEB", "NAMEC", "NAMED",
                                      "NAMEE", "NAMEF", "NAMEG", test.eighth};
    if (test.ninth) names.push_back("NAMEI");
    record = Model(names, "Y");
    seen.clear();
    Keys({keys::kAltX});
    Run();
    const std::string row4 = Row(0, 4);
    EXPECT_EQ(row4.substr(0, row4.find_last_not_of(' ') + 1).substr(10),
              "Y = NAMEA + NAMEB + NAMEC + NAMED + NAMEE + " + test.row4_end)
        << test.eighth;
    EXPECT_EQ(Row(0, 5).substr(10, test.row5.size() + 1), test.row5 + " ") << test.eighth;
  }
}

TEST_F(HypothesisEditorTest, SaveWritesTheTitleAndTheLines) {
  ScratchDir dir;
  output_name = dir.File("H.OUT");
  Type("1-0");
  Keys({keys::kEnter});
  Type("-11");
  Keys({keys::kAltS, keys::kAltO, keys::kF1, keys::kAltX, keys::kAltC});
  EXPECT_EQ(Run(), kCancelled);
  std::ifstream in(dir.File("H.OUT"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
            (std::vector<std::string>{"", "File : DEMOCRAT.ZDM",
                                      "Model: SURVIVED = DEVELOP + URBAN + LITERATE", "",
                                      "Hypothesis:", "", "  DUL", "  1-0", "  -11"}));
  EXPECT_EQ(topics, std::vector<std::uint32_t>{kHelpHypothesisEditor});
  EXPECT_EQ(output_name, dir.File("H.OUT"));
}

TEST_F(HypothesisEditorTest, TheMenusGiveTheirCommands) {
  // Edit, Insert Line; File, Exit Editor; then Add.
  Type("1");
  Keys({keys::kAltE, 'I', keys::kHome, '0', keys::kAltF, 'X', keys::kAltA});
  ASSERT_EQ(Run(), kOk);
  EXPECT_EQ(Texts(record), (std::vector<std::string>{"0--", "1--"}));
  EXPECT_TRUE(Saw(" Insert Line  Alt-I ")) << AllSeen();
  EXPECT_TRUE(Saw("Insert Blank Line at Current Line")) << AllSeen();
  EXPECT_TRUE(Saw(" eXit Editor ")) << AllSeen();
  EXPECT_TRUE(Saw("Save Hypothesis to an Output File")) << AllSeen();
  EXPECT_EQ(FirstSeen("Methods"), -1);  // two menus only
}

TEST_F(HypothesisEditorTest, TheMouseOnTheMenuBarAndOnTheLines) {
  // Two lines; a click on the first line's characters makes it current (the cursor column
  // stays), one right of them does nothing; the Edit title (column 18) opens its menu, F1
  // (column 58) asks for help, and "Alt-X=Quit" (column 70) leaves.
  Type("1");
  Keys({keys::kEnter});
  Type("11");
  terminal.AddClick(6, 9);
  Type("0");
  terminal.AddClick(8, 10);  // column n + 4: outside the lines
  Type("0");
  terminal.AddClick(18, 1);
  Keys({'D'});  // Delete Line: the first line goes
  terminal.AddClick(58, 1);
  terminal.AddClick(70, 1);
  Keys({keys::kAltA});
  ASSERT_EQ(Run(), kOk);
  EXPECT_EQ(Texts(record), std::vector<std::string>{"11-"});
  EXPECT_EQ(topics, std::vector<std::uint32_t>{kHelpHypothesisEditor});
  EXPECT_EQ(terminal.ReadsPastEnd(), 0);
}

}  // namespace
}  // namespace zel

// Notes: the buffer made into note lines, and the note kept in the record and in the log's
// lines between the descriptive lines and the terms.
#include "algebra/note.h"

#include <gtest/gtest.h>

#include "log/render_function.h"
#include "support/log_screen_test.h"

namespace zel {
namespace {

using testing_support::AddMinimized;
using testing_support::AddTruthTable;

std::vector<std::string> Texts(const std::vector<DisplayLine>& lines) {
  std::vector<std::string> texts;
  for (const DisplayLine& line : lines) texts.push_back(line.text);
  return texts;
}

// The log keeps its lines in another container; copying them to a vector lets both kinds share one
// comparison.
std::vector<std::string> Texts(const DisplayLines& lines) {
  return Texts(std::vector<DisplayLine>(lines.begin(), lines.end()));
}

struct FoldCase {
  const char* name;
  std::vector<std::string> buffer;
  std::vector<std::string> lines;
};

class NoteFolding : public ::testing::TestWithParam<FoldCase> {};

// The first note line starts with a carriage return and a space, later ones with two spaces. A run
// of empty lines shrinks to one, and empty lines at the end go: the seven lines of
// ThreeEmptyBetweenParagraphs become three.
TEST_P(NoteFolding, EmptyRunsBecomeOneAndTheEndIsDropped) {
  const std::vector<DisplayLine> lines = NoteLinesFor(GetParam().buffer, FunctionKind::kMinimized);
  EXPECT_EQ(Texts(lines), GetParam().lines);
  for (const DisplayLine& line : lines) {
    EXPECT_EQ(line.emphasis, 1);
    EXPECT_EQ(line.kind, FunctionKind::kMinimized);
    // NoteLinesFor is given just the buffer and the kind, so its lines do not yet belong to a
    // numbered function.
    EXPECT_EQ(line.function_index, 0);
    EXPECT_EQ(line.mark, kMarkNone);
  }
}

// Empty and None both give no lines at all, so a blank buffer leaves no stray start mark. The last
// two cases fix the width at 70 characters, prefix not counted: 69 + 1 is kept whole, and 75 is
// cut to 70.
INSTANTIATE_TEST_SUITE_P(
    Buffers, NoteFolding,
    ::testing::Values(
        FoldCase{"Empty", {"", "", ""}, {}}, FoldCase{"None", {}, {}},
        FoldCase{"OneLine", {"Cases from 1990"}, {"\r Cases from 1990"}},
        FoldCase{"ThreeEmptyBetweenParagraphs",
                 {"first", "", "", "", "second", "", ""},
                 {"\r first", "  ", "  second"}},
        FoldCase{"LeadingEmptyLineKept", {"", "text"}, {"\r ", "  text"}},
        FoldCase{"FullLineKeptWhole",
                 {std::string(69, 'x') + "Z"},
                 {"\r " + std::string(69, 'x') + "Z"}},
        FoldCase{"LongerLinesCut", {std::string(75, 'y')}, {"\r " + std::string(70, 'y')}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// None of the 70 lines is empty, so folding cannot shorten the buffer and the 64 comes from the
// limit alone.
TEST(NoteFolding, OnlySixtyFourBufferLinesAreTaken) {
  std::vector<std::string> buffer(70, "line");
  EXPECT_EQ(NoteLinesFor(buffer, FunctionKind::kTruthTable).size(), 64u);
}

class NoteInLog : public ::testing::Test {
 protected:
  // The lines of function i's block.
  std::vector<std::string> Block(int i) {
    std::vector<std::string> texts;
    DisplayLines& lines = log.display.lines;
    // Needs a function that is already shown in the log, since the walk starts from its header
    // line.
    const LineIterator first = *log.Record(i).header_line;
    const LineIterator last = FunctionEnd(lines, first);
    // FunctionEnd gives the last line of the block, not the one past it, so the text is stored
    // before the test; a usual end condition would lose the closing empty line.
    for (LineIterator it = first;; ++it) {
      texts.push_back(it->text);
      if (it == last) break;
    }
    return texts;
  }

  Log log;
};

// The note goes into the first of two functions, so lines are inserted in the middle of the log
// and the second block has to stay intact behind them.
TEST_F(NoteInLog, StandsAfterTheDescriptiveLinesAndBeforeTheTerms) {
  AddMinimized(log);
  AddMinimized(log);
  const std::vector<std::string> before = Texts(log.display.lines);
  SaveNote(log, 1, {"Two lines", "of note"});
  EXPECT_EQ(Block(1), (std::vector<std::string>{"Minimized Truth Table #1", "File: SMALL.ZDM",
                                                "Model: OUT = A + B", "Outputs Minimized: 1",
                                                "Method: Quine-McCluskey (Minimal)", "\r Two lines",
                                                "  of note", "", "  A", ""}));
  EXPECT_EQ(log.Record(1).note_lines.size(), 2u);
  // The log lines and the record are two copies of the note; a block rendered afresh must match
  // the one that SaveNote edited in place.
  EXPECT_EQ(log.display.Count(), static_cast<int>(before.size()) + 2);
  // Rendering the record again gives the same block.
  EXPECT_EQ(Texts(RenderFunctionLines(log.Record(1), 1)), Block(1));

  // Loading and saving without editing keeps the lines; an empty buffer removes the note.
  SaveNote(log, 1, NoteBufferOf(log.Record(1)));
  // Index 5 follows the five descriptive lines; a second start mark or doubled prefix would show
  // here if NoteBufferOf left the prefixes on.
  EXPECT_EQ(Block(1)[5], "\r Two lines");
  EXPECT_EQ(log.display.Count(), static_cast<int>(before.size()) + 2);
  SaveNote(log, 1, {"", ""});
  EXPECT_EQ(Texts(log.display.lines), before);
  EXPECT_TRUE(log.Record(1).note_lines.empty());
}

TEST_F(NoteInLog, ATruthTableTakesANoteBeforeItsSeparator) {
  AddTruthTable(log);
  SaveNote(log, 1, {"raw data of 1994"});
  EXPECT_EQ(Block(1), (std::vector<std::string>{"Truth Table", "File: SMALL.ZDM",
                                                "Model: OUT = A + B", "\r raw data of 1994", ""}));
  // Saving again replaces the old note: one line gives way to three, and the closing empty line
  // stays last.
  SaveNote(log, 1, {"shorter", "", "", "and more"});
  EXPECT_EQ(Block(1),
            (std::vector<std::string>{"Truth Table", "File: SMALL.ZDM", "Model: OUT = A + B",
                                      "\r shorter", "  ", "  and more", ""}));
}

TEST_F(NoteInLog, TheTopAndCurrentLinesAndTheCurrentNumberStayRight) {
  AddTruthTable(log);
  AddMinimized(log);
  SaveNote(log, 1, {"a", "b", "c"});
  // The current line (the second function's first line) moved down by three.
  EXPECT_EQ(log.display.current, *log.Record(2).header_line);
  EXPECT_EQ(log.display.current_number, 5 + 3);
  // The current line on a note line that goes: it lands where the note stood.
  log.display.current = std::next(*log.Record(1).header_line, 4);
  log.display.top = log.display.current;
  SaveNote(log, 1, {});
  EXPECT_EQ(log.display.current->text, "");  // the separator
  EXPECT_EQ(log.display.top, log.display.current);
  EXPECT_EQ(log.display.current_number, 4);
}

}  // namespace
}  // namespace zel

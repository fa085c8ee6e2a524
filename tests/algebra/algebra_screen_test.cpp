// The function algebra on the screen: the "Please Wait" box while it computes, Esc, typed-ahead
// keys, and the error boxes.
#include "algebra/algebra_screen.h"

#include <gtest/gtest.h>

#include "algebra_test_support.h"
#include "support/log_screen_test.h"
#include "system/memory.h"

namespace zel {
namespace {

using testing::MakeFunction;
using testing_support::SnapshotTerminal;

// Keeps every screen shown, also those of work that reads no key.
class RecordingTerminal : public SnapshotTerminal {
 public:
  void Show(const Screen& screen) override {
    // The base class still does its own work first; then the screen is copied, so later drawing on
    // the console cannot change what was recorded.
    SnapshotTerminal::Show(screen);
    shown.push_back(screen);
  }
  // The first screen shown with `text` on `row`, or none.
  const Screen* ShownWith(int row, const std::string& text) const {
    // The pointer returned points into the vector. Another Show may reallocate it, so use the
    // pointer before the console draws again.
    for (const Screen& screen : shown) {
      if (screen.ReadRow(row).find(text) != std::string::npos) return &screen;
    }
    return nullptr;
  }
  std::vector<Screen> shown;
};

class AlgebraScreenTest : public ::testing::Test {
 protected:
  // The term 11---- covers 16 of the 64 configurations, which leaves 48 for the complement.
  // Clearing the terms of result lets the tests tell found terms from copied ones.
  AlgebraScreenTest() {
    // A function whose complement takes a real search: one term over 6 variables.
    source = MakeFunction(6, FunctionKind::kMinimized, {"11----"}, 4);
    result = source;
    result.terms.clear();
  }
  RecordingTerminal terminal;
  // Declared after terminal, because members are constructed in this order and the console is
  // built on the terminal.
  Console console{terminal};
  FunctionRecord source;
  FunctionRecord result;
};

TEST_F(AlgebraScreenTest, ThePleaseWaitBoxStandsAtItsPlaceWhileTheComplementIsComputed) {
  // Row 9 is where the wait text will stand; its contents are kept to prove that the box is taken
  // away again.
  const std::string before = console.screen().ReadRow(9);
  ASSERT_EQ(ComplementOnScreen(console, source, result), kOk);
  const Screen* box = terminal.ShownWith(9, "Computing Complement...");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->ReadText(35, 7, 11), "Please Wait");
  EXPECT_EQ(box->ReadText(28, 9, 23), "Computing Complement...");
  // The frame's corners at columns 26 and 55, rows 7 and 11; the box is gone afterwards.
  for (const auto& [column, row] :
       std::vector<std::pair<int, int>>{{26, 7}, {55, 7}, {26, 11}, {55, 11}}) {
    // Only that something is drawn at each corner is tested, not which frame character it is.
    EXPECT_NE(box->CharAt(column, row), ' ') << column << "," << row;
  }
  // One cell left of the frame and one below it must be blank, so the box may not be larger on
  // those sides.
  EXPECT_EQ(box->CharAt(25, 9), ' ');
  EXPECT_EQ(box->CharAt(27, 12), ' ');
  EXPECT_EQ(console.screen().ReadRow(9), before);
  EXPECT_EQ(result.kind, FunctionKind::kMinimizedComplement);
  EXPECT_EQ(result.TermCount(), 2);  // 0----- and -0----
}

TEST_F(AlgebraScreenTest, EachComputationNamesItselfInTheBox) {
  FunctionRecord with_dont_cares = source;
  // All 64 configurations become don't cares, so the 16 that the term covers are used and the
  // assumptions cannot be empty.
  with_dont_cares.output_codes.assign(64, kOutputDontCare);
  with_dont_cares.dont_care_mask = kOutputDontCare;
  FunctionRecord other = source;
  // Same term and same variables as source: the two are compatible and their intersection is the
  // term itself, so no error box comes up.
  other.minimization_number = 5;
  ASSERT_EQ(AssumptionsOnScreen(console, with_dont_cares, result), kOk);
  FunctionRecord intersection = source;
  intersection.terms.clear();
  ASSERT_EQ(IntersectionOnScreen(console, {&source, &other}, intersection), kOk);
  FunctionRecord graph = source;
  ASSERT_EQ(GraphOnScreen(console, source, {&other}, graph), kOk);
  for (const char* text : {kAssumptionsWaitText, kIntersectionWaitText, kGraphWaitText}) {
    const Screen* box = terminal.ShownWith(9, text);
    ASSERT_NE(box, nullptr) << text;
    // The text must start at column 28 for each computation, whatever its length.
    EXPECT_EQ(box->ReadText(28, 9, static_cast<int>(std::string(text).size())), text);
  }
  EXPECT_EQ(terminal.Shots(), 0u);  // no key was asked for
}

TEST_F(AlgebraScreenTest, AssumptionsThatUseNoDontCareEndWithoutABox) {
  // Don't cares only where the solution 11---- does not reach.
  FunctionRecord unused = source;
  unused.output_codes.assign(64, 0);
  // Configuration 0 has every variable at 0, while 11---- needs the first two at 1, so this single
  // don't care stays unused.
  unused.output_codes[0] = kOutputDontCare;
  unused.dont_care_mask = kOutputDontCare;
  EXPECT_EQ(AssumptionsOnScreen(console, unused, result), kNoDontCareUsed);
  EXPECT_TRUE(result.terms.empty());
  EXPECT_EQ(terminal.Shots(), 0u);  // no box waited for a key
  // The wait text was shown during the work but must be gone from the console at the end.
  EXPECT_NE(terminal.ShownWith(9, kAssumptionsWaitText), nullptr);
  EXPECT_EQ(console.screen().ReadRow(9).find(kAssumptionsWaitText), std::string::npos);
}

TEST_F(AlgebraScreenTest, EscCancelsTheSearchAndOtherKeysTypedMeanwhileAreKept) {
  // Keys are queued before the call because the computation runs to its end inside it. The x comes
  // before Esc and is dropped with the cancelled search.
  terminal.AddKeys({'x', keys::kEsc});
  EXPECT_EQ(ComplementOnScreen(console, source, result), kCancelled);
  EXPECT_EQ(console.keyboard().PollKey(), keys::kNone);  // nothing is given back after Esc

  terminal.AddKeys({'y', 'z'});
  // A fresh record, so that the second run does not depend on what the cancelled one left in
  // result.
  FunctionRecord again = source;
  again.terms.clear();
  EXPECT_EQ(ComplementOnScreen(console, source, again), kOk);
  // After a search that was not cancelled, the keys come back in the order they were typed.
  EXPECT_EQ(console.keyboard().PollKey(), 'y');
  EXPECT_EQ(console.keyboard().PollKey(), 'z');
}

TEST_F(AlgebraScreenTest, TheIntersectionErrorsAreShownInTheirBoxes) {
  struct Case {
    std::vector<std::string> b_terms;
    bool reorder;
    ResultCode code;
    std::string line;
  };
  // 00---- and 11---- share no configuration, so the first intersection is empty. The second case
  // uses the very term of source, so only the exchanged variable names can cause its error.
  for (const Case& test : std::vector<Case>{
           {{"00----"}, false, kIntersectionEmpty, " The Intersection of the Marked Functions "},
           {{"11----"},
            true,
            kIntersectionNotCompatible,
            " for Intersections Use the Same Variables "}}) {
    // A new terminal for each case, so that the count of shots and Before(0) refer to this case's
    // box alone.
    SnapshotTerminal boxes;
    Console box_console(boxes);
    FunctionRecord b = MakeFunction(6, FunctionKind::kMinimized, test.b_terms, 2);
    if (test.reorder) std::swap(b.variable_names[0], b.variable_names[5]);
    FunctionRecord made = source;
    made.terms.clear();
    // The answer must be queued beforehand, since the error box reads a key before the call
    // returns.
    boxes.AddKey(keys::kAltO);
    EXPECT_EQ(IntersectionOnScreen(box_console, {&source, &b}, made), test.code);
    ASSERT_EQ(boxes.Shots(), 1u);
    std::string all;
    // The rows are joined so that the texts are found wherever the box places them.
    for (int row = 1; row <= 25; ++row) all += boxes.Before(0).ReadRow(row) + "\n";
    EXPECT_NE(all.find(test.line), std::string::npos) << all;
    EXPECT_NE(all.find(" Error "), std::string::npos) << all;
    EXPECT_NE(all.find("  Ok  "), std::string::npos) << all;
    EXPECT_TRUE(made.terms.empty());
  }
}

TEST_F(AlgebraScreenTest, TheGraphErrorsAreShownInTheirBoxes) {
  FunctionRecord other_order = source;
  // The names are the same but two have changed places, so a different order alone must be
  // refused.
  std::swap(other_order.variable_names[0], other_order.variable_names[1]);
  // 27 is one more than the 26 functions allowed. The vector gets its full size at once, so the
  // pointers collected below stay valid.
  std::vector<FunctionRecord> many(27, source);
  std::vector<FunctionRecord*> too_many;
  for (FunctionRecord& function : many) too_many.push_back(&function);
  struct Case {
    std::vector<FunctionRecord*> ys;
    ResultCode code;
    std::string line;
  };
  for (const Case& test : std::vector<Case>{
           {{&other_order}, kGraphNotCompatible, " for Graphing Use the Same Variables in "},
           {too_many, kGraphTooManyFunctions, " At Most 26 Functions Can Be Marked Y "}}) {
    SnapshotTerminal boxes;
    Console box_console(boxes);
    FunctionRecord made = source;
    boxes.AddKey(keys::kEnter);
    EXPECT_EQ(GraphOnScreen(box_console, source, test.ys, made), test.code);
    ASSERT_EQ(boxes.Shots(), 1u);
    std::string all;
    for (int row = 1; row <= 25; ++row) all += boxes.Before(0).ReadRow(row) + "\n";
    EXPECT_NE(all.find(test.line), std::string::npos) << all;
  }
}

TEST_F(AlgebraScreenTest, ASearchThatRunsOutOfMemorySaysSo) {
  // This key closes the error box.
  terminal.AddKey(keys::kAltO);
  {
    // The budget is confined to this block, so that it limits the search and its error box but not
    // the string building in the checks afterwards.
    ScopedMemoryBudget budget(kMemoryReserve + 1000);
    EXPECT_EQ(ComplementOnScreen(console, source, result), kOutOfMemory);
  }
  ASSERT_EQ(terminal.Shots(), 1u);
  std::string all;
  for (int row = 1; row <= 25; ++row) all += terminal.Before(0).ReadRow(row) + "\n";
  EXPECT_NE(all.find("Not Enough Memory"), std::string::npos) << all;
}

}  // namespace
}  // namespace zel

// Graphs of an X function against Y functions: the copies and their labels, the titles and
// the refusals.
#include "algebra/graph.h"

#include <gtest/gtest.h>

#include "algebra_test_support.h"

namespace zel {
namespace {

using testing::MakeFunction;

// Each result term as its label (0, 8 as "+", or the letter) and text, e.g. "A:11-".
std::vector<std::string> Listed(const FunctionRecord& record) {
  std::vector<std::string> listed;
  for (const Term& term : record.terms) {
    // kLabelNone and kLabelBlankBefore are codes, not letters, so they are turned into visible
    // signs before the cast to a character.
    std::string label = term.label == kLabelNone ? "."
                        : term.label == kLabelBlankBefore
                            ? "+"
                            : std::string(1, static_cast<char>(term.label));
    listed.push_back(label + ":" + term.text);
  }
  return listed;
}

// Keeps the wording alone, so a comparison of titles checks the text and where it wraps; emphasis
// and kind are tested separately.
std::vector<std::string> Texts(const std::vector<DisplayLine>& lines) {
  std::vector<std::string> texts;
  for (const DisplayLine& line : lines) texts.push_back(line.text);
  return texts;
}

TEST(Graph, ListsUnderEachXTermTheYTermsThatImplyItThenTheOthers) {
  // X terms keep their order, and below each come the Y terms that lie wholly inside it, under a
  // capital given by the function's place in the list (y1 is A, y2 is B). 10- lies inside both 1--
  // and -0-, so it is copied twice. 01- has A = 0 and B = 1, fits under neither, and comes at the
  // end with a small b.
  FunctionRecord x = MakeFunction(3, FunctionKind::kMinimized, {"1--", "-0-"}, 1);
  // Y1: 11- implies 1-- only; 10- implies both X terms (listed under both, never small);
  // 1-- equals an X term. Y2: 01- implies no X term.
  FunctionRecord y1 = MakeFunction(3, FunctionKind::kMinimized, {"11-", "10-", "1--"}, 2);
  FunctionRecord y2 = MakeFunction(3, FunctionKind::kMinimizedComplement, {"01-"}, 2);
  y1.terms.front().label = kLabelGroupFirst;  // labels of their own stay as they are
  // Copying X gives the result the same variables; its terms are emptied so that the list compared
  // below holds just what Graph adds.
  FunctionRecord result = x;
  result.terms.clear();
  ASSERT_EQ(Graph(x, {&y1, &y2}, result), kOk);
  EXPECT_EQ(Listed(result), (std::vector<std::string>{".:1--", "A:11-", "A:10-", "A:1--", "+:-0-",
                                                      "A:10-", "b:01-"}));
  EXPECT_EQ(result.kind, FunctionKind::kGraph);
  // Two X terms, three copies under 1--, one under -0- and one left over: 2 + 3 + 1 + 1.
  EXPECT_EQ(result.TermCount(), 7);
  // The letters belong to the copies in the result; written into the Y records themselves, they
  // would alter the caller's functions.
  EXPECT_EQ(y1.terms.front().label, kLabelGroupFirst);
  for (auto it = std::next(y1.terms.begin()); it != y1.terms.end(); ++it) {
    EXPECT_EQ(it->label, kLabelNone);
  }
  EXPECT_EQ(y2.terms.front().label, kLabelNone);
  // The first line has 46 characters; the 33 of the complement's piece would make 79, past the
  // limit of 74, so the piece moves down whole, with its leading space.
  EXPECT_EQ(Texts(result.title_lines),
            (std::vector<std::string>{"Graph of Truth Table #1 & (A) Truth Table #2 &",
                                      " (B) Complement of Truth Table #2"}));
}

// 0- allows B = 1 and -0 allows A = 1, but each also takes in configurations outside 11, so
// neither implies it. The X term is listed even with nothing under it.
TEST(Graph, AYFunctionThatImpliesNothingGivesOnlySmallLetters) {
  FunctionRecord x = MakeFunction(2, FunctionKind::kMinimized, {"11"}, 1);
  FunctionRecord y = MakeFunction(2, FunctionKind::kMinimized, {"0-", "-0"}, 2);
  FunctionRecord result = x;
  result.terms.clear();
  ASSERT_EQ(Graph(x, {&y}, result), kOk);
  EXPECT_EQ(Listed(result), (std::vector<std::string>{".:11", "a:0-", "a:-0"}));
}

TEST(Graph, TitlesByKindWrappedAt74) {
  struct Case {
    FunctionKind kind;
    std::string first;
  };
  FunctionRecord y = MakeFunction(2, FunctionKind::kMinimized, {"1-"}, 3);
  // A truth table is named by its number, 5 here, and a hypothesis by its own title line. Each x
  // gets the title line, so the first two cases also show that it is ignored for those kinds.
  for (const Case& test : std::vector<Case>{
           {FunctionKind::kMinimized, "Graph of Truth Table #5 &"},
           {FunctionKind::kMinimizedComplement, "Graph of the Complement of Truth Table #5 &"},
           {FunctionKind::kHypothesis, "Graph of Hypothesis H2 &"},
           {FunctionKind::kHypothesisComplement, "Graph of Hypothesis H2 &"}}) {
    FunctionRecord x = MakeFunction(2, test.kind, {"1-"}, 5);
    DisplayLine title;
    title.text = "Hypothesis H2";
    x.title_lines.push_back(title);
    // The result still holds X's title line here; the single line expected below means that Graph
    // replaces old titles and does not append to them.
    FunctionRecord result = x;
    ASSERT_EQ(Graph(x, {&y}, result), kOk);
    EXPECT_EQ(Texts(result.title_lines),
              (std::vector<std::string>{test.first + " (A) Truth Table #3"}));
  }
  // Five Y functions: a piece that would pass 74 characters starts a new line.
  FunctionRecord x = MakeFunction(2, FunctionKind::kMinimized, {"1-"}, 1);
  std::vector<FunctionRecord> ys;
  for (int k = 2; k <= 6; ++k)
    ys.push_back(MakeFunction(2, FunctionKind::kMinimized, {"1-"}, static_cast<std::uint16_t>(k)));
  // The pointers are taken once ys is complete, because a later push_back could move the records
  // and leave them dangling.
  std::vector<FunctionRecord*> marked;
  for (FunctionRecord& function : ys) marked.push_back(&function);
  FunctionRecord result = x;
  ASSERT_EQ(Graph(x, marked, result), kOk);
  // The opening piece takes 25 characters and each lettered piece 21 with its &: 25 + 21 + 21 =
  // 67, and a third would give 88.
  EXPECT_EQ(Texts(result.title_lines),
            (std::vector<std::string>{
                "Graph of Truth Table #1 & (A) Truth Table #2 & (B) Truth Table #3 &",
                " (C) Truth Table #4 & (D) Truth Table #5 & (E) Truth Table #6"}));
  for (const DisplayLine& line : result.title_lines) {
    EXPECT_EQ(line.emphasis, 1);
    EXPECT_EQ(line.kind, FunctionKind::kGraph);
  }
}

TEST(Graph, RefusesIncompatibleFunctionsAndMoreThan26Letters) {
  FunctionRecord x = MakeFunction(2, FunctionKind::kMinimized, {"1-"}, 1);
  FunctionRecord other_order = x;
  // Both functions have the same two names, but bit 0 now means another variable, so their masks
  // cannot be compared.
  std::swap(other_order.variable_names[0], other_order.variable_names[1]);
  FunctionRecord result = x;
  EXPECT_EQ(Graph(x, {&other_order}, result), kGraphNotCompatible);

  std::vector<FunctionRecord> ys(27, MakeFunction(2, FunctionKind::kMinimized, {"11"}, 2));
  std::vector<FunctionRecord*> marked;
  for (FunctionRecord& function : ys) marked.push_back(&function);
  EXPECT_EQ(Graph(x, marked, result), kGraphTooManyFunctions);
  marked.pop_back();
  ASSERT_EQ(Graph(x, marked, result), kOk);
  // 11 implies 1-, hence a capital, and the last function's copy closes the list because nothing
  // is left over.
  EXPECT_EQ(result.terms.back().label, 'Z');  // the 26th letter
}

}  // namespace
}  // namespace zel

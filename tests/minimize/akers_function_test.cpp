// Akers' method on a function record: the solution lands at the back of its term list.
#include "minimize/akers_function.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/render_function.h"
#include "minimize/akers_progress.h"
#include "model/function_record.h"
#include "support/random_truth_tables.h"

namespace zel {
namespace {

// Checks MinimizeFast, which runs Akers' method on a record's output codes and masks and appends
// the implicants it finds to the record's terms. The tests share one ten-variable input, built
// from fixed arguments. They hold the outcome against a direct RunAkers call, against the rendered
// log lines, and against the unchanged term list of a run cancelled through its progress object.
FunctionRecord TenVariableFunction() {
  const testing::RandomTruthTable table = testing::DenseTruthTable(10, 7);
  FunctionRecord function;
  function.n = 10;
  function.configuration_mask = FullMask(10);
  function.output_codes = table.outputs;
  function.minimize_mask = table.minimize_mask;
  function.dont_care_mask = table.dont_care_mask;
  function.excluded_mask = table.excluded_mask;
  function.algorithm = kAlgorithmAkers;
  return function;
}

TEST(AkersFunctionTest, AppendsTheSolutionAsTermsWithTextAndLabelZero) {
  FunctionRecord function = TenVariableFunction();
  function.terms.push_back(NewTerm(1, 2, function));  // a term already there stays first
  AkersOptions options;
  // Both runs get these same options. A different seed for either could change the implicants or
  // their order, and the comparison below goes one by one.
  options.seed = 11;
  ASSERT_EQ(MinimizeFast(function, options), kOk);

  std::vector<AkersImplicant> expected;
  const AkersInput input{10, function.output_codes, function.minimize_mask, function.dont_care_mask,
                         function.excluded_mask};
  ASSERT_EQ(RunAkers(input, options, expected), kOk);
  ASSERT_FALSE(expected.empty());
  ASSERT_EQ(function.TermCount(), static_cast<int>(expected.size()) + 1);
  auto term = function.terms.begin();
  // Ones mask 1 and zeros mask 2 are the first two variables, so the text is 1, 0 and eight
  // dashes.
  EXPECT_EQ(term->text, "10--------");
  ++term;
  for (const AkersImplicant& implicant : expected) {
    EXPECT_EQ(term->ones_mask, implicant.ones);
    EXPECT_EQ(term->zeros_mask, implicant.zeros);
    EXPECT_EQ(term->text, TermText(implicant.ones, implicant.zeros, 10));
    EXPECT_EQ(term->label, kLabelNone);
    ++term;
  }
}

TEST(AkersFunctionTest, ATenVariableResultShowsAkersAsItsMethod) {
  FunctionRecord function = TenVariableFunction();
  function.file_name = "TEN.ZDM";
  for (int i = 0; i < 10; ++i)
    function.variable_names[i] = std::string(1, static_cast<char>('A' + i));
  // The outcome's name follows the variables, at index n.
  function.variable_names[10] = "OUT";
  function.kind = FunctionKind::kMinimized;
  function.minimization_number = 1;
  function.minimized_set_letters = "1";
  function.dont_care_set_letters = "-L";
  AkersOptions options;
  options.seed = 2;
  ASSERT_EQ(MinimizeFast(function, options), kOk);
  const DisplayLines lines = RenderFunctionLines(function, 1);
  std::vector<std::string> texts;
  for (const DisplayLine& line : lines) texts.push_back(line.text);
  ASSERT_GE(texts.size(), 7u);
  EXPECT_EQ(texts[0], "Minimized Truth Table #1");
  EXPECT_EQ(texts[3], "Outputs Minimized: 1  Using Don't Cares: -L");
  EXPECT_EQ(texts[4], "Method: Akers (Fast)");
  // The first term line: a blank, then each variable of the first term, lower case for a 0.
  std::string first;
  const Term& term = function.terms.front();
  for (int i = 0; i < 10; ++i) {
    if (term.text[static_cast<std::size_t>(i)] == '-') continue;
    first += ' ';
    first += term.text[static_cast<std::size_t>(i)] == '1' ? static_cast<char>('A' + i)
                                                           : static_cast<char>('a' + i);
  }
  // Index 5 is the blank line before the terms. The name loop already put a blank before each
  // letter, so the line starts with two.
  EXPECT_EQ(texts[6], " " + first + (function.TermCount() > 1 ? " +" : ""));
}

// Overrides just the question whether to cancel, and says yes the first time it is asked.
class CancelAtOnce : public AkersProgress {
 public:
  bool CancelRequested() override { return true; }
};

// A cancelled run must leave no partial solution behind, so the caller can go by the result code
// alone.
TEST(AkersFunctionTest, CancelAppendsNothing) {
  FunctionRecord function = TenVariableFunction();
  CancelAtOnce progress;
  AkersOptions options;
  options.progress = &progress;
  EXPECT_EQ(MinimizeFast(function, options), kCancelled);
  EXPECT_EQ(function.TermCount(), 0);
}

}  // namespace
}  // namespace zel

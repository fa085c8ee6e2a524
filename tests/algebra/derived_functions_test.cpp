// The edge cases of complement, assumptions and intersection on small hand-made functions.
#include <gtest/gtest.h>

#include "algebra/assumptions.h"
#include "algebra/complement.h"
#include "algebra/intersection.h"
#include "algebra_test_support.h"

namespace zel {
namespace {

using testing::MakeFunction;
using testing::TermSet;
using testing::TermsOf;

TermSet Terms(const std::vector<std::string>& texts) {
  TermSet terms;
  for (const std::string& text : texts) {
    Mask ones = 0;
    Mask zeros = 0;
    MasksFromText(text, ones, zeros);
    terms.insert({ones, zeros});
  }
  return terms;
}

// A minimized function over A, B, C with outputs given by the letters "01-CL" per
// configuration (configuration 0 first), minimize 1, don't cares "-".
FunctionRecord Minimized(const std::string& outputs, const std::vector<std::string>& terms) {
  FunctionRecord record = MakeFunction(3, FunctionKind::kMinimized, terms, 4);
  for (std::size_t c = 0; c < outputs.size(); ++c)
    record.output_codes[c] = OutputCodeOfLetter(outputs[c]);
  record.minimize_mask = kOutputOne;
  record.dont_care_mask = kOutputDontCare;
  record.excluded_mask = kOutputZero | kOutputContradictory | kOutputLogical;
  record.minimized_set_letters = "1";
  record.dont_care_set_letters = "-";
  record.data_set_serial = 7;
  return record;
}

FunctionRecord Fresh(const FunctionRecord& source) {
  FunctionRecord result = source;
  result.terms.clear();
  result.kind = FunctionKind::kTruthTable;
  result.data_set_serial = 0;
  return result;
}

struct ComplementCase {
  const char* name;
  std::string outputs;             // configurations 0..7: "01-CL"
  std::vector<std::string> terms;  // the source's solution (text: variable A first)
  TermSet complement;
};

class ComplementCases : public ::testing::TestWithParam<ComplementCase> {};

TEST_P(ComplementCases, TermsAreThePrimesOfWhatIsLeft) {
  const ComplementCase& test = GetParam();
  const FunctionRecord source = Minimized(test.outputs, test.terms);
  FunctionRecord result = Fresh(source);
  PrimeImplicantProgress silent;
  ASSERT_EQ(Complement(source, result, silent), kOk);
  EXPECT_EQ(TermsOf(result), test.complement);
  EXPECT_EQ(result.kind, FunctionKind::kMinimizedComplement);
  EXPECT_EQ(result.data_set_serial, 7);
  EXPECT_EQ(result.minimize_mask, kOutputToBeCovered);
  EXPECT_EQ(result.excluded_mask, kOutputNotToBeCovered);
  EXPECT_EQ(result.dont_care_mask, 0);
  EXPECT_EQ(result.minimized_set_letters, "1");
  EXPECT_EQ(result.dont_care_set_letters, "-");
  for (const Term& term : result.terms) EXPECT_EQ(term.label, kLabelNone);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ComplementCases,
    ::testing::Values(
        // Everything covered: nothing marked 64, no terms, still success.
        ComplementCase{"AllCovered", "11111111", {"---"}, {}},
        // The terms cover configurations 1, 3 and 5 (variable A is bit 0); the don't care at 5
        // is used and stays out, and so does the 0 at 3; the L at 7 is in.
        ComplementCase{"UsedDontCareStaysOut", "01000-0L", {"1-0", "10-"}, Terms({"0--", "-11"})},
        ComplementCase{
            "ExcludedAndLogicalAreIn", "1CLL0000", {"000"}, Terms({"1--", "-1-", "--1"})},
        // A configuration minimized but not covered (a cover by hand left it) is not in.
        ComplementCase{
            "MinimizedButUncoveredStaysOut", "11000000", {"000"}, Terms({"-1-", "--1"})}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(Complement, OfAHypothesisIsKindFiveAndIgnoresTheCopiedCodes) {
  // A hypothesis holds all-zero codes and no minimize mask: only its terms count.
  FunctionRecord hypothesis = MakeFunction(2, FunctionKind::kHypothesis, {"1-"});
  FunctionRecord result = Fresh(hypothesis);
  PrimeImplicantProgress silent;
  ASSERT_EQ(Complement(hypothesis, result, silent), kOk);
  EXPECT_EQ(result.kind, FunctionKind::kHypothesisComplement);
  EXPECT_EQ(TermsOf(result), Terms({"0-"}));
}

TEST(Complement, EscDuringTheSearchCancels) {
  class Cancelling : public PrimeImplicantProgress {
   public:
    bool CancelRequested() override { return true; }
  } cancelling;
  const FunctionRecord source = Minimized("10000000", {"000"});
  FunctionRecord result = Fresh(source);
  EXPECT_EQ(Complement(source, result, cancelling), kCancelled);
}

TEST(Assumptions, NoUsedDontCareGives306AndNoSearch) {
  const FunctionRecord source = Minimized("1-000000", {"000"});
  FunctionRecord result = Fresh(source);
  PrimeImplicantProgress silent;
  EXPECT_EQ(Assumptions(source, result, silent), kNoDontCareUsed);
  EXPECT_TRUE(result.terms.empty());
}

TEST(Assumptions, AdjacentUsedDontCaresMakeOnePrimeAndAnUnusedNeighbourStaysOut) {
  // Don't cares at 2 (text 010), 3 (110) and 7 (111); the solution -10 uses 2 and 3 but not 7.
  const FunctionRecord source = Minimized("00--000-", {"-10"});
  FunctionRecord result = Fresh(source);
  PrimeImplicantProgress silent;
  ASSERT_EQ(Assumptions(source, result, silent), kOk);
  EXPECT_EQ(TermsOf(result), Terms({"-10"}));
  EXPECT_EQ(result.kind, FunctionKind::kAssumptions);
  EXPECT_EQ(result.output_codes[7], kOutputNotToBeCovered);
  EXPECT_EQ(result.output_codes[0], 0);
}

TEST(Intersection, DisjointFunctionsGive102) {
  FunctionRecord a = MakeFunction(3, FunctionKind::kMinimized, {"1--"}, 1);
  FunctionRecord b = MakeFunction(3, FunctionKind::kMinimized, {"0--"}, 2);
  FunctionRecord result = Fresh(a);
  PrimeImplicantProgress silent;
  EXPECT_EQ(Intersection({&a, &b}, result, silent), kIntersectionEmpty);
  EXPECT_TRUE(result.title_lines.empty());
}

TEST(Intersection, TheSameNamesInAnotherOrderAreNotCompatible) {
  FunctionRecord a = MakeFunction(3, FunctionKind::kMinimized, {"1--"}, 1);
  FunctionRecord b = MakeFunction(3, FunctionKind::kMinimized, {"1--"}, 2);
  std::swap(b.variable_names[0], b.variable_names[1]);
  FunctionRecord other_output = MakeFunction(3, FunctionKind::kMinimized, {"1--"}, 3);
  other_output.variable_names[3] = "OTHER";  // the output is not compared
  FunctionRecord fewer = MakeFunction(2, FunctionKind::kMinimized, {"1-"}, 4);
  FunctionRecord result = Fresh(a);
  PrimeImplicantProgress silent;
  EXPECT_EQ(Intersection({&a, &b}, result, silent), kIntersectionNotCompatible);
  EXPECT_EQ(Intersection({&a, &fewer}, result, silent), kIntersectionNotCompatible);
  EXPECT_EQ(Intersection({&a, &other_output}, result, silent), kOk);
  EXPECT_EQ(TermsOf(result), Terms({"1--"}));
}

std::vector<std::string> Texts(const std::vector<DisplayLine>& lines) {
  std::vector<std::string> texts;
  for (const DisplayLine& line : lines) texts.push_back(line.text);
  return texts;
}

TEST(Intersection, TitleNamesEachFunctionAndWrapsAt74) {
  FunctionRecord one = MakeFunction(3, FunctionKind::kMinimized, {"1--"}, 1);
  FunctionRecord two = MakeFunction(3, FunctionKind::kMinimized, {"11-"}, 2);
  FunctionRecord complement = MakeFunction(3, FunctionKind::kMinimizedComplement, {"-1-"}, 1);
  FunctionRecord result = Fresh(one);
  PrimeImplicantProgress silent;
  ASSERT_EQ(Intersection({&one, &two, &complement}, result, silent), kOk);
  // The last piece would make the line 78 characters long: it starts the next one.
  EXPECT_EQ(Texts(result.title_lines),
            (std::vector<std::string>{"Intersection of Truth Table #1 & Truth Table #2 &",
                                      " Complement of Truth Table #1"}));
  EXPECT_EQ(result.title_lines[0].emphasis, 1);
  EXPECT_EQ(result.title_lines[0].kind, FunctionKind::kIntersection);
  EXPECT_EQ(result.kind, FunctionKind::kIntersection);

  // Six functions: the pieces go on until the next would pass 74 characters.
  std::vector<FunctionRecord> many;
  for (int k = 1; k <= 6; ++k)
    many.push_back(
        MakeFunction(3, FunctionKind::kMinimized, {"1--"}, static_cast<std::uint16_t>(k)));
  FunctionRecord hypothesis = MakeFunction(3, FunctionKind::kHypothesis, {"1--"});
  DisplayLine title;
  title.text = "Hypothesis H3";
  hypothesis.title_lines.push_back(title);
  std::vector<FunctionRecord*> marked;
  for (FunctionRecord& function : many) marked.push_back(&function);
  marked.push_back(&hypothesis);
  ASSERT_EQ(Intersection(marked, result, silent), kOk);
  EXPECT_EQ(Texts(result.title_lines),
            (std::vector<std::string>{
                "Intersection of Truth Table #1 & Truth Table #2 & Truth Table #3 &",
                " Truth Table #4 & Truth Table #5 & Truth Table #6 & Hypothesis H3"}));
  for (const DisplayLine& line : result.title_lines) EXPECT_LE(line.text.size(), 74u);
}

}  // namespace
}  // namespace zel

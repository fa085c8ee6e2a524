// zel minimize --all-models: every minimal model of WELFARE's stuck twelve-condition chart,
// counted and the cheapest listed, each with the fit of its terms and of the whole against a
// plain count over the configurations of the same JSON; --all-models wants the exact method.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "cli/cli_process.h"
#include "support/scratch_dir.h"

namespace zel {
namespace {

using testing_support::RunZel;
using testing_support::ScratchDir;

// Runs the zel binary on WELFARE.ZDM and recounts the reported fit figures from the configurations
// in the same JSON. The first test sums case counts over the configurations that Covers accepts
// for a term, then hands each sum to ExpectShare, which compares the ratio with the reported one.
// The second test asks for the fast method together with --all-models and expects a refusal. Each
// test works in its own scratch directory.
const std::string kExamples = std::string(ZEL_FIXTURES_DIR) + "/../../examples/";

// A '-' on either side matches anything: the term "1-0" covers "110" and "100" but not "111". The
// loop follows the term's length, so the configuration text must be at least as long.
bool Covers(const std::string& term, const std::string& configuration) {
  for (std::size_t i = 0; i < term.size(); ++i) {
    if (term[i] != '-' && configuration[i] != '-' && term[i] != configuration[i]) return false;
  }
  return true;
}

// A share of nothing has no value, so a whole of 0 must be reported as null, not as 0. The ASSERT
// leaves just this helper, before the number is read; the caller goes on with its other checks.
void ExpectShare(const nlohmann::json& value, double part, double whole, const std::string& what) {
  if (whole == 0) {
    EXPECT_TRUE(value.is_null()) << what;
  } else {
    ASSERT_TRUE(value.is_number()) << what;
    EXPECT_DOUBLE_EQ(value.get<double>(), part / whole) << what;
  }
}

TEST(AllModelsCommand, EveryMinimalModelWithItsFit) {
  ScratchDir dir;
  const auto run =
      RunZel({"minimize", kExamples + "WELFARE.ZDM", "--outcome", "REFORM", "--conditions",
              "AGING-VETOPTS", "--dont-cares", "L", "--all-models", "--format", "json"},
             dir.Dir());
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  ASSERT_EQ(json["conditions"].size(), 12u);
  // All 174 models are counted but 100 are listed, so the loops below check the listed ones.
  EXPECT_EQ(json["models_found"], 174);
  EXPECT_EQ(json["all_models_found"], true);
  const nlohmann::json& models = json["models"];
  ASSERT_EQ(models.size(), 100u);  // the cheapest hundred

  double outcome_cases = 0;
  for (const auto& configuration : json["configurations"]) {
    outcome_cases += configuration["cases"]["1"].get<double>();
  }
  std::set<std::set<std::string>> distinct;
  int literals_before = 0;
  for (const auto& model : models) {
    EXPECT_EQ(model["primes"], 6);
    EXPECT_EQ(model["terms"].size(), 6u);
    EXPECT_EQ(model["proven"], true);
    // Equal literal counts pass: the order need only be non-decreasing.
    EXPECT_GE(model["literals"].get<int>(), literals_before);
    literals_before = model["literals"];
    // As a set, the same terms in another order give the same model, so a reordered duplicate
    // would make the distinct count fall short at the end.
    std::set<std::string> texts;
    for (const auto& term : model["terms"]) texts.insert(term["text"].get<std::string>());
    distinct.insert(texts);

    // The fit, counted over the configurations.
    double any = 0, any_outcome = 0;
    for (const auto& term : model["terms"]) {
      double cases = 0, outcome = 0, unique = 0;
      for (const auto& configuration : json["configurations"]) {
        const std::string text = configuration["text"];
        if (!Covers(term["text"], text)) continue;
        const double ones = configuration["cases"]["1"];
        cases += configuration["cases"]["0"].get<double>() + ones;
        outcome += ones;
        int covering = 0;
        // The term counts itself here, so a count of 1 means that no other term covers the
        // configuration. Three cases of outcome 1 covered by two terms add 3 to the raw sum of
        // both and nothing to either unique sum.
        for (const auto& other : model["terms"]) covering += Covers(other["text"], text);
        if (covering == 1) unique += ones;
      }
      ExpectShare(term["consistency"], outcome, cases, "consistency");
      ExpectShare(term["raw_coverage"], outcome, outcome_cases, "raw coverage");
      ExpectShare(term["unique_coverage"], unique, outcome_cases, "unique coverage");
    }
    for (const auto& configuration : json["configurations"]) {
      bool covered = false;
      for (const auto& term : model["terms"])
        covered = covered || Covers(term["text"], configuration["text"]);
      // Each covered configuration is added once, however many terms cover it; adding up the sums
      // of the terms would count overlaps twice.
      if (!covered) continue;
      const double ones = configuration["cases"]["1"];
      any += configuration["cases"]["0"].get<double>() + ones;
      any_outcome += ones;
    }
    ExpectShare(model["consistency"], any_outcome, any, "model consistency");
    ExpectShare(model["coverage"], any_outcome, outcome_cases, "model coverage");
  }
  EXPECT_EQ(distinct.size(), models.size());
}

TEST(AllModelsCommand, WantsTheExactMethod) {
  ScratchDir dir;
  const auto run = RunZel({"minimize", kExamples + "WELFARE.ZDM", "--outcome", "REFORM",
                           "--conditions", "AGING-CATHOLIC", "--method", "fast", "--all-models"},
                          dir.Dir());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--all-models needs --method exact"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace zel

// zel minimize from the command line: Akers' method repeats under a seed and claims no proof;
// the complement and the assumptions come with their terms; a solution without don't cares
// has no assumptions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_process.h"
#include "support/scratch_dir.h"

namespace zel {
namespace {

using testing_support::RunZel;
using testing_support::ScratchDir;

const std::string kExamples = std::string(ZEL_FIXTURES_DIR) + "/../../examples/";

nlohmann::json MinimizeJson(const std::vector<std::string>& more, const std::string& directory) {
  std::vector<std::string> arguments = {
      "minimize", kExamples + "WELFARE.ZDM", "--outcome", "REFORM", "--format", "json"};
  arguments.insert(arguments.end(), more.begin(), more.end());
  const auto run = RunZel(arguments, directory);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return nlohmann::json::parse(run.out.empty() ? "{}" : run.out);
}

TEST(MinimizeCommand, AkersMethodRepeatsUnderASeedAndClaimsNoProof) {
  ScratchDir dir;
  const std::vector<std::string> fast = {"--conditions", "AGING-CATHOLIC", "--dont-cares", "L",
                                         "--method",     "fast",           "--seed",       "42"};
  const nlohmann::json first = MinimizeJson(fast, dir.Dir());
  const nlohmann::json again = MinimizeJson(fast, dir.Dir());
  ASSERT_TRUE(first.contains("models"));
  EXPECT_EQ(first["models"], again["models"]);
  const nlohmann::json& model = first["models"][0];
  EXPECT_EQ(model["method"], "fast");
  EXPECT_EQ(model["proven"], false);
  EXPECT_EQ(model["primes"], model["terms"].size());
  // Every configuration of outcome 1 is covered by a term, none of outcome 0.
  for (const auto& configuration : first["configurations"]) {
    const std::string text = configuration["text"];
    if (text.find('-') != std::string::npos) continue;
    bool covered = false;
    for (const auto& term : model["terms"]) {
      const std::string values = term["text"];
      bool inside = true;
      for (std::size_t i = 0; i < values.size(); ++i) {
        inside = inside && (values[i] == '-' || values[i] == text[i]);
      }
      covered = covered || inside;
    }
    if (configuration["output"] == "1") {
      EXPECT_TRUE(covered) << text;
    } else if (configuration["output"] == "0") {
      EXPECT_FALSE(covered) << text;
    }
  }
}

TEST(MinimizeCommand, TheComplementAndTheAssumptionsComeWithTheirTerms) {
  ScratchDir dir;
  const nlohmann::json json = MinimizeJson(
      {"--conditions", "AGING-FEDERAL", "--dont-cares", "L", "--complement", "--assumptions"},
      dir.Dir());
  ASSERT_TRUE(json.contains("complement"));
  ASSERT_TRUE(json.contains("assumptions"));
  EXPECT_EQ(json["outputs_minimized"], "1");
  EXPECT_EQ(json["dont_cares_used"], "L");
  // The solution and its complement never share a configuration; every term is written in
  // words as the log writes it: the name for 1, in lower case for 0.
  const std::vector<std::string> names = json["conditions"];
  auto covers = [](const std::string& term, int number) {
    for (std::size_t i = 0; i < term.size(); ++i) {
      const char bit = (number >> i) & 1 ? '1' : '0';
      if (term[i] != '-' && term[i] != bit) return false;
    }
    return true;
  };
  for (int number = 0; number < 64; ++number) {
    bool in_solution = false;
    bool in_complement = false;
    for (const auto& term : json["models"][0]["terms"]) in_solution |= covers(term["text"], number);
    for (const auto& term : json["complement"]["terms"])
      in_complement |= covers(term["text"], number);
    EXPECT_FALSE(in_solution && in_complement) << number;
  }
  for (const char* key : {"complement", "assumptions"}) {
    ASSERT_FALSE(json[key]["terms"].empty()) << key;
    for (const auto& term : json[key]["terms"]) {
      const std::string values = term["text"];
      std::string words;
      for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == '-') continue;
        std::string name = names[i];
        if (values[i] == '0') {
          for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        words += (words.empty() ? "" : " ") + name;
      }
      EXPECT_EQ(term["expression"], words);
    }
  }

  // Without don't cares the solution assumes nothing: no assumptions are added.
  const nlohmann::json plain =
      MinimizeJson({"--conditions", "AGING-FEDERAL", "--assumptions"}, dir.Dir());
  EXPECT_FALSE(plain.contains("assumptions"));
  EXPECT_EQ(plain["dont_cares_used"], "");
}

}  // namespace
}  // namespace zel

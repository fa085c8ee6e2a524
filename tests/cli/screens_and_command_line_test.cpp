// The same steps on the screens (the whole log on the scripted terminal) and from the command
// line give the same truth table and the same solution, line for line as the log lists it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_process.h"
#include "support/log_session.h"

namespace zel {
namespace {

using testing_support::RunZel;

class ScreensAndCommandLine : public testing_support::LogSessionTest {
 protected:
  // The log's lines as Save Output lists them: a line end, then each line.
  std::string LogListing() const {
    std::string text = "\n";
    for (const std::string& line : LogTexts()) text += line + "\n";
    return text;
  }

  // The minimized function's output codes against the observed configurations of the
  // command line's truth table (those that hold no don't care).
  void ExpectSameTruthTable(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {"truth-table"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    all.insert(all.end(), {"--format", "json"});
    const auto run = RunZel(all, dir.Dir());
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    ASSERT_EQ(log.Count(), 1);
    const FunctionRecord& record = log.Record(1);
    // Every configuration an observed one reaches (a don't care in its text reaches both
    // values); the fully specified ones have the same output on both sides, the others none.
    std::vector<bool> reached(static_cast<std::size_t>(record.ConfigurationCount()), false);
    for (const auto& configuration : json["configurations"]) {
      const std::string text = configuration["text"];
      for (int number = 0; number < record.ConfigurationCount(); ++number) {
        bool matches = true;
        for (std::size_t i = 0; i < text.size(); ++i) {
          const char bit = (number >> i) & 1 ? '1' : '0';
          matches = matches && (text[i] == '-' || text[i] == bit);
        }
        if (!matches) continue;
        reached[static_cast<std::size_t>(number)] = true;
        if (text.find('-') == std::string::npos) {
          EXPECT_EQ(
              std::string(1, OutputLetter(record.output_codes[static_cast<std::size_t>(number)])),
              configuration["output"].get<std::string>())
              << text;
        }
      }
    }
    for (std::size_t number = 0; number < reached.size(); ++number) {
      EXPECT_EQ(record.output_codes[number] == kOutputLogical, !reached[number]) << number;
    }
  }

  void ExpectSameSolution(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {"minimize"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const auto run = RunZel(all, dir.Dir());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, LogListing());
  }
};

TEST_F(ScreensAndCommandLine, FiveConditionsWithTheRemaindersAsDontCares) {
  const char* conditions = "DEVELOP URBAN LITERATE INDUSTRY STABLE";
  OpenFile("DEMOCRAT.ZDM");
  Build("SURVIVED", conditions);
  terminal.AddKeys({'1', keys::kTab, 'L', keys::kAltO, keys::kF9});
  RunSession();
  ASSERT_EQ(log.Count(), 1) << LogDump();
  const std::vector<std::string> common = {"DEMOCRAT.ZDM", "--outcome", "SURVIVED", "--conditions",
                                           conditions};
  ExpectSameTruthTable(common);
  std::vector<std::string> minimize = common;
  minimize.insert(minimize.end(), {"--outputs", "1", "--dont-cares", "L"});
  ExpectSameSolution(minimize);
}

TEST_F(ScreensAndCommandLine, ZeroOutputsWithoutDontCaresAndAMissingValueAsDontCare) {
  OpenFile("STRIKES.ZDM");
  // The build dialog's third field: Missing-->Don't Care.
  for (const std::string text : {"STRIKE", "UNION-BOOM", "BOOM", ""}) {
    terminal.AddText(text);
    terminal.AddKey(keys::kEnter);
  }
  terminal.AddKeys({keys::kAltO, keys::kAltM});
  terminal.AddKeys({'0', keys::kAltO, keys::kF9});
  RunSession();
  ASSERT_EQ(log.Count(), 1) << LogDump();
  const std::vector<std::string> common = {"STRIKES.ZDM",  "--outcome",  "STRIKE",
                                           "--conditions", "UNION-BOOM", "--missing-dont-care",
                                           "BOOM"};
  ExpectSameTruthTable(common);
  std::vector<std::string> minimize = common;
  minimize.insert(minimize.end(), {"--outputs", "0"});
  ExpectSameSolution(minimize);
}

TEST_F(ScreensAndCommandLine, TwelveConditionsWhoseChartIsStuckCompletedWithTheFewestPrimes) {
  const char* conditions =
      "AGING UNEMPL LEFTPTY UNIONS CORPOR FEDERAL EUMEMBER DEBT GROWTH CATHOLIC PROPREP VETOPTS";
  OpenFile("WELFARE.ZDM");
  Build("REFORM", conditions);
  // Minimal; every pass at once; stuck: Alt-M, Enter once the search has ended (keys typed
  // while it runs are not for the chart), then F10 (Done).
  terminal.AddKeys({'1', keys::kTab, 'L', keys::kAltO, keys::kAltM, keys::kF9});
  terminal.AddKeys({keys::kAltM});
  terminal.AddKeysOnceShown("Proven: No Cover has Fewer Primes.", {keys::kEnter, keys::kF10});
  RunSession();
  ASSERT_EQ(log.Count(), 1) << LogDump();
  ASSERT_EQ(log.Record(1).cover_statement, "Minimum Cover: 6 Primes (Proven)");
  const std::vector<std::string> common = {"WELFARE.ZDM", "--outcome", "REFORM", "--conditions",
                                           conditions};
  ExpectSameTruthTable(common);
  std::vector<std::string> minimize = common;
  minimize.insert(minimize.end(), {"--dont-cares", "L"});
  ExpectSameSolution(minimize);

  minimize.insert(minimize.begin(), "minimize");
  minimize.insert(minimize.end(), {"--format", "json"});
  const auto run = RunZel(minimize, dir.Dir());
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json model = nlohmann::json::parse(run.out)["models"][0];
  EXPECT_EQ(model["proven"], true);
  EXPECT_EQ(model["primes"], 6);
  EXPECT_EQ(model["method"], "exact");
  EXPECT_FALSE(model.contains("lower_bound"));
}

}  // namespace
}  // namespace zel

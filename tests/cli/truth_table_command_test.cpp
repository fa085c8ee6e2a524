// zel truth-table from the command line: the JSON of the bundled examples against the data
// files read plainly, the text and CSV forms, and --output.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_process.h"
#include "support/scratch_dir.h"

namespace zel {
namespace {

using testing_support::FileContents;
using testing_support::RunZel;
using testing_support::ScratchDir;

const std::string kExamples = std::string(ZEL_FIXTURES_DIR) + "/../../examples/";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A configuration as counted straight from the data matrix.
struct PlainConfiguration {
  std::map<char, int> cases;                     // by outcome code 0, 1, -
  std::map<char, std::vector<std::string>> ids;  // by outcome code, in file order
  // The CaseIDs as the truth table keeps them: those of outcome 0, then 1, then -, each cut
  // to 12 characters.
  std::vector<std::string> CaseIds() const {
    std::vector<std::string> all;
    for (char code : {'0', '1', '-'}) {
      if (!ids.count(code)) continue;
      for (const std::string& id : ids.at(code)) all.push_back(id.substr(0, 12));
    }
    return all;
  }
};

// The example's cases read plainly: the names file's first line CASEID means a CaseID before
// the first comma; the values are the other characters but blanks; 2 is a don't care, "." a
// missing value (the case is dropped). `columns` are 0-based, the outcome last.
std::map<std::string, PlainConfiguration> ReadPlainly(const std::string& name,
                                                      const std::vector<int>& columns, int& read,
                                                      int& dropped) {
  const std::vector<std::string> names = Lines(FileContents(kExamples + name + ".ZVN"));
  const bool with_ids = !names.empty() && names[0] == "CASEID";
  std::map<std::string, PlainConfiguration> table;
  read = 0;
  dropped = 0;
  for (const std::string& line : Lines(FileContents(kExamples + name + ".ZDM"))) {
    std::string id;
    std::string rest = line;
    if (with_ids) {
      id = line.substr(0, line.find(','));
      rest = line.substr(line.find(',') + 1);
    }
    std::string values;
    for (char c : rest) {
      if (c != ' ') values += c == '2' ? '-' : c;
    }
    ++read;
    std::string text;
    for (int column : columns) text += values[static_cast<std::size_t>(column)];
    if (text.find('.') != std::string::npos) {
      ++dropped;
      continue;
    }
    PlainConfiguration& configuration = table[text.substr(0, text.size() - 1)];
    ++configuration.cases[text.back()];
    if (with_ids) configuration.ids[text.back()].push_back(id);
  }
  return table;
}

TEST(TruthTableCommand, TheJsonOfEveryExampleHoldsEveryConfigurationAndCountOfTheData) {
  struct Case {
    const char* file;
    const char* outcome;
    const char* conditions;
    std::vector<int> columns;
  };
  const Case cases[] = {
      {"DEMOCRAT", "SURVIVED", "DEVELOP URBAN LITERATE INDUSTRY STABLE", {0, 1, 2, 3, 4, 5}},
      {"STRIKES", "STRIKE", "UNION-BOOM", {0, 1, 2, 3, 4, 5}},
      // Another order than the file's, and a part of the conditions.
      {"WELFARE", "REFORM", "DEBT,AGING CATHOLIC VETOPTS", {7, 0, 9, 11, 12}},
      {"WELFARE", "REFORM", "AGING-VETOPTS", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + std::string(" ") + c.conditions);
    const auto run = RunZel({"truth-table", kExamples + c.file + ".ZDM", "--outcome", c.outcome,
                             "--conditions", c.conditions, "--format", "json", "--case-ids"},
                            dir.Dir());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const nlohmann::json json = nlohmann::json::parse(run.out);
    int read = 0;
    int dropped = 0;
    const auto plain = ReadPlainly(c.file, c.columns, read, dropped);
    EXPECT_EQ(json["type"], "ZEL");
    EXPECT_EQ(json["outcome"], c.outcome);
    EXPECT_EQ(json["conditions"].size(), c.columns.size() - 1);
    EXPECT_EQ(json["cases"]["read"], read);
    EXPECT_EQ(json["cases"]["dropped"], dropped);
    ASSERT_EQ(json["configurations"].size(), plain.size());
    int by_output_sum = 0;
    for (const char* letter : {"0", "1", "-", "C"})
      by_output_sum += json["cases"][letter].get<int>();
    EXPECT_EQ(by_output_sum, read - dropped);
    for (const auto& configuration : json["configurations"]) {
      const std::string text = configuration["text"];
      ASSERT_TRUE(plain.count(text)) << text;
      const PlainConfiguration& expected = plain.at(text);
      std::map<char, int> counts;
      for (const char* value : {"0", "1", "-"}) {
        const int count = configuration["cases"][value];
        if (count > 0) counts[value[0]] = count;
      }
      EXPECT_EQ(counts, expected.cases) << text;
      EXPECT_EQ(configuration["case_ids"].get<std::vector<std::string>>(), expected.CaseIds());
      const std::string output = configuration["output"];
      if (counts.count('0') && counts.count('1')) {
        EXPECT_EQ(output, "C") << text;
      } else if (counts.size() == 1) {
        EXPECT_EQ(output, std::string(1, counts.begin()->first)) << text;
      }
    }
  }
}

TEST(TruthTableCommand, TextAndCsvShowTheSameTableAndOutputReplacesAFileWhole) {
  ScratchDir dir;
  const std::vector<std::string> common = {"truth-table",  kExamples + "STRIKES.ZDM",
                                           "--outcome",    "STRIKE",
                                           "--conditions", "UNION-BOOM"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> all = common;
    all.insert(all.end(), more.begin(), more.end());
    return RunZel(all, dir.Dir());
  };
  const auto text = with({});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Model: STRIKE = UNION + WAGECUT + LAYOFFS + LEFTGOV + BOOM\n"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("     Total Cases Read       24     \n"), std::string::npos);
  EXPECT_NE(text.out.find("     Contradictory Cases     4     \n"), std::string::npos);

  const auto csv = with({"--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> rows = Lines(csv.out);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], "UNION,WAGECUT,LAYOFFS,LEFTGOV,BOOM,output,cases 0,cases 1,cases -");
  EXPECT_EQ(rows[1], "1,1,0,0,1,1,0,2,0");  // the first configuration met: two cases of 1
  const auto json = with({"--format", "json"});
  EXPECT_EQ(rows.size() - 1, nlohmann::json::parse(json.out)["configurations"].size());

  // --output: nothing on standard output; the file holds what standard output would have.
  std::ofstream(dir.File("old.csv")) << "old\n";
  const auto to_file = with({"--format", "csv", "--output", dir.File("old.csv")});
  ASSERT_EQ(to_file.status, 0) << to_file.err;
  EXPECT_EQ(to_file.out, "");
  EXPECT_EQ(to_file.err, "");
  EXPECT_EQ(FileContents(dir.File("old.csv")), csv.out);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Dir())) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{"old.csv"});
}

}  // namespace
}  // namespace zel

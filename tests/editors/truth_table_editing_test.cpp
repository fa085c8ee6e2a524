// Recoding, the search for the next output, the counts and the texts of the truth table
// editor, on configurations as the reader leaves them.
#include "editors/truth_table_editing.h"

#include <gtest/gtest.h>

#include "truth_table_fixture.h"

namespace zel {
namespace {

using testing_support::ReadWholeTruthTable;
using testing_support::WriteNativePair;

// The count holds the 0-cases, the 1-cases and the don't care cases, in this order, and the last
// character of the text is the output. The two are not checked against each other, so a test may
// pass counts that do not fit the text. The percentages are not filled in.
ObservedConfiguration Configuration(std::string text, std::array<std::uint32_t, 3> count) {
  ObservedConfiguration configuration;
  configuration.text = std::move(text);
  configuration.count = count;
  configuration.recode_map = std::string(kNoRecode);
  return configuration;
}

TEST(Recode, TheOutputFollowsTheRecodedCases) {
  // The map has one character for each kind of case: the new output of the 0-cases, of the 1-cases
  // and of the don't care cases. map is what is passed in, kept_map what the configuration must
  // hold afterwards.
  struct Case {
    const char* text;
    std::array<std::uint32_t, 3> count;
    const char* map;
    const char* recoded_text;
    const char* kept_map;
  } cases[] = {
      // Two 1-cases recoded to 0: output 0.
      {"101", {0, 2, 0}, "00-", "100", "00-"},
      // A contradiction whose 0-cases become 1.
      {"10C", {1, 2, 0}, "11-", "101", "11-"},
      // Recoding to don't care only.
      {"011", {0, 3, 0}, "0--", "01-", "0--"},
      // A don't care and a 1: 1.
      {"01-", {0, 0, 2}, "01-", "01-", "01-"},
      {"01-", {0, 1, 2}, "01-", "011", "01-"},
      // 0 and 1 meet: contradictory.
      {"000", {2, 0, 0}, "11-", "001", "11-"},
      {"00C", {2, 3, 0}, "10-", "00C", "10-"},
      // Map characters of outputs without cases do not count.
      {"111", {0, 4, 0}, "0--", "11-", "0--"},
      // An emptied field (any other character) keeps the old value in its place.
      {"101", {2, 2, 0}, " 0-", "100", "00-"},
      {"101", {1, 1, 1}, "1 ", "101", "11-"},
  };
  for (const Case& c : cases) {
    // A new configuration for each row, because a field that is not 0, 1 or - falls back on the
    // map already there: over "01-", the map " 0-" becomes "00-". The short map "1 " keeps both
    // its second and its missing third character and becomes "11-".
    ObservedConfiguration configuration = Configuration(c.text, c.count);
    Recode(configuration, c.map);
    EXPECT_EQ(configuration.text, c.recoded_text) << c.text << " with " << c.map;
    EXPECT_EQ(configuration.recode_map, c.kept_map) << c.text << " with " << c.map;
  }
}

TEST(Recode, TheRecodedValueOfACaseDependsOnItsOutputInTheData) {
  ObservedConfiguration configuration = Configuration("10C", {1, 1, 1});
  // The 0-cases become 1, the 1-cases don't care and the don't care cases 0.
  Recode(configuration, "1-0");
  EXPECT_EQ(RecodedValue(configuration, '0'), '1');
  EXPECT_EQ(RecodedValue(configuration, '1'), '-');
  EXPECT_EQ(RecodedValue(configuration, '-'), '0');
  // '2' and '.' have no place of their own in the map; both take the third character, as '-' does.
  EXPECT_EQ(RecodedValue(configuration, '2'), '0');
  EXPECT_EQ(RecodedValue(configuration, '.'), '0');
}

TEST(FindNextOutput, SearchesForwardWithoutWrappingAround) {
  Configurations list;
  for (const char* text : {"001", "010", "10C", "111", "01-"}) {
    list.push_back(Configuration(text, {1, 0, 0}));
  }
  // The search begins after the given index: configuration 0 has output 1 itself, yet the answer
  // is 3.
  EXPECT_EQ(FindNextOutput(list, 0, '1'), 3u);
  EXPECT_EQ(FindNextOutput(list, 3, '1'), std::nullopt);  // the last 1: nothing, no wrap
  EXPECT_EQ(FindNextOutput(list, 0, 'C'), 2u);
  EXPECT_EQ(FindNextOutput(list, 2, '-'), 4u);
  EXPECT_EQ(FindNextOutput(list, 0, 'L'), std::nullopt);
  // The only 0 is at the starting index, so it is not found.
  EXPECT_EQ(FindNextOutput(list, 1, '0'), std::nullopt);
  // '2' is another key for don't care, and c and l work in either case. A key that stands for no
  // output gives 0.
  const std::pair<int, char> keys[] = {{'0', '0'}, {'1', '1'}, {'-', '-'}, {'2', '-'}, {'C', 'C'},
                                       {'c', 'C'}, {'L', 'L'}, {'l', 'L'}, {'x', 0},   {'3', 0}};
  for (const auto& [key, output] : keys) EXPECT_EQ(SearchedOutput(key), output) << key;
}

TEST(CountOutputs, CountsConfigurationsPerOutput) {
  Configurations list;
  for (const char* text : {"001", "010", "10C", "111", "01-", "00C"}) {
    list.push_back(Configuration(text, {1, 0, 0}));
  }
  // The tally runs 0, 1, -, C and is taken from the last character of each text: one 0 (010), two
  // 1s (001 and 111), one don't care and two contradictions. The counts given above play no part.
  EXPECT_EQ(CountOutputs(list), (OutputTally{1, 2, 1, 2}));
  // The first tally fills the left column and the second the right one, which the editor's summary
  // heads "Old" and "New".
  EXPECT_EQ(SummaryCountLines({1, 2, 1, 2}, {0, 3, 1, 1}),
            (std::vector<std::string>{
                " 0 Configurations                 1      0 ",
                " 1 Configurations                 2      3 ",
                " - Configurations                 1      1 ",
                " Contradictory Configurations     2      1 ",
            }));
}

// An 80-character line with the pieces at their (1-based) columns.
std::string LineWith(std::vector<std::pair<int, std::string>> pieces) {
  std::string line(80, ' ');
  // Each piece overwrites as many blanks as it is long, so the line stays 80 characters as long as
  // no piece runs past column 80.
  for (const auto& [column, text] : pieces) line.replace(column - 1, text.size(), text);
  return line;
}

TEST(ConfigurationLine, CountsAndPercentagesStandInTheirColumns) {
  ObservedConfiguration configuration = Configuration("10C", {12, 345, 0});
  // Set by hand, as the helper leaves them out: 12 of 357 cases is 3 percent and 345 is 97.
  configuration.percent = {3, 97, 0};
  // The three groups stand 20 columns apart: counts five wide at 27, 47 and 67, percentages three
  // wide at 34, 54 and 74.
  EXPECT_EQ(ConfigurationLine(configuration), LineWith({{4, "10C"},
                                                        {27, "   12"},
                                                        {34, "  3"},
                                                        {47, "  345"},
                                                        {54, " 97"},
                                                        {67, "    0"},
                                                        {74, "  0"}}));
  // Only the text and the marks change; counts and percentages stay those of the data. A mark
  // stands two columns before its count wherever the map differs from "01-", even for the don't
  // cares, which have no cases here: "0R" at 65.
  Recode(configuration, "1-0");
  EXPECT_EQ(ConfigurationLine(configuration), LineWith({{4, "101"},
                                                        {25, "1R"},
                                                        {27, "   12"},
                                                        {34, "  3"},
                                                        {45, "-R"},
                                                        {47, "  345"},
                                                        {54, " 97"},
                                                        {65, "0R"},
                                                        {67, "    0"},
                                                        {74, "  0"}}));
  // Twelve variables: the text takes 13 columns and the first count still starts at 27.
  ObservedConfiguration wide = Configuration("0101010101011", {0, 1, 0});
  wide.percent = {0, 100, 0};
  EXPECT_EQ(ConfigurationLine(wide), LineWith({{4, "0101010101011"},
                                               {27, "    0"},
                                               {34, "  0"},
                                               {47, "    1"},
                                               {54, "100"},
                                               {67, "    0"},
                                               {74, "  0"}}));
}

TEST(ConfigurationExpression, NamesOfTheVariablesThenTheOutput) {
  FunctionRecord record;
  // n counts the conditions only, so the outcome's name comes after them at index n. None of the
  // expressions below shows it.
  record.n = 3;
  record.variable_names[0] = "URBAN";
  record.variable_names[1] = "RICH";
  record.variable_names[2] = "OLD";
  record.variable_names[3] = "VOTE";
  const std::pair<const char*, const char*> cases[] = {
      {"1-01", "URBAN old = 1"},       {"0-00", "urban old = 0"},
      {"11--", "URBAN RICH = 0 OR 1"}, {"000C", "urban rich old = 0 AND 1"},
      {"---L", "= UNKNOWN"},
  };
  for (const auto& [text, expression] : cases) {
    ObservedConfiguration configuration = Configuration(text, {1, 0, 0});
    // A condition with a dash is left out: "1-01" gives URBAN and old but no RICH. With dashes
    // throughout, as in "---L", the row begins at the equals sign.
    const auto rows = ConfigurationExpression(record, configuration);
    EXPECT_EQ(rows[0], expression) << text;
    EXPECT_EQ(rows[1], "") << text;
  }
}

TEST(ConfigurationExpression, ANameThatWouldPassColumn77StartsTheSecondRow) {
  FunctionRecord record;
  record.n = 12;
  for (std::size_t i = 0; i < 12; ++i) record.variable_names[i] = "VARIAB" + std::to_string(10 + i);
  ObservedConfiguration configuration = Configuration("1111111111111", {0, 1, 0});
  const auto rows = ConfigurationExpression(record, configuration);
  // Names of 8 characters one blank apart from column 4: eight of them end at column 74, the
  // ninth would end at 83.
  EXPECT_EQ(rows[0], "VARIAB10 VARIAB11 VARIAB12 VARIAB13 VARIAB14 VARIAB15 VARIAB16 VARIAB17");
  // The output follows the last name, so it goes to the second row along with the names that
  // wrapped.
  EXPECT_EQ(rows[1], "VARIAB18 VARIAB19 VARIAB20 VARIAB21 = 1");
}

TEST(ConfigurationExpression, ANameMayEndAtColumn76) {
  FunctionRecord record;
  record.n = 9;
  for (std::size_t i = 0; i < 8; ++i) record.variable_names[i] = "EIGHTLET";
  record.variable_names[8] = "X";
  const auto rows = ConfigurationExpression(record, Configuration("0000000011", {0, 1, 0}));
  // "X" starts at column 76: start + length is 77, which does not exceed 77.
  EXPECT_EQ(rows[0], "eightlet eightlet eightlet eightlet eightlet eightlet eightlet eightlet X");
  // The output wraps under the same limit as a name and is not split: after "X" at column 76 it
  // would start at 78 and pass 77.
  EXPECT_EQ(rows[1], "= 1");
}

TEST(ResetRecodeMaps, EveryConfigurationStartsUnrecoded) {
  testing_support::ScratchDir dir;
  WriteNativePair(dir.Dir(), "T", {"A", "B", "C", "OUT"}, {"0011", "0010", "1110", "111-"});
  FunctionRecord record;
  DataSet data;
  ReadWholeTruthTable(dir.Dir(), "T.ZVN", record, data);
  ResetRecodeMaps(data.configurations);
  for (const ObservedConfiguration& configuration : data.configurations) {
    EXPECT_EQ(configuration.recode_map, kNoRecode);
  }
  // The reset touches the maps and not the outputs. 001 holds a 1 and a 0 and stays contradictory;
  // 111 holds a 0 and a don't care and counts as 0.
  EXPECT_EQ(CountOutputs(data.configurations), (OutputTally{1, 0, 0, 1}));
}

}  // namespace
}  // namespace zel

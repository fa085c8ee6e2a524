// Files written by real programs read as their writers saw them (the CSV beside each).
#include <cmath>
#include <sstream>

#include "data/foreign_files.h"
#include "data/value_decoding.h"

namespace zel::test {
namespace {

const std::string kReal = std::string(ZEL_FIXTURES_DIR) + "/real/";

std::vector<std::vector<std::string>> ReadCsv(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (rows.empty() && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    std::vector<std::string> cells;
    std::stringstream cells_in(line);
    std::string cell;
    while (std::getline(cells_in, cell, ',')) cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    rows.push_back(cells);
  }
  return rows;
}

// The code the CSV's text of a value gives: numbers rounded, times of day in seconds,
// texts by their first character, dates (seconds since 1582) and empty cells missing.
char CsvCode(const std::string& cell, bool numeric) {
  if (cell.empty()) return '.';
  if (!numeric) return CodeFromText(cell, '-');
  int h = 0;
  int m = 0;
  double s = 0;
  if (cell.find('-', 1) != std::string::npos) return '.';
  if (std::sscanf(cell.c_str(), "%d:%d:%lf", &h, &m, &s) == 3) {
    return CodeFromNumber(h * 3600.0 + m * 60.0 + s, '-');
  }
  return CodeFromNumber(std::stod(cell), '-');
}

TEST(RealFiles, PortableFileOfAStatisticsPackage) {
  OpenedFile file(kReal, "sample.por", kFileSpssExport);
  ASSERT_EQ(file.names_result, kOk);
  const auto csv = ReadCsv(kReal + "sample.csv");
  ASSERT_EQ(csv.size(), 6U);
  std::vector<std::string> upper;
  for (std::string name : csv[0]) {
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    upper.push_back(name);
  }
  EXPECT_EQ(file.Names(), upper);
  EXPECT_EQ(file.Types(), "cdddddd");

  RecordingSink sink;
  ASSERT_EQ(file.Read(upper, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 5U);
  for (std::size_t row = 1; row < csv.size(); ++row) {
    std::string expected;
    for (std::size_t k = 0; k < upper.size(); ++k) {
      expected += CsvCode(k < csv[row].size() ? csv[row][k] : "",
                          file.data.Variable(static_cast<int>(k + 1)).type == 'd');
    }
    EXPECT_EQ(sink.cases[row - 1].values, expected) << "case " << row;
  }

  EXPECT_EQ(sink.cases[0].values, ".1..11.");
  EXPECT_EQ(sink.cases[2].values, "....1.0");

  // Missing values of the last case are missing for Select If too.
  RecordingSink selected;
  ASSERT_EQ(file.Read(upper, selected, "MYTIME=.,MYNUM<-1000"), kOk);
  std::string kept;
  for (const auto& rc : selected.cases) kept += rc.values.empty() ? 'r' : 'k';
  EXPECT_EQ(kept, "rrkrk");
}

}  // namespace
}  // namespace zel::test

namespace zel::test {
namespace {

const std::string kReadStat = std::string(ZEL_FIXTURES_DIR) + "/readstat/";

// The writer was given, per case K1..K6, A B C Y = 0 1 1 1 | 1 0 2 0 | 1 1 0 1 |
// missing 1 0 0 | 0 7 9 1 | 2 5 1 0, with C missing in K6 and Y missing in K5 in the
// Stata file (see tests/fixtures/writers/make_readstat_fixtures.c).
TEST(RealFiles, StataFileOfTheEarlyLayoutWrittenByReadStat) {
  OpenedFile file(kReadStat, "early.dta", kFileStata);
  ASSERT_EQ(file.names_result, kOk);
  EXPECT_EQ(file.Names(), (std::vector<std::string>{"CASEID", "A", "B", "C", "Y"}));
  EXPECT_EQ(file.data.Variable(2).type, 'b');
  EXPECT_EQ(file.data.Variable(3).type, 'i');
  EXPECT_EQ(file.data.Variable(4).type, 'f');
  EXPECT_EQ(file.data.Variable(5).type, 'd');
  EXPECT_EQ(file.record.case_ids, 1);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"A", "B", "C", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 6U);
  const char* values[] = {".0111", ".10-0", ".1101", "..100", ".0...", ".-..0"};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(sink.cases[i].values, values[i]) << i;
    EXPECT_EQ(sink.cases[i].case_id, "K" + std::to_string(i + 1));
  }
  // The writer's missing double (2^1023) is missing for Select If as well.
  RecordingSink selected;
  ASSERT_EQ(file.Read({"A", "Y"}, selected, "Y=."), kOk);
  std::string kept;
  for (const auto& rc : selected.cases) kept += rc.values.empty() ? 'r' : 'k';
  EXPECT_EQ(kept, "rrrrkr");
}

// A: 2, 7 and 9 missing; B: 5 through 9 and 0 missing; C: 1 missing.
TEST(RealFiles, PortableFileWithSeveralMissingValuesWrittenByReadStat) {
  OpenedFile file(kReadStat, "missing.por", kFileSpssExport);
  ASSERT_EQ(file.names_result, kOk);
  EXPECT_EQ(file.Names(), (std::vector<std::string>{"CASEID", "A", "B", "C", "Y"}));
  EXPECT_EQ(file.Types(), "cdddd");
  RecordingSink sink;
  ASSERT_EQ(file.Read({"A", "B", "C", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 6U);
  const char* values[] = {".01.1", ".1.-0", ".1101", "..100", ".0..1", "....0"};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(sink.cases[i].values, values[i]) << i;
    EXPECT_EQ(sink.cases[i].case_id, "K" + std::to_string(i + 1));
  }
}

}  // namespace
}  // namespace zel::test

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

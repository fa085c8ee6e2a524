// One small data set saved in every file type builds the same truth table as its native
// file: configurations, counts, CaseIDs, dropped and converted cases, output codes.
#include <cmath>
#include <optional>

#include "data/foreign_files.h"
#include "truthtable/case_processors.h"
#include "truthtable/configuration_list.h"
#include "truthtable/truth_table_model.h"

namespace zel::test {
namespace {

constexpr int kMissing = -1;
struct Row {
  const char* id;
  int a, b, c, y;  // 0, 1, 2 (don't care) or kMissing
};
const Row kRows[] = {
    {"K1", 1, 0, 1, 1},        {"K2", 1, 0, 1, 0},        {"K3", 0, 1, 2, 1},
    {"K4", 0, kMissing, 1, 0}, {"K5", 1, 1, 1, kMissing}, {"K6", 0, 0, 0, 0},
    {"K7", 2, 1, 0, 1},        {"K8", 1, 0, 1, 1},        {"Case 9", 1, 1, 0, 1},
};
const char* const kNames[] = {"A", "B", "C", "Y"};

int Value(const Row& row, int k) {
  return k == 0 ? row.a : k == 1 ? row.b : k == 2 ? row.c : row.y;
}

void WriteNative(const std::string& dir) {
  std::string names = "CASEID\r\nA\r\nB\r\nC\r\nY\r\n";
  std::string matrix;
  for (const Row& row : kRows) {
    matrix += std::string(row.id) + ",";
    for (int k = 0; k < 4; ++k) {
      const int v = Value(row, k);
      matrix += v == kMissing ? '.' : static_cast<char>('0' + v);
    }
    matrix += "\r\n";
  }
  WriteFile(dir + "same.zvn", names);
  WriteFile(dir + "same.zdm", matrix);
}

void WriteGauss(const std::string& dir) {
  WriteFile(dir + "same.dht", GaussHeader({"caseid", "A", "B", "C", "Y"}, 8));
  Bytes data;
  for (const Row& row : kRows) {
    PutField(data, row.id, 8);
    for (int k = 0; k < 4; ++k) {
      const int v = Value(row, k);
      if (v == kMissing) {
        data.insert(data.end(), {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F});
      } else {
        PutDouble(data, v);
      }
    }
  }
  WriteFile(dir + "same.dat", data);
}

void WriteLotus(const std::string& dir) {
  Lotus sheet;
  sheet.Label(0, 0, "'CASEID");
  for (std::uint16_t k = 0; k < 4; ++k) sheet.Label(k + 1, 0, std::string("'") + kNames[k]);
  std::uint16_t r = 1;
  for (const Row& row : kRows) {
    sheet.Label(0, r, std::string("'") + row.id);
    for (std::uint16_t k = 0; k < 4; ++k) {
      const int v = Value(row, k);
      if (v != kMissing) sheet.Integer(k + 1, r, static_cast<std::int16_t>(v));
    }
    ++r;
  }
  WriteFile(dir + "same.wk1", sheet.End());
}

void WriteStata(const std::string& dir) {
  Bytes b = StataHeader({128 + 11, 'b', 'b', 'b', 'b'}, {"caseid", "a", "b", "c", "y"},
                        static_cast<std::uint32_t>(std::size(kRows)));
  for (const Row& row : kRows) {
    PutField(b, row.id, 12);
    for (int k = 0; k < 4; ++k) {
      const int v = Value(row, k);
      b.push_back(static_cast<std::uint8_t>(v == kMissing ? 127 : v));
    }
  }
  WriteFile(dir + "same.dta", b);
}

void WritePortable(const std::string& dir) {
  Portable p;
  p.Start(5).Variable(12, "CASEID");
  for (const char* name : kNames) p.Variable(0, name);
  p.Raw("F");
  for (const Row& row : kRows) {
    p.Str(row.id);
    for (int k = 0; k < 4; ++k) {
      const int v = Value(row, k);
      if (v == kMissing) {
        p.Missing();
      } else {
        p.Num(v);
      }
    }
  }
  WriteFile(dir + "same.por", p.Text());
}

void WriteSystat(const std::string& dir) {
  Bytes b = SystatHeader({"CASEID$", "A", "B", "C", "Y"}, 2);
  for (const Row& row : kRows) {
    for (int k = 0; k < 4; ++k) {
      const int v = Value(row, k);
      PutDouble(b, v == kMissing ? -1.0E37 : v);
    }
    std::string id = row.id;
    id.resize(12, ' ');
    PutField(b, id, 12);
    PutU16(b, 0);
  }
  WriteFile(dir + "same.sys", b);
}

struct Built {
  ResultCode result = kOk;
  std::uint32_t read = 0, dropped = 0, converted = 0;
  std::vector<std::string> configurations;  // text, counts and CaseIDs
  std::vector<OutputCode> outputs;
  std::array<std::uint32_t, 5> tally{};
};

Built BuildFrom(const std::string& dir, const std::string& name, FileType type) {
  OpenedFile file(dir, name, type);
  Built built;
  built.result = file.names_result;
  if (built.result != kOk) return built;
  FunctionRecord& record = file.record;
  record.n = 3;
  for (int k = 0; k < 4; ++k) {
    record.columns[static_cast<std::size_t>(k)] =
        static_cast<std::uint16_t>(FindVariable(file.data, kNames[k]));
  }
  record.missing_columns[0] = record.columns[1];  // B: Missing-->Don't Care
  SetMissingMask(record);
  SetConfigurationMask(record);
  TruthTableBuilder builder(file.data);
  built.result = ReadCases(file.data, builder, true);
  if (built.result != kOk) return built;
  AllocateOutputArray(record);
  BuildOutputArray(file.data);
  built.read = file.data.cases_read;
  built.dropped = file.data.cases_dropped;
  built.converted = file.data.cases_converted;
  for (const ObservedConfiguration& c : file.data.configurations) {
    std::string line = c.text + " " + std::to_string(c.count[0]) + "/" +
                       std::to_string(c.count[1]) + "/" + std::to_string(c.count[2]) + " ";
    for (const CaseIdBlock& block : MergedCaseIds(c)) line += "[" + block.text + "]";
    built.configurations.push_back(line);
  }
  built.outputs = record.output_codes;
  built.tally = file.data.tally;
  return built;
}

TEST(SameDataEveryType, BuildsTheTruthTableOfTheNativeFile) {
  const std::string dir = TestFolder("same_data");
  WriteNative(dir);
  WriteGauss(dir);
  WriteLotus(dir);
  WriteStata(dir);
  WritePortable(dir);
  WriteSystat(dir);
  const Built native = BuildFrom(dir, "same.zdm", kFileNative);
  ASSERT_EQ(native.result, kOk);
  EXPECT_EQ(native.read, 9U);
  EXPECT_EQ(native.dropped, 1U);
  EXPECT_EQ(native.converted, 1U);
  ASSERT_FALSE(native.configurations.empty());
  const struct {
    const char* file;
    FileType type;
  } files[] = {{"same.dat", kFileGauss},
               {"same.wk1", kFileLotus},
               {"same.dta", kFileStata},
               {"same.por", kFileSpssExport},
               {"same.sys", kFileSystat}};
  for (const auto& f : files) {
    const Built built = BuildFrom(dir, f.file, f.type);
    ASSERT_EQ(built.result, kOk) << f.file;
    EXPECT_EQ(built.read, native.read) << f.file;
    EXPECT_EQ(built.dropped, native.dropped) << f.file;
    EXPECT_EQ(built.converted, native.converted) << f.file;
    EXPECT_EQ(built.configurations, native.configurations) << f.file;
    EXPECT_EQ(built.outputs, native.outputs) << f.file;
    EXPECT_EQ(built.tally, native.tally) << f.file;
  }
}

}  // namespace
}  // namespace zel::test

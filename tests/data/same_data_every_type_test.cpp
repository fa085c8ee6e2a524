// One small data set saved in every file type builds the same truth table as its native
// file: configurations, counts, CaseIDs, dropped and converted cases, output codes.
#include <cmath>
#include <filesystem>
#include <optional>

#include "data/configuration_list.h"
#include "data/same_data_files.h"
#include "model/truth_table_model.h"
#include "truthtable/case_processors.h"

namespace zel::test {
namespace {

using namespace same_data;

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
    for (const CaseIdBlock& block : MergedCaseIds(c)) line += "[" + std::string(block.text) + "]";
    built.configurations.push_back(line);
  }
  built.outputs = record.output_codes;
  built.tally = file.data.tally;
  return built;
}

TEST(SameDataEveryType, BuildsTheTruthTableOfTheNativeFile) {
  const std::string dir = TestFolder("same_data");
  WriteAll(dir);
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

// The same cases as written by other programs: ReadStat for Stata (113, 117, 118 with a strL
// CaseID and an extended missing value, 119) and SPSS (a user-missing value, value labels,
// compressed), Python's csv module for delimited text (comma, semicolon with decimal commas
// and a byte-order mark, tab with values that round to 0 and 1).
TEST(SameDataEveryType, FilesOfOtherWritersBuildTheTruthTableOfTheNativeFile) {
  const std::string dir = TestFolder("same_data_written");
  WriteNative(dir);
  const Built native = BuildFrom(dir, "same.zdm", kFileNative);
  ASSERT_EQ(native.result, kOk);
  const struct {
    const char* folder;
    const char* file;
    FileType type;
  } files[] = {
      {"modern", "same113.dta", kFileStata},   {"modern", "same117.dta", kFileStata},
      {"modern", "same118.dta", kFileStata},   {"modern", "same119.dta", kFileStata},
      {"modern", "same.sav", kFileSpssSystem}, {"modern", "same.zsav", kFileSpssSystem},
      {"csv", "same.csv", kFileDelimitedText}, {"csv", "same_semicolon.csv", kFileDelimitedText},
      {"csv", "same.tsv", kFileDelimitedText}};
  for (const auto& f : files) {
    std::filesystem::copy_file(std::filesystem::path(ZEL_FIXTURES_DIR) / f.folder / f.file,
                               dir + f.file);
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

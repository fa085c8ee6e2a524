// Stata files of the later layouts and SPSS system files, as ReadStat wrote them: types,
// missing values, CaseIDs, Select If, long names and damaged files.
#include <filesystem>

#include "data/foreign_files.h"
#include "system/binary_file.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

std::string Copy(const std::string& dir, const std::string& name, const std::string& as = "") {
  const std::string target = as.empty() ? name : as;
  fs::copy_file(fs::path(ZEL_FIXTURES_DIR) / "modern" / name, dir + target);
  return target;
}

TEST(ReadStatReaders, TypesByStorageAndCaseIds) {
  const std::string dir = TestFolder("readstat_types");
  const struct {
    const char* file;
    FileType type;
    const char* types;
  } files[] = {{"same117.dta", kFileStata, "cbifd"},
               {"same118.dta", kFileStata, "cbifd"},  // the strL CaseID is a string too
               {"same.sav", kFileSpssSystem, "cdddd"},
               {"same.zsav", kFileSpssSystem, "cdddd"}};
  for (const auto& f : files) {
    OpenedFile file(dir, Copy(dir, f.file), f.type);
    ASSERT_EQ(file.names_result, kOk) << f.file;
    EXPECT_EQ(file.Names(), (std::vector<std::string>{"CASEID", "A", "B", "C", "Y"})) << f.file;
    EXPECT_EQ(file.Types(), f.types) << f.file;
    EXPECT_EQ(file.record.case_ids, 1) << f.file;
    EXPECT_EQ(file.data.Variable(3).position, 3U) << f.file;
    RecordingSink sink;
    ASSERT_EQ(file.Read({"A", "B", "C", "Y"}, sink), kOk) << f.file;
    ASSERT_EQ(sink.cases.size(), 9U) << f.file;
    EXPECT_EQ(sink.cases[3].values, ".0.10") << f.file;  // K4: B missing (user-missing 9 in SPSS)
    EXPECT_EQ(sink.cases[4].values, ".111.") << f.file;  // K5: Y missing (".a" in 118)
    EXPECT_EQ(sink.cases[8].case_id, "Case 9") << f.file;
  }
}

TEST(ReadStatReaders, SelectIfOnNumbersMissingValuesAndTexts) {
  const std::string dir = TestFolder("readstat_select");
  const struct {
    const char* select_if;
    std::vector<std::string> ids;
  } cases[] = {
      {"A=2", {"K7"}},                               // a byte (Stata) or a double (SPSS)
      {"C>=2", {"K3"}},                              // a float
      {"B=.", {"K4"}},                               // system-missing or user-missing
      {"B=9", {}},                                   // a user-missing 9 is missing, not 9
      {"Y<>0", {"K1", "K3", "K7", "K8", "Case 9"}},  // extended missing is not different
      {"CASEID=K2,CASEID=K6", {"K2", "K6"}},
  };
  for (const char* name : {"same117.dta", "same118.dta", "same.sav"}) {
    const FileType type = fs::path(name).extension() == ".sav" ? kFileSpssSystem : kFileStata;
    OpenedFile file(dir, Copy(dir, name), type);
    ASSERT_EQ(file.names_result, kOk) << name;
    for (const auto& c : cases) {
      RecordingSink sink;
      ASSERT_EQ(file.Read({"A", "B", "C", "Y"}, sink, c.select_if), kOk) << name << c.select_if;
      std::vector<std::string> ids;
      for (const RecordedCase& r : sink.cases) {
        if (!r.values.empty()) ids.push_back(r.case_id);
      }
      EXPECT_EQ(ids, c.ids) << name << " " << c.select_if;
    }
  }
}

// What Esc does through the loader: the sink answers 303 and the read ends there.
class StoppingSink final : public CaseSink {
 public:
  explicit StoppingSink(std::size_t at) : at_(at) {}
  ResultCode TakeCase(std::string_view, std::string_view) override {
    return ++taken == at_ ? kCancelled : kOk;
  }
  std::size_t taken = 0;

 private:
  std::size_t at_;
};

TEST(ReadStatReaders, TheSinksStopEndsTheRead) {
  const std::string dir = TestFolder("readstat_stop");
  fs::copy_file(fs::path(ZEL_FIXTURES_DIR) / "csv" / "same.csv", dir + "same.csv");
  const struct {
    const char* file;
    FileType type;
  } files[] = {{"same117.dta", kFileStata},
               {"same.zsav", kFileSpssSystem},
               {"same.csv", kFileDelimitedText}};
  for (const auto& f : files) {
    if (f.type != kFileDelimitedText) Copy(dir, f.file);
    OpenedFile file(dir, f.file, f.type);
    ASSERT_EQ(file.names_result, kOk) << f.file;
    file.record.n = 0;
    file.record.columns[0] = 2;
    StoppingSink sink(4);
    EXPECT_EQ(ReadCases(file.data, sink, true), kCancelled) << f.file;
    EXPECT_EQ(sink.taken, 4U) << f.file;
    EXPECT_EQ(file.data.cases_read, 4U) << f.file;
  }
}

TEST(ReadStatReaders, AccentedNamesTakeTheirBaseLettersAndCaseIdsKeepTheirs) {
  const std::string dir = TestFolder("readstat_accents");
  for (const char* name : {"accents.dta", "accents.sav"}) {
    OpenedFile file(dir, Copy(dir, name),
                    std::string(name).ends_with(".dta") ? kFileStata : kFileSpssSystem);
    ASSERT_EQ(file.names_result, kOk) << name;
    EXPECT_EQ(file.Names(), (std::vector<std::string>{"CASEID", "UBERLEBT", "GROSSE", "MEAN_CON",
                                                      "MEAN_CO2", "CARB"}))
        << name;
    EXPECT_EQ(file.data.Variable(3).long_name,
              "Gr\xC3\xB6\xC3\x9F"
              "e")
        << name;
    RecordingSink sink;
    ASSERT_EQ(file.Read({"MEAN_CO2", "UBERLEBT"}, sink), kOk) << name;
    std::vector<std::string> ids;
    for (const RecordedCase& c : sink.cases) ids.push_back(c.case_id);
    // In code page 437 (\x81 is u with two dots); letters it lacks as "?".
    EXPECT_EQ(ids,
              (std::vector<std::string>{"Z\x81rich",
                                        "?\xA2"
                                        "d?",
                                        "S?o Paulo", "\x92r? Kommune", "Ireland", "Sm\x86land"}))
        << name;
  }
}

TEST(ReadStatReaders, LongNamesAreCutAndMadeUnique) {
  const std::string dir = TestFolder("readstat_names");
  OpenedFile file(dir, Copy(dir, "long_names.sav"), kFileSpssSystem);
  ASSERT_EQ(file.names_result, kOk);
  ASSERT_TRUE(file.data.name_clash.has_value());
  ASSERT_EQ(file.data.name_clash->columns.size(), 2U);
  EXPECT_EQ(file.data.name_clash->columns[0].long_name, "income_2019");
  EXPECT_EQ(file.data.name_clash->columns[0].name, "INCOME_2");
  EXPECT_EQ(file.data.name_clash->columns[1].number, 4);
  EXPECT_EQ(file.data.name_clash->columns[1].name, "INCOME_3");
  EXPECT_EQ(file.data.Variable(4).name, "INCOME_3");
  EXPECT_EQ(file.data.Variable(4).long_name, "income_2020");
}

TEST(ReadStatReaders, DamagedShortWideAndForeignFiles) {
  const std::string dir = TestFolder("readstat_damaged");
  OpenedFile wide(dir, Copy(dir, "wide.sav"), kFileSpssSystem);
  EXPECT_EQ(wide.names_result, kTooManyVariables);

  // An SPSS file handed to the Stata reader, and the other way round, are not theirs.
  OpenedFile sav_as_dta(dir, Copy(dir, "same.sav", "sav.dta"), kFileStata);
  EXPECT_NE(sav_as_dta.names_result, kOk);
  OpenedFile dta_as_sav(dir, Copy(dir, "same118.dta", "dta.sav"), kFileSpssSystem);
  EXPECT_EQ(dta_as_sav.names_result, kWrongFileSignature);
  WriteFile(dir + "text.sav", std::string("CASEID,A\r\nK1,1\r\n"));
  OpenedFile text(dir, "text.sav", kFileSpssSystem);
  EXPECT_EQ(text.names_result, kWrongFileSignature);
  WriteFile(dir + "empty.sav", std::string());
  OpenedFile empty(dir, "empty.sav", kFileSpssSystem);
  EXPECT_NE(empty.names_result, kOk);
  OpenedFile missing(dir, "none.sav", kFileSpssSystem);
  EXPECT_EQ(missing.names_result, kFileNotFound);

  // Cut anywhere: either the names fail, or the cases end in an error, or all nine cases
  // come (what follows them, value labels and end markers, may go); never a short truth
  // table reported as read.
  for (const char* name : {"same117.dta", "same118.dta", "same.sav", "same.zsav"}) {
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(ReadWholeFile(std::string(ZEL_FIXTURES_DIR) + "/modern/" + name, bytes), kOk);
    const FileType type = fs::path(name).extension() == ".dta" ? kFileStata : kFileSpssSystem;
    const std::string cut_name = std::string("cut_") + name;
    // About a hundred cuts a file, at a step that lands everywhere in a record in turn.
    const std::size_t step = bytes.size() / 100 | 1;
    for (std::size_t cut = 0; cut < bytes.size(); cut += step) {
      WriteFile(dir + cut_name, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
      OpenedFile file(dir, cut_name, type);
      if (file.names_result != kOk) continue;
      RecordingSink sink;
      if (file.Read({"A", "Y"}, sink) == kOk) {
        EXPECT_EQ(sink.cases.size(), 9U) << name << " cut at " << cut;
      }
    }
  }
}

}  // namespace
}  // namespace zel::test

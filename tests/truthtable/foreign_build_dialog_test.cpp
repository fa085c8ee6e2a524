// A new user's way through the build dialog on one file of each foreign type: the file's
// type and variables in the dialog, Select If and Missing-->Don't Care, and the same File
// Summary and truth table as the native file of the same data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/same_data_files.h"
#include "model/function_record.h"
#include "support/screen_test.h"
#include "truthtable/build_dialog.h"
#include "truthtable/case_reading.h"

namespace zel {
namespace {

class NoWindows : public CaseReadingUi {
 public:
  void OpenWait(std::string_view) override {}
  void CloseWait() override {}
  bool ConfirmChangedFile() override { return true; }
  void ShowReadError(ResultCode, const FunctionRecord&) override {}
  void ShowNameClash(const FunctionRecord&, const NameClash&) override {}
};

struct Session {
  ResultCode result = kOk;
  std::string first_screen;
  std::string summary;  // the File Summary's seven count lines
  std::string pick_list;
  std::vector<OutputCode> outputs;
};

class ForeignBuildDialogTest : public ScreenTest {
 protected:
  Session Build(const std::string& dir, const std::string& name, FileType type) {
    DataSet data;
    FunctionRecord record;
    record.file_name = name;
    record.directory = dir;
    record.file_type = type;
    data.truth_table = &record;
    NoWindows ui;
    Session session;
    session.result = LoadVariableNames(data, ui);
    if (session.result != kOk) return session;
    seen.clear();
    // The pick list of the dependent field, then the entries, Ok and Log.
    Keys({keys::kAltV, keys::kEsc});
    Type("y");
    Keys({keys::kEnter});
    Type("a b c");
    Keys({keys::kEnter});
    Type("B");
    Keys({keys::kEnter});
    Type("CASEID<>K2");
    Keys({keys::kEnter, keys::kAltO, keys::kAltL});
    session.result = BuildTruthTable(console, data, [](std::uint32_t) {});
    if (!seen.empty()) session.first_screen = seen.front();
    for (const std::string& screen : seen) {
      if (session.pick_list.empty() && screen.find("Variable   Type") != std::string::npos) {
        session.pick_list = screen;
      }
      const std::size_t at = screen.find("     Total Cases Read");
      if (at != std::string::npos && session.summary.empty()) {
        session.summary = screen.substr(at, 81 * 7);
      }
    }
    session.outputs = record.output_codes;
    return session;
  }
};

TEST_F(ForeignBuildDialogTest, EveryTypeBuildsTheNativeTruthTable) {
  const std::string dir = test::TestFolder("foreign_build_dialog");
  test::same_data::WriteAll(dir);
  // The same data as other programs wrote it.
  for (const char* fixture :
       {"modern/same118.dta", "modern/same.zsav", "csv/same.csv", "csv/same.tsv"}) {
    const std::filesystem::path source = std::filesystem::path(ZEL_FIXTURES_DIR) / fixture;
    std::filesystem::copy_file(source, dir + "written_" + source.filename().string());
  }
  // The native file has no CASEID variable to test, so its Select If picks by CaseID too.
  const Session native = Build(dir, "same.zdm", kFileNative);
  ASSERT_EQ(native.result, kKeepTruthTable) << AllSeen();
  ASSERT_FALSE(native.summary.empty()) << AllSeen();
  EXPECT_NE(native.summary.find("Total Cases Read        9"), std::string::npos) << native.summary;
  const struct {
    const char* file;
    FileType type;
    const char* type_name;
    const char* a_type;  // as the variable pick list shows it
  } files[] = {
      {"same.dat", kFileGauss, "Gauss", "(Float)"},
      {"same.wk1", kFileLotus, "Lotus", "(Float)"},
      {"same.dta", kFileStata, "Stata", "(Byte)"},
      {"same.por", kFileSpssExport, "Xport", "(Float)"},
      {"same.sys", kFileSystat, "Systat", "(Float)"},
      {"written_same118.dta", kFileStata, "Stata", "(Byte)"},
      {"written_same.zsav", kFileSpssSystem, "SPSS", "(Float)"},
      {"written_same.csv", kFileDelimitedText, "CSV", "(Float)"},
      {"written_same.tsv", kFileDelimitedText, "CSV", "(Float)"},
  };
  for (const auto& f : files) {
    const Session session = Build(dir, f.file, f.type);
    ASSERT_EQ(session.result, kKeepTruthTable) << f.file << AllSeen();
    EXPECT_NE(session.first_screen.find(std::string("File Type: ") + f.type_name),
              std::string::npos)
        << f.file << session.first_screen;
    EXPECT_NE(session.first_screen.find("Variables: 5"), std::string::npos) << f.file;
    EXPECT_NE(session.first_screen.find("CaseIDs:   Yes"), std::string::npos) << f.file;
    EXPECT_NE(session.pick_list.find("CASEID     (String)"), std::string::npos)
        << f.file << session.pick_list;
    EXPECT_NE(session.pick_list.find(std::string("A          ") + f.a_type), std::string::npos)
        << f.file << session.pick_list;
    EXPECT_EQ(session.summary, native.summary) << f.file;
    EXPECT_EQ(session.outputs, native.outputs) << f.file;
  }
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

TEST_F(ForeignBuildDialogTest, NamesMadeUniqueShowTheFileNamesAndReadTheirOwnColumns) {
  const std::string dir = test::TestFolder("foreign_build_dialog_names");
  // Two columns cut alike: the second holds the outcome's pattern, the first only zeros.
  std::ofstream(dir + "cancer.csv") << "id,mean concavity,mean concave points,\xC3\xBC"
                                       "berlebt\n"
                                    << "1,0,1,1\n2,0,1,1\n3,0,0,0\n4,0,1,1\n5,0,0,0\n";
  DataSet data;
  FunctionRecord record;
  record.file_name = "cancer.csv";
  record.directory = dir;
  record.file_type = kFileDelimitedText;
  data.truth_table = &record;
  NoWindows ui;
  ASSERT_EQ(LoadVariableNames(data, ui), kOk);
  Keys({keys::kAltV, keys::kEsc});
  Type("uberlebt");
  Keys({keys::kEnter});
  Type("meancon2");
  Keys({keys::kEnter, keys::kAltO, keys::kAltL});
  ASSERT_EQ(BuildTruthTable(console, data, [](std::uint32_t) {}), kKeepTruthTable) << AllSeen();
  EXPECT_TRUE(Saw("MEANCONC   (Float)    mean concavity")) << AllSeen();
  EXPECT_TRUE(Saw("MEANCON2   (Float)    mean concave points"));
  EXPECT_TRUE(
      Saw("UBERLEBT   (Float)    \x81"
          "berlebt"));  // ü on the screen
  EXPECT_EQ(record.columns[0], 3);
  EXPECT_TRUE(Saw("     1 Cases                 3     "));
  EXPECT_TRUE(Saw("     0 Cases                 2     "));
  EXPECT_TRUE(Saw("     Contradictory Cases     0     "));
}

}  // namespace
}  // namespace zel

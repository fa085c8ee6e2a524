// The loader steps: the changed-file check when names are loaded, and what reading shows.
#include "truthtable/case_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/function_record.h"
#include "support/scratch_dir.h"
#include "system/file_services.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Records what the loader showed, and answers the changed-file warning as told.
class RecordingUi : public CaseReadingUi {
 public:
  void OpenWait(std::string_view text) override { shown.push_back("wait " + std::string(text)); }
  void CloseWait() override { shown.push_back("close"); }
  bool ConfirmChangedFile() override {
    shown.push_back("changed");
    return load_changed;
  }
  void ShowReadError(ResultCode code, const FunctionRecord&) override {
    shown.push_back("error " + std::to_string(code));
  }
  // front() needs a clash with at least one column; only the first column's name is recorded.
  void ShowNameClash(const FunctionRecord&, const NameClash& clash) override {
    shown.push_back("clash " + clash.columns.front().name);
  }
  // Unless a test sets this to true, the warning is answered with a refusal.
  bool load_changed = false;
  std::vector<std::string> shown;
};

class LoadVariableNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratch_.Dir();
    std::ofstream(dir_ / "TOWNS.ZVN") << "A\r\nB\r\n";
    std::ofstream(dir_ / "TOWNS.ZDM") << "01\r\n";
    record_.file_name = "TOWNS.ZDM";
    // The directory and the file name are joined below as plain text, so the directory must end in
    // a separator.
    record_.directory = dir_.string();
    record_.file_type = kFileNative;
    data_.truth_table = &record_;
    // Both files of the pair from one moment, so that their stamps agree.
    const auto moment = fs::last_write_time(dir_ / "TOWNS.ZDM");
    fs::last_write_time(dir_ / "TOWNS.ZVN", moment);
    // Read only after the two times have been made equal, so this one stamp stands for either file
    // of the pair.
    ASSERT_EQ(FileDateTime(record_.directory + record_.file_name, stamp_), kOk);
  }
  testing_support::ScratchDir scratch_;
  fs::path dir_;
  DataSet data_;
  FunctionRecord record_;
  RecordingUi ui_;
  std::uint32_t stamp_ = 0;
};

// SetUp gives the record no stamp, so there is nothing to compare: the loader takes over the
// file's stamp and does not ask.
TEST_F(LoadVariableNamesTest, FirstLoadStoresTheStamp) {
  LoadVariableNames(data_, ui_);
  EXPECT_EQ(record_.file_date_time, stamp_);
  EXPECT_EQ(ui_.shown.front(), "wait Reading Variable Names...");
  EXPECT_EQ(std::count(ui_.shown.begin(), ui_.shown.end(), "changed"), 0);
}

TEST_F(LoadVariableNamesTest, SameStampLoadsWithoutAsking) {
  record_.file_date_time = stamp_;
  LoadVariableNames(data_, ui_);
  EXPECT_EQ(std::count(ui_.shown.begin(), ui_.shown.end(), "changed"), 0);
}

TEST_F(LoadVariableNamesTest, AnEditOfTheFileNotPickedIsSeenToo) {
  for (const char* picked : {"TOWNS.ZDM", "TOWNS.ZVN"}) {
    record_.file_name = picked;
    record_.file_date_time = stamp_;
    // The list grows over both passes; without this the second pass would count two warnings.
    ui_.shown.clear();
    // The other file of the pair was saved again a minute later.
    const char* other = std::string(picked) == "TOWNS.ZDM" ? "TOWNS.ZVN" : "TOWNS.ZDM";
    fs::last_write_time(dir_ / other, fs::last_write_time(dir_ / picked) + std::chrono::minutes(1));
    EXPECT_EQ(LoadVariableNames(data_, ui_), kChangedFileDeclined) << picked;
    EXPECT_EQ(std::count(ui_.shown.begin(), ui_.shown.end(), "changed"), 1) << picked;
    // Puts the pair back in step. Otherwise the names file, picked in the second pass, would
    // itself still be a minute past stamp_, and the warning would prove nothing about the file not
    // picked.
    fs::last_write_time(dir_ / other, fs::last_write_time(dir_ / picked));
  }
}

TEST_F(LoadVariableNamesTest, ChangedFileDeclinedReadsNothing) {
  // One above the file's stamp, so the file looks older than the table: a difference in either
  // direction brings the warning.
  record_.file_date_time = stamp_ + 1;
  EXPECT_EQ(LoadVariableNames(data_, ui_), kChangedFileDeclined);
  // The whole list is compared, which fixes the order: the wait window is already open when the
  // question comes, and it is closed after a refusal too.
  EXPECT_EQ(ui_.shown,
            (std::vector<std::string>{"wait Reading Variable Names...", "changed", "close"}));
  EXPECT_EQ(data_.VariableCount(), 0);
  EXPECT_EQ(record_.file_date_time, stamp_ + 1);  // the truth table keeps its own stamp
}

TEST_F(LoadVariableNamesTest, ChangedFileAcceptedGoesOnLoading) {
  record_.file_date_time = stamp_ + 1;
  ui_.load_changed = true;
  const ResultCode result = LoadVariableNames(data_, ui_);
  // Only the refusal is ruled out here; how the reading itself ends is left open.
  EXPECT_NE(result, kChangedFileDeclined);
  EXPECT_EQ(ui_.shown[1], "changed");
  EXPECT_EQ(record_.file_date_time, stamp_ + 1);
}

TEST_F(LoadVariableNamesTest, MissingFileIsTheReadersErrorShown) {
  record_.file_name = "NOSUCH.ZDM";
  // With a stamp set there is something to compare, yet a file that cannot be found must end in
  // the reader's error and not in the warning.
  record_.file_date_time = stamp_;
  const ResultCode result = LoadVariableNames(data_, ui_);
  EXPECT_NE(result, kOk);
  EXPECT_EQ(ui_.shown.back(), "error " + std::to_string(result));
  EXPECT_EQ(std::count(ui_.shown.begin(), ui_.shown.end(), "changed"), 0);
}

}  // namespace
}  // namespace zel

// Reads that would never end: a pipe or a device as the data or names file is refused with
// its own message, and Esc stops the read of a data file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/configuration_list.h"
#include "model/function_record.h"
#include "support/bounded_child.h"
#include "support/scratch_dir.h"
#include "terminal/console.h"
#include "terminal/scripted_terminal.h"
#include "truthtable/build_entries.h"
#include "truthtable/case_reading.h"
#include "truthtable/case_reading_window.h"
#include "truthtable/reading_texts.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing_support::RunInBoundedChild;

// Counts the polls between cases and asks to stop at the given one.
class StoppingUi : public CaseReadingUi {
 public:
  void OpenWait(std::string_view) override {}
  void CloseWait() override {}
  bool ConfirmChangedFile() override { return true; }
  void ShowReadError(ResultCode code, const FunctionRecord&) override { errors.push_back(code); }
  void ShowNameClash(const FunctionRecord&, const NameClash&) override {}
  bool StopRequested() override { return ++polls == stop_at; }
  int polls = 0;
  int stop_at = -1;
  std::vector<ResultCode> errors;
};

class StuckReadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratch_.Dir();
    record_.directory = dir_;
    record_.file_type = kFileNative;
    data_.truth_table = &record_;
  }
  ResultCode LoadNames(const std::string& name) {
    record_.file_name = name;
    return LoadVariableNames(data_, ui_);
  }
  ResultCode Build() {
    FreeConfigurations(data_);
    const BuildProblem problem = ValidateBuildEntries(data_, {"A", "B", "", ""});
    EXPECT_EQ(problem.message, 0) << problem.text;
    PrepareModelForReading(data_);
    return ReadTruthTable(data_, ui_);
  }
  void WriteNamesAndCases(int cases) {
    std::ofstream(dir_ + "BIG.ZVN") << "A\r\nB\r\n";
    std::ofstream matrix(dir_ + "BIG.ZDM");
    for (int k = 0; k < cases; ++k) matrix << (k % 2) << (k % 3 == 0) << "\r\n";
  }
  testing_support::ScratchDir scratch_;
  std::string dir_;
  DataSet data_;
  FunctionRecord record_;
  StoppingUi ui_;
};

// In a child with a time bound: before the change these reads waited for ever (a pipe
// without a writer) or ran at full speed without end (/dev/zero).
TEST_F(StuckReadsTest, APipeOrADeviceIsRefusedAtOnce) {
  ASSERT_EQ(mkfifo((dir_ + "PIPE.ZDM").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo((dir_ + "NAMED.ZVN").c_str(), 0644), 0);
  std::ofstream(dir_ + "NAMED.ZDM") << "10\r\n";
  fs::create_symlink("/dev/zero", dir_ + "ZERO.ZDM");
  for (const char* name : {"PIPE.ZDM", "NAMED.ZDM", "ZERO.ZDM"}) {
    SCOPED_TRACE(name);
    const int code = RunInBoundedChild(
        [&] {
          const ResultCode result = LoadNames(name);
          const bool shown = ui_.errors == std::vector<ResultCode>{kNotRegularFile};
          return result == kNotRegularFile && shown ? 0 : 1;
        },
        5000);
    EXPECT_EQ(code, 0) << (code == testing_support::kChildTimedOut ? "the read never ended" : "");
  }
  record_.file_name = "PIPE.ZDM";
  const std::vector<std::string> lines = ReadErrorLines(kNotRegularFile, record_);
  EXPECT_EQ(lines[2], " It is a Device or a Pipe, not a File: ");
  EXPECT_EQ(lines[3], " ZEL Reads Only Plain Data Files. ");
}

// The names are read; the data matrix is swapped for a pipe before the cases are.
TEST_F(StuckReadsTest, ADataMatrixThatBecameAPipeIsRefusedToo) {
  WriteNamesAndCases(3);
  ASSERT_EQ(LoadNames("BIG.ZDM"), kOk);
  fs::remove(dir_ + "BIG.ZDM");
  ASSERT_EQ(mkfifo((dir_ + "BIG.ZDM").c_str(), 0644), 0);
  const int code = RunInBoundedChild([&] { return Build() == kNotRegularFile ? 0 : 1; }, 5000);
  EXPECT_EQ(code, 0);
}

TEST_F(StuckReadsTest, StoppingAReadDropsItWithoutAnErrorBox) {
  WriteNamesAndCases(5000);
  ASSERT_EQ(LoadNames("BIG.ZDM"), kOk);
  ui_.stop_at = 1000;
  EXPECT_EQ(Build(), kCancelled);
  EXPECT_EQ(data_.cases_read, 1000u);
  EXPECT_TRUE(ui_.errors.empty());
  // Read again without Esc: every case.
  ui_.stop_at = -1;
  EXPECT_EQ(Build(), kOk);
  EXPECT_EQ(data_.cases_read, 5000u);
}

// On the screen: an Esc typed while the file is read stops it.
TEST_F(StuckReadsTest, EscOnTheKeyboardStopsTheRead) {
  WriteNamesAndCases(5000);
  ScriptedTerminal terminal;
  Console console(terminal);
  ScreenCaseReadingUi ui(console, 0);
  record_.file_name = "BIG.ZDM";
  ASSERT_EQ(LoadVariableNames(data_, ui), kOk);
  const BuildProblem problem = ValidateBuildEntries(data_, {"A", "B", "", ""});
  ASSERT_EQ(problem.message, 0);
  PrepareModelForReading(data_);
  terminal.AddKey(keys::kEsc);
  EXPECT_EQ(ReadTruthTable(data_, ui), kCancelled);
  EXPECT_LT(data_.cases_read, 5000u);
  EXPECT_EQ(terminal.Dump().find("File Error"), std::string::npos);
  // Keys typed ahead of a read that goes on are given back afterwards.
  terminal.AddKeys({'x', 'y'});
  EXPECT_EQ(ReadTruthTable(data_, ui), kOk);
  EXPECT_EQ(data_.cases_read, 5000u);
  EXPECT_EQ(console.keyboard().PollKey(), 'x');
  EXPECT_EQ(console.keyboard().PollKey(), 'y');
}

}  // namespace
}  // namespace zel

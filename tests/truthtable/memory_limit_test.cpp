// Reading under a real address-space limit (as ulimit -v sets it), in a child process: the
// free-memory figure counts what the process already takes, and a read that outgrows the
// limit answers 301 and gives its memory back instead of ending the program.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "data/configuration_list.h"
#include "model/function_record.h"
#include "support/address_space_limit.h"
#include "support/bounded_child.h"
#include "support/scratch_dir.h"
#include "system/memory.h"
#include "truthtable/build_entries.h"
#include "truthtable/case_reading.h"

namespace zel {
namespace {

using testing_support::RunInBoundedChild;

using testing_support::kAddressSanitizer;
using testing_support::LimitAddressSpace;

class QuietUi : public CaseReadingUi {
 public:
  void OpenWait(std::string_view) override {}
  void CloseWait() override {}
  bool ConfirmChangedFile() override { return true; }
  void ShowReadError(ResultCode code, const FunctionRecord&) override { errors.push_back(code); }
  void ShowNameClash(const FunctionRecord&, const NameClash&) override {}
  std::vector<ResultCode> errors;
};

constexpr std::size_t kMegabyte = 1024 * 1024;

class MemoryLimitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kAddressSanitizer) {
      GTEST_SKIP() << "an address-space limit cannot be set under AddressSanitizer";
    }
    dir_ = scratch_.Dir();
  }
  ResultCode Read(const std::string& name) {
    ClearDataSet(data_);
    record_ = FunctionRecord();
    record_.directory = dir_;
    record_.file_type = kFileNative;
    record_.file_name = name;
    data_.truth_table = &record_;
    if (const ResultCode names = LoadVariableNames(data_, ui_); names != kOk) return names;
    const BuildProblem problem = ValidateBuildEntries(data_, {"Y", "A B", "", ""});
    if (problem.message != 0) return kWrongFileSignature;
    PrepareModelForReading(data_);
    FreeConfigurations(data_);
    return ReadTruthTable(data_, ui_);
  }
  void WriteCases(const std::string& base, int cases) {
    std::ofstream(dir_ + base + ".ZVN") << "CASEID\r\nA\r\nB\r\nY\r\n";
    std::string text;
    text.reserve(static_cast<std::size_t>(cases) * 16);
    char line[32];
    for (int k = 0; k < cases; ++k) {
      std::snprintf(line, sizeof line, "C%07d,%d%d%d\r\n", k, k & 1, (k >> 1) & 1, (k >> 2) & 1);
      text += line;
    }
    std::ofstream(dir_ + base + ".ZDM", std::ios::binary) << text;
  }
  testing_support::ScratchDir scratch_;
  std::string dir_;
  DataSet data_;
  FunctionRecord record_;
  QuietUi ui_;
};

TEST_F(MemoryLimitTest, FreeMemoryIsTheLimitLessWhatTheProcessTakes) {
  const int code = RunInBoundedChild(
      [] {
        if (!LimitAddressSpace(64 * kMegabyte)) return 2;
        ClearMemoryBudget();  // read the system's figure afresh
        const std::size_t free = FreeMemory();
        std::printf("free under the limit: %zu MB\n", free / kMegabyte);
        return free <= 66 * kMegabyte && free >= 32 * kMegabyte ? 0 : 1;
      },
      10000);
  EXPECT_EQ(code, 0);
}

// A native file of 1,500,000 cases with CaseIDs needs more than 16 MB more than the process
// has; the read stops with 301, and a small file reads afterwards as if nothing had happened.
TEST_F(MemoryLimitTest, AReadThatOutgrowsTheLimitAnswers301AndTheProgramGoesOn) {
  WriteCases("BIG", 1500000);
  WriteCases("SMALL", 20);
  const int code = RunInBoundedChild(
      [this] {
        if (!LimitAddressSpace(16 * kMegabyte)) return 2;
        ClearMemoryBudget();
        const ResultCode big = Read("BIG.ZDM");
        if (big != kOutOfMemory) return 10 + (big == kOk ? 0 : 1);
        if (ui_.errors != std::vector<ResultCode>{kOutOfMemory}) return 3;
        if (!data_.configurations.empty()) return 4;  // what it took is given back
        if (Read("SMALL.ZDM") != kOk) return 5;
        return data_.cases_read == 20 ? 0 : 6;
      },
      60000);
  EXPECT_EQ(code, 0) << (code == testing_support::kChildKilledBySignal
                             ? "the child died (std::bad_alloc?)"
                             : "");
}

}  // namespace
}  // namespace zel

// The free-memory figure inside a container: a real memory control group with a limit is
// made for a child process, which must see the group's room rather than the machine's memory.
// Skipped (with the reason) where control groups cannot be made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/bounded_child.h"
#include "system/memory.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing_support::RunInBoundedChild;

constexpr std::size_t kMegabyte = 1024 * 1024;
constexpr std::size_t kGroupLimit = 48 * kMegabyte;

// A memory control group of the test's own (version 1 or 2), removed at the end.
class MemoryGroup {
 public:
  MemoryGroup() {
    const std::string name = "zeltest-" + std::to_string(getpid());
    if (fs::exists("/sys/fs/cgroup/cgroup.controllers")) {
      directory_ = "/sys/fs/cgroup/" + name;
      limit_file_ = "memory.max";
    } else if (fs::exists("/sys/fs/cgroup/memory")) {
      directory_ = "/sys/fs/cgroup/memory/" + name;
      limit_file_ = "memory.limit_in_bytes";
    } else {
      reason_ = "no memory control groups here";
      return;
    }
    std::error_code error;
    if (!fs::create_directory(directory_, error)) {
      reason_ = "cannot make a control group (" + error.message() + ")";
      directory_.clear();
      return;
    }
    std::ofstream limit(directory_ + "/" + limit_file_);
    limit << kGroupLimit;
    limit.close();
    if (!limit) reason_ = "cannot set the group's memory limit";
  }
  ~MemoryGroup() {
    if (!directory_.empty()) rmdir(directory_.c_str());
  }
  bool Ready() const { return !directory_.empty() && reason_.empty(); }
  const std::string& Reason() const { return reason_; }
  // Moves the calling process into the group.
  bool Join() const {
    std::ofstream procs(directory_ + "/cgroup.procs");
    procs << getpid();
    procs.close();
    return static_cast<bool>(procs);
  }

 private:
  std::string directory_;
  std::string limit_file_;
  std::string reason_;
};

TEST(ContainerMemory, TheFreeFigureIsWhatTheMemoryGroupStillAllows) {
  MemoryGroup group;
  if (!group.Ready()) GTEST_SKIP() << group.Reason();
  const int code = RunInBoundedChild(
      [&] {
        if (!group.Join()) return 2;
        ClearMemoryBudget();  // read the system's figure afresh
        const std::size_t free = FreeMemory();
        std::printf("free in a group of %zu MB: %zu MB\n", kGroupLimit / kMegabyte,
                    free / kMegabyte);
        return free <= kGroupLimit ? 0 : 1;
      },
      10000);
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace zel

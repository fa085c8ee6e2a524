// A small memory file system mounted for one test, so that a full disk is a real one: the
// test is skipped (with the reason) where mounting is not permitted.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace zel::testing_support {

class SmallTmpfs {
 public:
  // Mounts `kilobytes` of tmpfs at a fresh directory below the build tree.
  explicit SmallTmpfs(int kilobytes = 64) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::path(ZEL_BINARY_DIR) / "scratch" /
            (std::string(info->test_suite_name()) + "." + info->name() + ".tmpfs");
    std::error_code ignored;
    umount2(path_.c_str(), MNT_DETACH);
    std::filesystem::remove_all(path_, ignored);
    std::filesystem::create_directories(path_);
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    if (mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0) {
      mounted_ = true;
    } else {
      reason_ = std::string("cannot mount a tmpfs here (") + std::strerror(errno) + ")";
    }
  }
  ~SmallTmpfs() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Reason() const { return reason_; }
  std::string Dir() const { return path_.string() + "/"; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  // Fills what is left with a file of its own, so that the next write meets a full disk.
  void Fill() const {
    const int fd = open(File("filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    while (write(fd, "f", 1) > 0) {  // the last partial block
    }
    close(fd);
  }
  void Unfill() const { std::filesystem::remove(File("filler")); }
  // Mounts it again read-only, as a write-protected disk; false where that is not permitted.
  bool MakeReadOnly() const {
    return mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
  std::string reason_;
};

// Mounts or skips the test.
#define ZEL_MOUNT_SMALL_TMPFS(name, kilobytes)        \
  ::zel::testing_support::SmallTmpfs name(kilobytes); \
  if (!name.Mounted()) GTEST_SKIP() << name.Reason();

}  // namespace zel::testing_support

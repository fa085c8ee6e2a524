// A small disk of its own for a test: a 64 KB tmpfs mounted in a scratch directory, which a
// test can fill up or make read-only to meet the real "disk full" and "write-protected"
// failures. Mounting needs root (or the right capability); where it is not permitted,
// Mounted() is false and the test skips with the reason.
#pragma once

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "support/scratch_dir.h"

namespace zel::testing_support {

class SmallDisk {
 public:
  SmallDisk() {
    const std::string dir = scratch_.Dir();
    if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") == 0) {
      mounted_ = true;
    } else {
      reason_ = std::string("cannot mount a small tmpfs here: ") + std::strerror(errno);
    }
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(scratch_.Dir().c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Reason() const { return reason_; }
  // The mounted directory with a trailing "/", or a file in it.
  std::string Dir() const { return scratch_.Dir(); }
  std::string File(const std::string& name) const { return scratch_.File(name); }

  // Writes a filler file until the disk is full; true when it is.
  bool Fill() {
    std::FILE* filler = std::fopen(File("FILLER").c_str(), "wb");
    if (filler == nullptr) return false;
    const std::string block(512, 'x');
    bool full = false;
    for (int k = 0; k < 1024 && !full; ++k) {
      full = std::fwrite(block.data(), 1, block.size(), filler) != block.size() ||
             std::fflush(filler) != 0;
    }
    std::fclose(filler);
    return full;
  }
  // Mounts the disk again read-only; true when that worked.
  bool MakeReadOnly() {
    return ::mount("tmpfs", Dir().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
  }

 private:
  ScratchDir scratch_;
  bool mounted_ = false;
  std::string reason_;
};

}  // namespace zel::testing_support

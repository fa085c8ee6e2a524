// Scratch directories removed on fatal signals, with async-signal-safe calls only.
#include "system/scratch_cleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "system/helper_process.h"

namespace zel {
namespace {

constexpr int kPlaces = 4;
constexpr std::size_t kPathRoom = 4096;

// A place is written only while `used` is false, then published by setting it.
struct Place {
  std::atomic<bool> used{false};
  char path[kPathRoom] = {};
};
Place g_places[kPlaces];

// The entries of the Linux directory stream, as getdents64 gives them.
struct LinuxDirent64 {
  ino64_t d_ino;
  off64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
  char d_name[1];
};

void RemoveDirectory(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    alignas(8) char buffer[8192];
    for (;;) {
      const long got = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
      if (got <= 0) break;
      for (long at = 0; at < got;) {
        const auto* entry = reinterpret_cast<const LinuxDirent64*>(buffer + at);
        const char* name = entry->d_name;
        const bool dots =
            name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
        if (!dots) unlinkat(fd, name, 0);
        at += entry->d_reclen;
      }
    }
    ::close(fd);
  }
  ::rmdir(path);
}

}  // namespace

bool RegisterScratchDirectory(const std::string& directory) {
  if (directory.empty() || directory.size() >= kPathRoom) return false;
  for (Place& place : g_places) {
    if (place.used.load()) continue;
    std::memcpy(place.path, directory.c_str(), directory.size() + 1);
    place.used.store(true);
    return true;
  }
  return false;
}

void UnregisterScratchDirectory(const std::string& directory) {
  for (Place& place : g_places) {
    if (place.used.load() && directory == place.path) place.used.store(false);
  }
}

void RemoveScratchDirectoriesNow() {
  if (InHelperProcess()) return;  // the directories are the program's, not a helper's
  for (Place& place : g_places) {
    if (!place.used.exchange(false)) continue;
    RemoveDirectory(place.path);
  }
}

}  // namespace zel

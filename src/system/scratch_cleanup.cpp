// Scratch directories and files removed on fatal signals, with async-signal-safe calls only.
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
constexpr int kFilePlaces = 8;  // a data pair's commit holds three at once
constexpr std::size_t kPathRoom = 4096;

// A place is written only while `used` is false, then published by setting it.
struct Place {
  std::atomic<bool> used{false};
  char path[kPathRoom] = {};
};
Place g_places[kPlaces];
Place g_file_places[kFilePlaces];

struct Append {
  std::atomic<int> fd{-1};
  long long length = 0;
};
constexpr int kAppendPlaces = 4;
Append g_appends[kAppendPlaces];

template <int N>
bool Register(Place (&places)[N], const std::string& path) {
  if (path.empty() || path.size() >= kPathRoom) return false;
  for (Place& place : places) {
    if (place.used.load()) continue;
    std::memcpy(place.path, path.c_str(), path.size() + 1);
    place.used.store(true);
    return true;
  }
  return false;
}

template <int N>
void Unregister(Place (&places)[N], const std::string& path) {
  for (Place& place : places) {
    if (place.used.load() && path == place.path) place.used.store(false);
  }
}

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
  return Register(g_places, directory);
}

void UnregisterScratchDirectory(const std::string& directory) { Unregister(g_places, directory); }

void RemoveScratchDirectoriesNow() {
  if (InHelperProcess()) return;  // the directories are the program's, not a helper's
  for (Place& place : g_places) {
    if (!place.used.exchange(false)) continue;
    RemoveDirectory(place.path);
  }
}

bool RegisterScratchFile(const std::string& path) { return Register(g_file_places, path); }

void UnregisterScratchFile(const std::string& path) { Unregister(g_file_places, path); }

bool RegisterFileToCutBack(int fd, long long length) {
  for (Append& append : g_appends) {
    if (append.fd.load() >= 0) continue;
    append.length = length;
    append.fd.store(fd);
    return true;
  }
  return false;
}

void UnregisterFileToCutBack(int fd) {
  for (Append& append : g_appends) {
    if (fd >= 0 && append.fd.load() == fd) append.fd.store(-1);
  }
}

void RemoveScratchFilesNow() {
  if (InHelperProcess()) return;  // the files are the program's, not a helper's
  for (Place& place : g_file_places) {
    if (place.used.exchange(false)) ::unlink(place.path);
  }
  for (Append& append : g_appends) {
    const int fd = append.fd.exchange(-1);
    if (fd >= 0 && ::ftruncate(fd, static_cast<off_t>(append.length)) != 0) {
      // Nothing more can be done on the way out.
    }
  }
}

}  // namespace zel

// File services on POSIX, answering with DOS error numbers.
#include "system/file_services.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "system/cp437.h"
#include "system/dos_error.h"

namespace zel {
namespace {

// Gives the rest of the program file access in DOS terms on top of POSIX calls: failures come back
// as DOS error numbers, time stamps in packed DOS form, and masks follow DOS habits. Functions
// returning DosError deliver their result through a reference parameter. OpenRegularFile is the
// base for opening and OpenRegularFileForReading puts a stream on it, while TrustedLinkTarget
// follows links by hand. The path helpers split text without touching the disk, and the searches
// for differently spelled names build on them. Relative paths depend on the process's current
// directory, which ChangeDirectory moves for everyone.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Compares ASCII letters without case; '?' takes exactly one character and '*' any number, also
// none. For "ABC.TXT" and "*.txt" the star first takes nothing, then grows over A, B and C until
// the dot fits.
bool MaskMatch(std::string_view name, std::string_view mask) {
  // Iterative glob with backtracking on the last '*'.
  std::size_t n = 0, m = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || LowerAscii(mask[m]) == LowerAscii(name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      // The star begins by matching nothing; `mark` remembers where its text starts.
      star = m++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star takes one more character and the rest of the mask is tried
      // again from there. Going back to the last star is enough, as an earlier one could gain
      // nothing by growing.
      m = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace

// stat follows links, so a dangling link counts as missing, while a device or pipe counts as an
// existing file.
bool FileExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// Judges by the permission bits for the effective user and opens nothing. A read-only file system
// or an access list is not considered here.
bool IsWritableFile(const std::string& path) {
  struct stat st {};
  if (path.empty() || stat(path.c_str(), &st) != 0) return false;
  const uid_t user = geteuid();
  // Root could write in spite of the bits, so a file with no write bit at all is reported as
  // read-only here to keep that mark meaningful.
  if (user == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  // The first class that fits decides alone, as in the kernel: an owner without the write bit is
  // refused even if the group has it.
  if (st.st_uid == user) return (st.st_mode & S_IWUSR) != 0;
  bool in_group = st.st_gid == getegid();
  if (!in_group) {
    // The first call only asks for the number of supplementary groups; a failure (-1) becomes an
    // empty list.
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    const int count = getgroups(static_cast<int>(groups.size()), groups.data());
    for (int i = 0; i < count && !in_group; ++i)
      in_group = groups[static_cast<std::size_t>(i)] == st.st_gid;
  }
  return (st.st_mode & (in_group ? S_IWGRP : S_IWOTH)) != 0;
}

bool IsRegularOrMissing(const std::string& path) {
  struct stat st {};
  // Whatever makes stat fail counts as missing, including a folder that may not be searched; the
  // later open reports the actual error.
  if (path.empty() || stat(path.c_str(), &st) != 0) return true;
  return S_ISREG(st.st_mode);
}

// On success the caller owns `fd` and must close it; on failure it is -1. With O_CREAT in `flags`,
// a missing file is created with 0666 less the process's file mask.
DosError OpenRegularFile(const std::string& path, int flags, int& fd) {
  fd = -1;
  if (path.empty()) return kFileNotFound;
  struct stat st {};
  // Looked at before opening too: opening a pipe waits for its writer, and truncating a
  // device is not ours to do.
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return kAccessDenied;
    if (!S_ISREG(st.st_mode)) return kNotRegularFile;
  }
  // O_NONBLOCK keeps the open from hanging should the name have become a pipe since the check
  // above.
  const int opened = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (opened < 0) return LastDosErrorForPath(path);
  // The name may have been changed in between: what was opened decides.
  if (fstat(opened, &st) != 0 || !S_ISREG(st.st_mode)) {
    const bool directory = S_ISDIR(st.st_mode);
    ::close(opened);
    return directory ? kAccessDenied : kNotRegularFile;
  }
  // The flag was wanted for the open alone, so the caller gets a descriptor with ordinary blocking
  // behaviour.
  fcntl(opened, F_SETFL, fcntl(opened, F_GETFL) & ~O_NONBLOCK);
  fd = opened;
  return kNoDosError;
}

// Repeats write until all bytes are out, since one call may take only a part. After a failure some
// of the bytes may already be written.
DosError WriteAllTo(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t size = bytes.size();
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {  // a pipe opened without waiting: wait for room now
      pollfd wanted{fd, POLLOUT, 0};
      // Waits at most a second and then simply tries the write again, whatever poll answered.
      poll(&wanted, 1, 1000);
      continue;
    }
    // A write that takes nothing without an error counts as a full disk; otherwise the loop would
    // never end.
    if (n <= 0) {
      const DosError code = n < 0 ? LastDosError() : kDiskFull;
      return code == kNoDosError ? kDiskFull : code;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return kNoDosError;
}

DosError OpenRegularFileForReading(const std::string& path, std::FILE*& file) {
  file = nullptr;
  int fd = -1;
  if (const DosError code = OpenRegularFile(path, O_RDONLY, fd); code != kNoDosError) return code;
  // From here the stream owns the descriptor, and fclose closes both.
  file = fdopen(fd, "rb");
  if (file == nullptr) {
    // The error is taken before close, which may change errno.
    const DosError code = LastDosError();
    ::close(fd);
    return code == kNoDosError ? kAccessDenied : code;
  }
  return kNoDosError;
}

namespace {

// A link another user could have planted: in a sticky directory that others may write, and
// owned neither by us nor by the directory's owner (the rule of the kernel's protected links).
bool IsPlantedLink(const std::string& link, const struct stat& link_status) {
  struct stat directory {};
  const std::string folder = DirectoryOf(link);
  // A folder that cannot be examined makes the link count as planted: in doubt it is not followed.
  if (stat(folder.empty() ? "." : folder.c_str(), &directory) != 0) return true;
  const bool shared = (directory.st_mode & S_ISVTX) != 0 && (directory.st_mode & S_IWOTH) != 0;
  return shared && link_status.st_uid != geteuid() && link_status.st_uid != directory.st_uid;
}

}  // namespace

// Follows links at the last part of the path only; links among the folders are left to the system.
// `target` is set only on success.
DosError TrustedLinkTarget(const std::string& path, std::string& target) {
  std::string current = path;
  for (int hop = 0; hop < 40; ++hop) {  // the system's own bound on a chain of links
    struct stat st {};
    // A missing name also ends the walk without an error, so a link to a file not yet there yields
    // the name to create.
    if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    if (IsPlantedLink(current, st)) return kAccessDenied;
    std::string next(4096, '\0');
    const ssize_t length = readlink(current.c_str(), next.data(), next.size() - 1);
    if (length <= 0) break;
    next.resize(static_cast<std::size_t>(length));
    // A relative link counts from the folder of the link itself: "/a/b/x" pointing to "../c" gives
    // "/a/b/../c".
    current = next.front() == '/' ? next : DirectoryOf(current) + next;
  }
  // After 40 hops this may still be a link, so a caller has to look at it again, as
  // FileReplacement::Open does.
  target = current;
  return kNoDosError;
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Device and inode together identify a file, so two spellings, a link and its target, or two hard
// links count as the same. A missing file equals nothing, not even itself.
bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return !a.empty() && !b.empty() && stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

DosError EraseFile(const std::string& path) {
  if (path.empty()) return kFileNotFound;
  // The check follows links but unlink does not: a link to a folder is refused, whereas a link to
  // a file is itself removed and its target stays.
  if (DirectoryExists(path)) return kAccessDenied;
  return unlink(path.c_str()) == 0 ? kNoDosError : LastDosErrorForPath(path);
}

DosError FileSize(const std::string& path, std::uint64_t& size) {
  struct stat st {};
  if (path.empty()) return kFileNotFound;
  if (stat(path.c_str(), &st) != 0) return LastDosErrorForPath(path);
  if (S_ISDIR(st.st_mode)) return kAccessDenied;
  size = static_cast<std::uint64_t>(st.st_size);
  return kNoDosError;
}

// Date in the high half, time in the low half, so stamps compare in time order as plain numbers.
// 2026-12-22 14:05:09 local time gives 0x5D96 and 0x70A4, together 0x5D9670A4; seconds are halved
// to fit five bits, so 9 is stored as 4.
std::uint32_t PackDosDateTime(std::int64_t unix_seconds) {
  std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm local{};
  localtime_r(&t, &local);
  int year = local.tm_year + 1900;
  if (year < 1980) return (1u << 5 | 1u) << 16;  // 1 January 1980, 00:00:00
  // Seven bits hold the year since 1980, so 127 is the most; a larger one would spill out of the
  // date half.
  if (year > 2107) year = 2107;
  std::uint32_t date =
      static_cast<std::uint32_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  std::uint32_t time =
      static_cast<std::uint32_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  return date << 16 | time;
}

DosError FileDateTime(const std::string& path, std::uint32_t& stamp) {
  struct stat st {};
  if (path.empty()) return kFileNotFound;
  if (stat(path.c_str(), &st) != 0) return LastDosErrorForPath(path);
  stamp = PackDosDateTime(static_cast<std::int64_t>(st.st_mtime));
  return kNoDosError;
}

// Keeps the trailing separator and takes '/' or '\\' as one, so that DirectoryOf plus FileNameOf
// gives the path back. A bare name gives "", meaning the current directory.
std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtensionOf(const std::string& path) {
  std::string name = FileNameOf(path);
  std::size_t dot = name.find_last_of('.');
  // A leading dot marks a hidden name, not an extension: ".profile" has none, "a.tar.gz" has
  // ".gz".
  if (dot == std::string::npos || dot == 0) return {};
  return name.substr(dot);
}

// `extension` brings its own dot. A name without an extension gets it appended; an empty one
// strips what is there.
std::string ChangeExtension(const std::string& path, std::string_view extension) {
  std::string ext = ExtensionOf(path);
  return path.substr(0, path.size() - ext.size()) + std::string(extension);
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (cp437::ToLower(static_cast<std::uint8_t>(a[i])) !=
        cp437::ToLower(static_cast<std::uint8_t>(b[i])))
      return false;
  return true;
}

// `directory` is joined to the name as it stands, so it must be empty or end in a separator.
// Returns "" when nothing fits.
std::string FindFileIgnoringCase(const std::string& directory, std::string_view name) {
  std::string dir = directory.empty() ? std::string("./") : directory;
  std::string exact = directory + std::string(name);
  // The exact spelling wins and saves reading the folder.
  if (FileExists(exact)) return exact;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return {};
  std::string found;
  while (dirent* entry = readdir(d)) {
    std::string_view entry_name = entry->d_name;
    if (!SameTextIgnoringCase(entry_name, name)) continue;
    std::string candidate = directory + std::string(entry_name);
    if (!FileExists(candidate)) continue;
    // Several spellings may exist; take the first in name order so the choice is stable.
    if (found.empty() || candidate < found) found = candidate;
  }
  closedir(d);
  return found;
}

// For "data/Info.DAT" and ".idx" this looks in "data/" for "Info.idx" in any mix of case, such as
// "INFO.IDX".
std::string FindCompanionFile(const std::string& path, std::string_view extension) {
  std::string name = FileNameOf(path);
  std::string ext = ExtensionOf(path);
  std::string base = name.substr(0, name.size() - ext.size());
  return FindFileIgnoringCase(DirectoryOf(path), base + std::string(extension));
}

bool MatchesMask(std::string_view name, std::string_view mask) {
  if (mask.empty() || mask == "*" || mask == "*.*") return true;
  if (MaskMatch(name, mask)) return true;
  // DOS: "NAME.*" and "*." also match names without an extension.
  if (name.find('.') != std::string_view::npos) return false;
  // "readme.*" is tried again as "readme" and so finds "README". Names with a dot have already
  // been turned away above.
  if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*")
    return MaskMatch(name, mask.substr(0, mask.size() - 2));
  if (mask.back() == '.') return MaskMatch(name, mask.substr(0, mask.size() - 1));
  return false;
}

DosError ReadDirectory(const std::string& directory, std::vector<DirectoryEntry>& entries) {
  entries.clear();
  std::string dir = directory.empty() ? std::string("./") : directory;
  if (dir.back() != '/') dir += '/';
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) {
    // opendir reports a missing folder like a missing file; DOS has a number of its own for a
    // path.
    DosError code = LastDosError();
    return code == kFileNotFound ? kPathNotFound : code;
  }
  while (dirent* entry = readdir(d)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    // One unreadable entry is left out rather than failing the whole listing.
    if (stat((dir + name).c_str(), &st) != 0) continue;  // a dangling link
    DirectoryEntry e;
    e.name = name;
    e.is_directory = S_ISDIR(st.st_mode);
    e.size = static_cast<std::uint64_t>(st.st_size);
    e.stamp = PackDosDateTime(static_cast<std::int64_t>(st.st_mtime));
    entries.push_back(std::move(e));
  }
  closedir(d);
  std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
    std::string la = cp437::ToLower(a.name), lb = cp437::ToLower(b.name);
    // Names that differ only in case are ordered by their bytes, so the listing does not depend on
    // the order readdir gives.
    return la != lb ? la < lb : a.name < b.name;
  });
  return kNoDosError;
}

DosError CurrentDirectory(std::string& directory) {
  std::string buffer(4096, '\0');
  if (getcwd(buffer.data(), buffer.size()) == nullptr) {
    directory.clear();
    return LastDosError();
  }
  // Assigning through c_str() cuts the buffer at the terminator. The slash added next lets a file
  // name be appended directly.
  directory = buffer.c_str();
  if (directory.empty() || directory.back() != '/') directory += '/';
  return kNoDosError;
}

DosError ChangeDirectory(const std::string& directory) {
  if (directory.empty()) return kPathNotFound;
  if (chdir(directory.c_str()) == 0) return kNoDosError;
  DosError code = LastDosError();
  return code == kFileNotFound ? kPathNotFound : code;
}

std::string ProgramPath() {
  std::string buffer(4096, '\0');
  ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return {};
  // readlink writes no terminator, so the returned length alone marks the end.
  buffer.resize(static_cast<std::size_t>(length));
  return buffer;
}

}  // namespace zel

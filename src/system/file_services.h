// File services of the DOS layer: existence, erasing, date and time stamps,
// directory listings, masks and case-blind companion files. Failures answer with the DOS
// error numbers (result_codes.h). Directories are written with a trailing "/".
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "system/result_codes.h"

namespace zel {

// A plain file (not a directory) exists at `path`.
bool FileExists(const std::string& path);
// True when the file's own permission bits let this process write it: the owner's, group's
// or others' bit, whichever applies; for root any write bit (root passes every access test,
// so asking the system would let it write over a file made read-only).
bool IsWritableFile(const std::string& path);
// A path that is missing or names a regular file (not a directory, device, pipe or socket),
// following links. Reading a pipe or a device never ends.
bool IsRegularOrMissing(const std::string& path);
// Opens `path` with the open(2) `flags` (O_CLOEXEC is added) only when it is a regular file:
// a directory gives kAccessDenied, a device, pipe or socket kNotRegularFile, without waiting
// for a pipe's other end. `fd` is the open descriptor on kNoDosError.
DosError OpenRegularFile(const std::string& path, int flags, int& fd);
// Writes all of `bytes` to `fd`, through interruptions and short writes; a pipe opened without
// waiting is waited for. A write that takes nothing is a full disk.
DosError WriteAllTo(int fd, std::string_view bytes);
// The same for fopen's "rb".
DosError OpenRegularFileForReading(const std::string& path, std::FILE*& file);
// The path a chain of symbolic links ends at, whether or not that exists; `path` itself
// when it is no link. Writing there writes through the links. A link in a shared directory
// (sticky and writable by others) is followed only when it belongs to this process's user or
// to the directory's owner: another user's link there could send a save anywhere, so it gives
// kAccessDenied.
DosError TrustedLinkTarget(const std::string& path, std::string& target);
bool DirectoryExists(const std::string& path);
// Both paths name one existing file (links followed, hard links too).
bool IsSameFile(const std::string& a, const std::string& b);
DosError EraseFile(const std::string& path);
// Size in bytes.
DosError FileSize(const std::string& path, std::uint64_t& size);

// The packed DOS date and time (date in the high 16 bits: (year-1980)<<9 | month<<5 | day;
// time in the low 16 bits: hour<<11 | minute<<5 | second/2) of the file's modification time,
// in local time.
DosError FileDateTime(const std::string& path, std::uint32_t& stamp);
std::uint32_t PackDosDateTime(std::int64_t unix_seconds);  // local time; years before 1980 -> 1980

// Splitting paths: the directory part includes its trailing "/" (empty when none).
std::string DirectoryOf(const std::string& path);
std::string FileNameOf(const std::string& path);
std::string ExtensionOf(const std::string& path);  // with its dot, as written; "" when none
std::string ChangeExtension(const std::string& path, std::string_view extension);
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

// The file in the same directory as `path` whose name is `path`'s name with `extension`
// (e.g. ".ZVN"), matched without regard to case; the path as it exists, or "" when none.
std::string FindCompanionFile(const std::string& path, std::string_view extension);
// The file `name` in `directory`, matched without regard to case; "" when none.
std::string FindFileIgnoringCase(const std::string& directory, std::string_view name);

// DOS wildcard mask ("*.ZDM", "A?C.*"), case-blind; "*.*" and "*" match every name.
bool MatchesMask(std::string_view name, std::string_view mask);

struct DirectoryEntry {
  std::string name;
  bool is_directory = false;
  std::uint64_t size = 0;
  std::uint32_t stamp = 0;  // packed DOS date and time
};
// The entries of `directory` ("." and ".." left out), sorted by name (case-blind).
DosError ReadDirectory(const std::string& directory, std::vector<DirectoryEntry>& entries);

// The working directory, with a trailing "/".
DosError CurrentDirectory(std::string& directory);
DosError ChangeDirectory(const std::string& directory);
// The full path of the running program ("" when the system cannot tell).
std::string ProgramPath();

}  // namespace zel

// Spill files in a scratch directory of their own.
#include "minimize/spill_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "system/dos_error.h"
#include "system/scratch_cleanup.h"

namespace zel {

// Keeps groups of terms on disk in a directory made for one run. Create has to succeed before
// groups are written or read, because their paths start with directory_. WriteGroup tracks the
// highest group number, which Remove uses to delete the files. Since destruction also calls
// Remove, a search that returns early still cleans up.
SpillFiles::~SpillFiles() { Remove(); }

std::string SpillFiles::FileName(int group) { return "zeldmp" + std::to_string(group) + ".zzz"; }

ResultCode SpillFiles::Create(const std::string& parent) {
  // An earlier directory goes first, since its path is about to be overwritten.
  Remove();
  std::string base = parent;
  if (base.empty()) {
    std::error_code error;
    base = std::filesystem::temp_directory_path(error).string();
    // The fallback also keeps base non-empty, which back() below requires.
    if (error) base = ".";
  }
  if (base.back() != '/') base += '/';
  std::string pattern = base + "zelqm-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern then holds the real name; on failure directory_
  // stays empty.
  if (mkdtemp(pattern.data()) == nullptr) return DosErrorFromErrno(errno);
  directory_ = pattern + '/';
  // A signal that ends the program removes it too.
  RegisterScratchDirectory(directory_);
  return kOk;
}

ResultCode SpillFiles::WriteGroup(int group, const std::vector<WorkingTerm>& terms) {
  if (group > highest_group_) highest_group_ = group;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(terms.size() * kWorkingTermRecordSize);
  for (const WorkingTerm& term : terms) {
    const WorkingTermRecord record = EncodeWorkingTerm(term);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  std::FILE* file = std::fopen(PathOf(group).c_str(), "wb");
  if (file == nullptr) return DosErrorFromErrno(errno);
  // Cleared so that a short write that sets no errno is reported as ENOSPC, not as some older
  // error.
  errno = 0;
  // An empty group still leaves an empty file, so reading it back succeeds with no terms.
  const bool written =
      bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  int error = errno;
  // Closing flushes buffered bytes, so a full disk may show up only here.
  const bool closed = std::fclose(file) == 0;
  if (!closed && error == 0) error = errno;
  if (!written || !closed) return DosErrorFromErrno(error == 0 ? ENOSPC : error);
  return kOk;
}

ResultCode SpillFiles::ReadBytes(int group, std::vector<std::uint8_t>& bytes) {
  std::FILE* file = std::fopen(PathOf(group).c_str(), "rb");
  if (file == nullptr) return DosErrorFromErrno(errno);
  bytes.clear();
  std::uint8_t buffer[16384];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  // fread returns 0 both at the end and on error; errno is saved before fclose can change it.
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  std::fclose(file);
  if (failed) return DosErrorFromErrno(error == 0 ? EIO : error);
  return kOk;
}

void SpillFiles::Remove() {
  // Makes a second call, such as the destructor's after an explicit Remove, do nothing.
  if (directory_.empty()) return;
  for (int group = 0; group <= highest_group_; ++group) std::remove(PathOf(group).c_str());
  // Anything else that came to be in there is ours too.
  std::error_code error;
  std::filesystem::remove_all(directory_, error);
  UnregisterScratchDirectory(directory_);
  directory_.clear();
  highest_group_ = -1;
}

}  // namespace zel

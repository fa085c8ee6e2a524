// The one safe way a file is replaced: the new contents are written beside the target under
// an unpredictable name created exclusively (never through a link), synced to the disk, and
// renamed over the target only when complete; the folder is synced after the rename, so a
// power cut leaves the old file or the new one. The new file keeps the old one's permission
// bits, owner and group. On any failure, and when the object ends uncommitted, the temporary
// is removed; while it exists it is registered for removal on a fatal signal. Several files
// can be put in place together (a data pair): a crash in between leaves a commit marker that
// the next CompleteInterruptedCommit finishes, so either all old files stand or all new ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "system/dos_error.h"

namespace zel {

class FileReplacement {
 public:
  FileReplacement() = default;
  ~FileReplacement();  // an uncommitted replacement is discarded
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Starts replacing `path` (a missing file is created). Links at `path` are written through
  // when they may be trusted (TrustedLinkTarget); a directory gives kAccessDenied, a device,
  // pipe or socket kNotRegularFile.
  DosError Open(const std::string& path);
  // Buffered; after the first failure every call gives it again.
  DosError Write(std::string_view bytes);
  // Writes what is buffered and syncs the data to the disk; then only PutInPlace or Discard.
  DosError Finish();
  // Renames the finished file over the target and syncs the folder.
  DosError PutInPlace();
  // Finish and PutInPlace.
  DosError Commit();
  // Gives up: the target stays as it was, the temporary goes.
  void Discard();

  bool IsOpen() const { return fd_ >= 0 || finished_; }
  DosError Error() const { return error_; }
  // The file replaced (links followed) and the temporary written meanwhile.
  const std::string& Target() const { return target_; }
  const std::string& TemporaryPath() const { return temporary_; }
  bool TargetExisted() const { return target_existed_; }

 private:
  friend DosError CommitTogether(const std::vector<FileReplacement*>& files,
                                 const std::string& marker_path);
  DosError Fail(DosError code);
  DosError Flush();
  void Forget();

  int fd_ = -1;
  bool finished_ = false;
  bool target_existed_ = false;
  std::string target_;
  std::string temporary_;
  std::string buffer_;
  DosError error_ = kNoDosError;
};

// Where CommitTogether keeps its marker for a group whose first file is `path`: a hidden
// name beside it.
std::string CommitMarkerPath(const std::string& path);

// Puts the opened replacements in place together; the marker lists them while they are
// renamed, with a second name of each old file for going back. A failure puts the old files
// back and removes the new ones.
DosError CommitTogether(const std::vector<FileReplacement*>& files, const std::string& marker_path);

// Finishes the commit a crash interrupted, when `marker_path` is there: the new files are
// put in place (or, when one cannot be, the old ones back). kNoDosError when there was
// nothing to do. A marker that is not this user's own file is not followed, and one whose
// writer is still running is left to it.
DosError CompleteInterruptedCommit(const std::string& marker_path);

// For tests, like the memory budget: the `nth` step of a kind (counted from 1 over every
// replacement from now on) fails with `error`, or, with kStopProcess, the process is killed
// there (SIGKILL) as a power cut would stop it.
enum class ReplaceStep { kWrite, kSync, kRename };
inline constexpr DosError kStopProcess = static_cast<DosError>(0xFFFF);
void SetReplaceFault(ReplaceStep step, int nth, DosError error);
void ClearReplaceFaults();
class ScopedReplaceFault {
 public:
  ScopedReplaceFault(ReplaceStep step, int nth, DosError error) {
    SetReplaceFault(step, nth, error);
  }
  ~ScopedReplaceFault() { ClearReplaceFaults(); }
  ScopedReplaceFault(const ScopedReplaceFault&) = delete;
  ScopedReplaceFault& operator=(const ScopedReplaceFault&) = delete;
};

}  // namespace zel

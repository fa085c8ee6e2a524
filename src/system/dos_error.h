// DOS error numbers: what the file services and the printer answer, and the mapping from the
// system's errors.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// A DOS error number (0: none). A type of its own, so that a file service cannot answer one
// of the program's codes; it passes unchanged into the result codes of the operations that
// report it (the screens show those numbers).
enum DosError : std::uint16_t {
  kNoDosError = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kDiskReadError = 100,
  kDiskFull = 101,
  kFileNotOpen = 103,
  kWriteProtected = 150,
  kDriveNotReady = 152,
  kPrinterOutOfPaper = 159,
  kPrinterNotReady = 198,  // the program's own: the printer could not be started
  kOutputStopped = 303,    // the program's own: the user stopped the printing (Esc)
  kNotRegularFile = 309,   // the program's own: a device, pipe or socket where a file was wanted
};

// ENOENT 2, ENOTDIR 3, EACCES/EISDIR/EPERM 5, ENOSPC/EFBIG/EDQUOT 101, EROFS 150,
// EIO 152 (not ready), EMFILE/ENFILE 4, ENAMETOOLONG 3, EINVAL 5, others 5 (access denied).
DosError DosErrorFromErrno(int error);
// The same for the current errno.
DosError LastDosError();
// For a failure on `path`: a missing file whose directory is missing too is "path not
// found" (3), as DOS tells them apart and the system does not.
DosError DosErrorForPath(int error, const std::string& path);
DosError LastDosErrorForPath(const std::string& path);

}  // namespace zel

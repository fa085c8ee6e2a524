// errno -> DOS error numbers.
#include "system/dos_error.h"

#include <sys/stat.h>

#include <cerrno>

namespace zel {

DosError DosErrorFromErrno(int error) {
  switch (error) {
    case 0:
      return kNoDosError;
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return kDiskFull;
    case EROFS:
      return kWriteProtected;
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return kDriveNotReady;
    default:  // EACCES, EISDIR, EPERM, EBUSY, EINVAL, ...
      return kAccessDenied;
  }
}

// errno has to be read right after the failing call, since later calls may overwrite it.
DosError LastDosError() { return DosErrorFromErrno(errno); }

DosError DosErrorForPath(int error, const std::string& path) {
  DosError code = DosErrorFromErrno(error);
  if (code != kFileNotFound) return code;
  std::size_t slash = path.find_last_of('/');
  // With no slash, or only a leading one, the parent is the working directory or the root, so
  // "file not found" stands.
  if (slash == std::string::npos || slash == 0) return code;
  struct stat st {};
  std::string directory = path.substr(0, slash);
  // For "a/b/c.txt" this looks at "a/b": if that is missing or no directory, the answer changes
  // from 2 to 3.
  if (stat(directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kPathNotFound;
  return code;
}

// errno is copied into the argument before the stat in DosErrorForPath can change it.
DosError LastDosErrorForPath(const std::string& path) { return DosErrorForPath(errno, path); }

}  // namespace zel

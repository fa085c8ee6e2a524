// The DOS error number for a system error (errno), as the program reports file failures.
#pragma once

#include <string>

#include "system/result_codes.h"

namespace zel {

// ENOENT 2, ENOTDIR 3, EACCES/EISDIR/EPERM 5, ENOSPC/EFBIG/EDQUOT 101, EROFS 150,
// EIO 152 (not ready), EMFILE/ENFILE 4, ENAMETOOLONG 3, EINVAL 5, others 5 (access denied).
ResultCode DosErrorFromErrno(int error);
// The same for the current errno.
ResultCode LastDosError();
// For a failure on `path`: a missing file whose directory is missing too is "path not
// found" (3), as DOS tells them apart and the system does not.
ResultCode DosErrorForPath(int error, const std::string& path);
ResultCode LastDosErrorForPath(const std::string& path);

}  // namespace zel

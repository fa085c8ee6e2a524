// The heap reserve that readers, minimization and editors keep before they stop with 301.
#pragma once

#include <cstddef>

#include "system/result_codes.h"

namespace zel {

inline constexpr std::size_t kHeapReserve = 32768;

// kOk while `bytes` more can be taken and kHeapReserve bytes still stay free, else
// kOutOfMemory. Cheap enough per case.
ResultCode CheckHeapReserve(std::size_t bytes = 0);

}  // namespace zel

// The heap reserve that readers, minimization and editors keep before they stop with 301.
#pragma once

#include <cstddef>

#include "system/result_codes.h"

namespace zel {

inline constexpr std::size_t kHeapReserve = 32768;

// kOk while more than kHeapReserve bytes are free, else kOutOfMemory. Cheap enough per case.
ResultCode CheckHeapReserve();

}  // namespace zel

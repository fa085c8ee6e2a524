// The heap reserve check, on the system's free-memory query.
#include "data/memory_guard.h"

#include "system/memory.h"

namespace zel {

static_assert(kHeapReserve == kMemoryReserve);

ResultCode CheckHeapReserve(std::size_t bytes) { return HasMemoryFor(bytes) ? kOk : kOutOfMemory; }

}  // namespace zel

// The heap reserve check.
#include "data/memory_guard.h"

namespace zel {

// TODO(model): ask the system layer's free-memory query once it is there.
ResultCode CheckHeapReserve() { return kOk; }

}  // namespace zel

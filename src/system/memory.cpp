// Free memory: the system's available figure, read at most every 100 ms, or a test budget.
#include "system/memory.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace zel {
namespace {

// The one process-wide record of this service, like the heap it describes.
struct MemoryState {
  bool budget_set = false;
  std::size_t budget = 0;
  std::size_t cached_free = 0;
  std::int64_t cached_at_ms = -1000000;
};
MemoryState& State() {
  static MemoryState state;
  return state;
}

std::int64_t CoarseMilliseconds() {
  timespec ts{};
#ifdef CLOCK_MONOTONIC_COARSE
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
#else
  clock_gettime(CLOCK_MONOTONIC, &ts);
#endif
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

std::size_t ReadSystemFree() {
  std::size_t available = 0;
  if (std::FILE* f = std::fopen("/proc/meminfo", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      unsigned long long kb = 0;
      if (std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
        available = static_cast<std::size_t>(kb) * 1024;
        break;
      }
    }
    std::fclose(f);
  }
  if (available == 0) available = static_cast<std::size_t>(1) << 30;  // cannot tell: plenty
  // An address-space limit of the process can be tighter than the machine's memory.
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    std::size_t cap = static_cast<std::size_t>(limit.rlim_cur);
    if (cap < available) available = cap;
  }
  return available;
}

}  // namespace

std::size_t FreeMemory() {
  MemoryState& s = State();
  if (s.budget_set) return s.budget;
  std::int64_t now = CoarseMilliseconds();
  if (now - s.cached_at_ms >= 100) {
    s.cached_free = ReadSystemFree();
    s.cached_at_ms = now;
  }
  return s.cached_free;
}

bool HasMemoryFor(std::size_t bytes) {
  std::size_t free_now = FreeMemory();
  if (free_now < kMemoryReserve || free_now - kMemoryReserve < bytes) return false;
  MemoryState& s = State();
  // Until the next reading, count what was promised as gone.
  if (s.budget_set)
    s.budget -= bytes;
  else
    s.cached_free -= bytes;
  return true;
}

void SetMemoryBudget(std::size_t bytes) {
  State().budget_set = true;
  State().budget = bytes;
}

void ClearMemoryBudget() {
  State().budget_set = false;
  State().cached_at_ms = -1000000;
}

}  // namespace zel

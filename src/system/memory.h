// Free memory with the program's 32768-byte reserve. Whatever reads data or builds terms asks
// HasMemoryFor before it allocates and stops with kOutOfMemory (301) when it says no.
// The real figure comes from the system and is re-read at most every 100 ms, so the query is
// cheap enough per case. Tests set a budget instead: the free figure then starts at the budget
// and every HasMemoryFor that says yes takes its bytes from it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zel {

inline constexpr std::size_t kMemoryReserve = 32768;

// Bytes free now (the budget left when a test limit is set).
std::size_t FreeMemory();
// True when `bytes` can be allocated and the reserve still stays free.
bool HasMemoryFor(std::size_t bytes);

// For tests: a budget of free bytes; the guard restores the real figure when it ends.
void SetMemoryBudget(std::size_t bytes);
void ClearMemoryBudget();
class ScopedMemoryBudget {
 public:
  explicit ScopedMemoryBudget(std::size_t bytes) { SetMemoryBudget(bytes); }
  ~ScopedMemoryBudget() { ClearMemoryBudget(); }
  ScopedMemoryBudget(const ScopedMemoryBudget&) = delete;
  ScopedMemoryBudget& operator=(const ScopedMemoryBudget&) = delete;
};

}  // namespace zel

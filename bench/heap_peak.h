// The program's heap in use and its peak, by replacing the global operator new and delete.
// Include in one benchmark program only: it defines the replacements.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace heap_peak {

inline std::atomic<std::size_t> in_use{0};
inline std::atomic<std::size_t> peak{0};

// The peak from now on starts at what is in use now.
inline void ResetPeak() { peak.store(in_use.load()); }
inline double PeakMiB() { return static_cast<double>(peak.load()) / (1024.0 * 1024.0); }

}  // namespace heap_peak

void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  const std::size_t now = heap_peak::in_use += malloc_usable_size(p);
  std::size_t seen = heap_peak::peak.load();
  while (now > seen && !heap_peak::peak.compare_exchange_weak(seen, now)) {
  }
  return p;
}
// The replacement hands malloc's memory back to free, which the compiler cannot see is a pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  heap_peak::in_use -= malloc_usable_size(p);
  std::free(p);
}
#pragma GCC diagnostic pop
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

// Free memory: the least of the machine's available memory, what an address-space limit
// leaves beside what the process takes, and what a container's memory group still allows;
// read at most every 100 ms, or a test budget.
#include "system/memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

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

// The first number in a small file of /proc or /sys; false when it cannot be read or says
// "max".
bool ReadNumber(const std::string& path, unsigned long long& value) {
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (f == nullptr) return false;
  const bool ok = std::fscanf(f, "%llu", &value) == 1;
  std::fclose(f);
  return ok;
}

std::size_t MachineAvailable() {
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
  return available;
}

// The address space the process already takes: an address-space limit counts all of it.
std::size_t AddressSpaceInUse() {
  unsigned long long pages = 0;
  if (!ReadNumber("/proc/self/statm", pages)) return 0;
  return static_cast<std::size_t>(pages) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The directory of the process's memory control group (version 2), or of version 1's memory
// controller; "" when there is none.
std::string ControlGroupDirectory(bool& version2) {
  version2 = false;
  std::FILE* f = std::fopen("/proc/self/cgroup", "r");
  if (f == nullptr) return {};
  char line[1024];
  std::string v1, v2;
  while (std::fgets(line, sizeof line, f)) {
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text.rfind("0::", 0) == 0) v2 = text.substr(3);
    const std::size_t colon = text.find(':');
    const std::size_t second = colon == std::string::npos ? colon : text.find(':', colon + 1);
    if (second != std::string::npos) {
      const std::string controllers = text.substr(colon + 1, second - colon - 1);
      if ((',' + controllers + ',').find(",memory,") != std::string::npos) {
        v1 = text.substr(second + 1);
      }
    }
  }
  std::fclose(f);
  if (!v2.empty()) {
    version2 = true;
    // Inside a container the group's own path is often not visible: its root is.
    const std::string own = "/sys/fs/cgroup" + (v2 == "/" ? std::string() : v2);
    if (access((own + "/memory.max").c_str(), R_OK) == 0) return own;
    if (access("/sys/fs/cgroup/memory.max", R_OK) == 0) return "/sys/fs/cgroup";
    version2 = false;
  }
  if (!v1.empty()) {
    const std::string own = "/sys/fs/cgroup/memory" + (v1 == "/" ? std::string() : v1);
    if (access((own + "/memory.limit_in_bytes").c_str(), R_OK) == 0) return own;
    if (access("/sys/fs/cgroup/memory/memory.limit_in_bytes", R_OK) == 0) {
      return "/sys/fs/cgroup/memory";
    }
  }
  return {};
}

// What the memory control group of a container still allows; false when it sets no limit.
bool ControlGroupRoom(std::size_t& room) {
  static bool looked = false;
  static bool version2 = false;
  static std::string directory;
  if (!looked) {
    looked = true;
    directory = ControlGroupDirectory(version2);
  }
  if (directory.empty()) return false;
  unsigned long long limit = 0, used = 0;
  const bool known = version2 ? ReadNumber(directory + "/memory.max", limit) &&
                                    ReadNumber(directory + "/memory.current", used)
                              : ReadNumber(directory + "/memory.limit_in_bytes", limit) &&
                                    ReadNumber(directory + "/memory.usage_in_bytes", used);
  if (!known || limit >= (1ULL << 60)) return false;  // "max", or version 1's "no limit"
  room = used >= limit ? 0 : static_cast<std::size_t>(limit - used);
  return true;
}

std::size_t ReadSystemFree() {
  std::size_t available = MachineAvailable();
  // An address-space limit (ulimit -v) counts what the process already takes.
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    const std::size_t cap = static_cast<std::size_t>(limit.rlim_cur);
    const std::size_t in_use = AddressSpaceInUse();
    available = std::min(available, in_use >= cap ? 0 : cap - in_use);
  }
  std::size_t room = 0;
  if (ControlGroupRoom(room)) available = std::min(available, room);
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

// Quine-McCluskey: every prime implicant of the configurations to minimize, don't cares taken
// into the combination. When more than 256 starting terms would need more memory than is free,
// the groups live in spill files between their uses.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "minimize/prime_implicant_progress.h"
#include "system/result_codes.h"

namespace zel {

// More starting terms than this put the search in spill mode when memory is short.
inline constexpr std::size_t kSpillThreshold = 256;

struct PrimeImplicant {
  std::uint16_t ones = 0;
  std::uint16_t zeros = 0;
  std::uint8_t literals = 0;

  friend bool operator==(const PrimeImplicant&, const PrimeImplicant&) = default;
};

struct PrimeImplicantRequest {
  int variables = 0;                      // n, at most 12
  std::span<const std::uint8_t> outputs;  // 2^n output codes by configuration number
  std::uint8_t minimize_mask = 0;
  std::uint8_t dont_care_mask = 0;
  // Where the spill mode's scratch directory is made; the system's temporary directory when
  // empty.
  std::string scratch_parent;
};

struct PrimeImplicantStats {
  bool spilled = false;
  int iterations = 0;
  std::uint32_t starting_terms = 0;
  std::uint64_t combined_terms = 0;  // new terms made over all iterations (duplicates not counted)
};

// Appends the primes to `primes` in the order they are found: by iteration, then by group
// (fewest 1 literals first), then in the group's order of first generation. Returns 0, 303
// (cancelled; primes found so far stay), 301 (heap reserve), or the DOS error of a failed spill
// file. Spill files are gone when it returns, whatever the result.
ResultCode FindPrimeImplicants(const PrimeImplicantRequest& request,
                               PrimeImplicantProgress& progress,
                               std::vector<PrimeImplicant>& primes,
                               PrimeImplicantStats* stats = nullptr);

}  // namespace zel

// Akers' fast minimization: grows the configurations to be covered into prime implicants
// against the configurations that must not be covered, breaking ties at random.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "system/result_codes.h"

namespace zel {

class AkersProgress;

// What the method reads of a function: n, its output code array and the three masks.
struct AkersInput {
  int variable_count = 0;                      // 1 to 16
  std::span<const std::uint8_t> output_codes;  // one code per configuration number, 2^n
  std::uint8_t minimize_mask = 0;
  std::uint8_t dont_care_mask = 0;
  std::uint8_t excluded_mask = 0;
};

// A finished term: bit i - 1 of ones (zeros) set where variable i is 1 (0).
struct AkersImplicant {
  std::uint16_t ones = 0;
  std::uint16_t zeros = 0;
  bool operator==(const AkersImplicant&) const = default;
};

struct AkersOptions {
  // Seed of the tie-breaking generator; empty means a seed from the clock.
  std::optional<std::uint64_t> seed;
  // Progress window and cancel poll; none runs silently and cannot be cancelled.
  AkersProgress* progress = nullptr;
  // The window is redrawn and the keyboard polled at most this often.
  std::chrono::milliseconds poll_interval{50};
};

// Runs the method. Before each term it allocates it asks the memory reserve (HasMemoryFor)
// and stops with 301 when that says no. On 0 `solution` holds the solution's terms in the order
// they were finished (terms covering only don't cares dropped when don't cares were used); on 301,
// 303 or 305 (n outside 1 to 16) it is left empty. A configuration whose code meets both the
// minimize or don't-care mask and the excluded mask counts as one to cover.
ResultCode RunAkers(const AkersInput& input, const AkersOptions& options,
                    std::vector<AkersImplicant>& solution);

}  // namespace zel

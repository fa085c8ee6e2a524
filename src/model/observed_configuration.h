// One distinct configuration met in the data, with its case counts and CaseIDs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/case_id_chain.h"
#include "model/term_masks.h"

namespace zel {

// Observed-output bits of the cases of a configuration (same bits as the output codes).
inline constexpr std::uint8_t kSeenZero = 1;
inline constexpr std::uint8_t kSeenOne = 2;
inline constexpr std::uint8_t kSeenDontCare = 4;

struct ObservedConfiguration {
  // The n characters of the configuration; finishing the list appends the output character.
  std::string text;
  std::string recode_map;  // set and read only by the truth table editor ("01-")
  // In order of arrival while reading; in class order (0, 1, other) once the list is finished.
  CaseIdChain case_ids;
  Mask dash_mask = 0;
  Mask ones_or_dash_mask = 0;  // (2^n - 1) without the zeros
  Mask ones_mask = 0;
  Mask zeros_mask = 0;
  // Per output 0, 1, don't care. Counts are 32-bit so that large files count right.
  std::array<std::uint32_t, 3> count{};
  std::uint32_t total = 0;
  std::array<std::uint16_t, 3> percent{};  // whole per cent of total, set when reading ends
  std::uint8_t observed = 0;               // kSeenZero | kSeenOne | kSeenDontCare
};

// Appends an entry (made by MakeCaseIdEntry) to the configuration's CaseIDs.
inline void AddCaseIdEntry(ObservedConfiguration& configuration, std::string_view entry) {
  configuration.case_ids.AppendEntry(entry);
}

// The CaseIDs of a finished configuration, class 0 then 1 then other.
inline const CaseIdChain& MergedCaseIds(const ObservedConfiguration& configuration) {
  return configuration.case_ids;
}

}  // namespace zel

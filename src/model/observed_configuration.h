// One distinct configuration met in the data, with its case counts and CaseIDs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/term_masks.h"

namespace zel {

// Observed-output bits of the cases of a configuration (same bits as the output codes).
inline constexpr std::uint8_t kSeenZero = 1;
inline constexpr std::uint8_t kSeenOne = 2;
inline constexpr std::uint8_t kSeenDontCare = 4;

// Dependent classes of the CaseID chains; the finished list keeps the merged chain in class 1.
inline constexpr int kCaseClassZero = 0;
inline constexpr int kCaseClassOne = 1;
inline constexpr int kCaseClassOther = 2;

// A CaseID entry is the CaseID cut or padded to 12 characters, "=" and the dependent code.
inline constexpr std::size_t kCaseIdEntryLength = 14;
inline constexpr int kCaseIdEntriesPerBlock = 4;
inline constexpr std::size_t kCaseIdBlockLength = 62;  // 14 + 3 * (2 + 14)

// Up to four CaseID entries of one configuration and dependent class, in reading order,
// separated by two blanks. Blocks of a chain follow each other in a vector (previous/next
// are the neighbours in it).
struct CaseIdBlock {
  std::string text;
};

using CaseIdChain = std::vector<CaseIdBlock>;

struct ObservedConfiguration {
  // The n characters of the configuration; finishing the list appends the output character.
  std::string text;
  std::uint8_t observed = 0;  // kSeenZero | kSeenOne | kSeenDontCare
  std::string recode_map;     // set and read only by the truth table editor ("01-")
  Mask dash_mask = 0;
  Mask ones_or_dash_mask = 0;  // (2^n - 1) without the zeros
  Mask ones_mask = 0;
  Mask zeros_mask = 0;
  // Per output 0, 1, don't care. Counts are 32-bit so that large files count right.
  std::array<std::uint32_t, 3> count{};
  std::array<std::uint16_t, 3> percent{};  // whole per cent of total, set when reading ends
  std::uint32_t total = 0;
  // CaseID chains of dependent class 0, 1 and other; after finishing, all of them merged
  // (0, then 1, then other) in case_ids[kCaseClassOne] and the other two empty.
  std::array<CaseIdChain, 3> case_ids;
  std::uint32_t block_count = 0;
};

// "ID          =1": the CaseID cut or padded with blanks to 12 characters, '=' and the code.
std::string MakeCaseIdEntry(std::string_view case_id, char dependent_code);

// 0 for dependent code '0', 1 for '1', 2 for anything else.
int DependentClass(char dependent_code);

// Appends an entry to the chain of `dependent_class`: into its last block while that holds
// fewer than four entries, else as a new block (block_count counts it).
void AddCaseIdEntry(ObservedConfiguration& configuration, int dependent_class,
                    std::string_view entry);

// The entries of a block in order, each "ID          =c" (14 characters).
std::vector<std::string_view> CaseIdEntries(const CaseIdBlock& block);

// The CaseID of an entry: its first 12 characters without trailing blanks.
std::string_view EntryCaseId(std::string_view entry);
// The dependent code of an entry (the character after "="), '.' when it has none.
char EntryDependentCode(std::string_view entry);

// The merged CaseID chain of a finished configuration (all classes, 0 then 1 then other).
inline const CaseIdChain& MergedCaseIds(const ObservedConfiguration& configuration) {
  return configuration.case_ids[kCaseClassOne];
}

}  // namespace zel

// CaseID entries and the chain that holds them.
#include "model/case_id_chain.h"

#include <algorithm>

#include "model/truth_table_limits.h"

namespace zel {

// The numeric order of the classes matters: SortedByClass compares these values to find entries
// out of place.
int DependentClass(char dependent_code) {
  if (dependent_code == '0') return kCaseClassZero;
  if (dependent_code == '1') return kCaseClassOne;
  return kCaseClassOther;
}

void CaseIdChain::Append(std::string_view case_id, char dependent_code) {
  // The text ends without the two blanks, so adding 2 puts each entry at a multiple of 16: after
  // one entry of 14 characters the next starts at 16 and the text grows to 30.
  const std::size_t at = text_.empty() ? 0 : text_.size() + 2;
  // The blanks filled in here serve both as the gap before the entry and as the padding of a short
  // CaseID.
  text_.resize(at + kCaseIdEntryLength, ' ');
  const std::size_t length = std::min(case_id.size(), kTruthTableCaseIdLength);
  char* entry = text_.data() + at;
  std::copy_n(case_id.data(), length, entry);
  entry[kTruthTableCaseIdLength] = '=';
  entry[kTruthTableCaseIdLength + 1] = dependent_code;
}

void CaseIdChain::AppendEntry(std::string_view entry) {
  const std::size_t at = text_.empty() ? 0 : text_.size() + 2;
  text_.resize(at + kCaseIdEntryLength, ' ');
  entry = entry.substr(0, kCaseIdEntryLength);
  std::copy(entry.begin(), entry.end(), text_.begin() + static_cast<std::ptrdiff_t>(at));
}

bool CaseIdChain::SortedByClass() const {
  const std::size_t count = EntryCount();
  for (std::size_t k = 1; k < count; ++k) {
    if (ClassOf(k) < ClassOf(k - 1)) return false;
  }
  return true;
}

void CaseIdChain::SortByClass() {
  if (SortedByClass()) return;
  const std::size_t count = EntryCount();
  std::string sorted;
  sorted.reserve(text_.size());
  // One pass per class keeps the order of arrival: codes 1, 0, -, 0 become 0, 0, 1, -.
  for (int cls : {kCaseClassZero, kCaseClassOne, kCaseClassOther}) {
    for (std::size_t k = 0; k < count; ++k) {
      if (ClassOf(k) != cls) continue;
      if (!sorted.empty()) sorted += "  ";
      sorted += Entry(k);
    }
  }
  // Entry gives views into text_, so the sorted copy is built apart and replaces it only now;
  // views taken earlier must not be used afterwards.
  text_ = std::move(sorted);
}

// `first` must be below EntryCount. The result is at least 1, so an iterator always advances; five
// entries of class 0 and one of class 1 give blocks of 4, 1 and 1.
std::size_t CaseIdChain::BlockEntries(std::size_t first) const {
  const std::size_t count = EntryCount();
  const int cls = ClassOf(first);
  std::size_t k = first + 1;
  while (k < count && k - first < kCaseIdEntriesPerBlock && ClassOf(k) == cls) ++k;
  return k - first;
}

CaseIdBlock CaseIdChain::BlockAt(std::size_t first) const {
  const std::size_t entries = BlockEntries(first);
  // The last entry has no gap after it: four entries give 64 - 2 = 62 characters.
  return {std::string_view(text_).substr(16 * first, 16 * entries - 2)};
}

std::size_t CaseIdChain::size() const {
  std::size_t blocks = 0;
  for (auto it = begin(); it != end(); ++it) ++blocks;
  return blocks;
}

// Walks from the first block, since block lengths vary; `block` must be below size().
CaseIdBlock CaseIdChain::operator[](std::size_t block) const {
  auto it = begin();
  for (std::size_t k = 0; k < block; ++k) ++it;
  return *it;
}

std::string MakeCaseIdEntry(std::string_view case_id, char dependent_code) {
  std::string entry(case_id.substr(0, kTruthTableCaseIdLength));
  entry.resize(kTruthTableCaseIdLength, ' ');
  entry += '=';
  entry += dependent_code;
  return entry;
}

std::vector<std::string_view> CaseIdEntries(const CaseIdBlock& block) {
  std::vector<std::string_view> entries;
  const std::string_view text = block.text;
  for (std::size_t at = 0; at + kCaseIdEntryLength <= text.size(); at += kCaseIdEntryLength + 2)
    entries.push_back(text.substr(at, kCaseIdEntryLength));
  return entries;
}

std::string_view EntryCaseId(std::string_view entry) {
  std::string_view id = entry.substr(0, std::min(entry.size(), kTruthTableCaseIdLength));
  while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
  return id;
}

char EntryDependentCode(std::string_view entry) {
  // The code is at index 13, so 14 characters are needed.
  return entry.size() > kTruthTableCaseIdLength + 1 ? entry[kTruthTableCaseIdLength + 1] : '.';
}

}  // namespace zel

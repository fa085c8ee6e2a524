// CaseID entries and blocks of an observed configuration.
#include "model/observed_configuration.h"

#include <algorithm>

#include "model/truth_table_limits.h"

namespace zel {

// Builds fixed-width CaseID entries, packs them into text blocks per dependent class and takes
// them apart again. Because each entry has the same length, positions alone locate entries, IDs
// and codes, with no search for separators. An entry's class picks the chain it is added to.
std::string MakeCaseIdEntry(std::string_view case_id, char dependent_code) {
  std::string entry(case_id.substr(0, kTruthTableCaseIdLength));
  entry.resize(kTruthTableCaseIdLength, ' ');
  entry += '=';
  entry += dependent_code;
  return entry;
}

int DependentClass(char dependent_code) {
  if (dependent_code == '0') return kCaseClassZero;
  if (dependent_code == '1') return kCaseClassOne;
  return kCaseClassOther;
}

void AddCaseIdEntry(ObservedConfiguration& configuration, int dependent_class,
                    std::string_view entry) {
  CaseIdChain& chain = configuration.case_ids[static_cast<std::size_t>(dependent_class)];
  // A full block holds exactly 62 characters; entries are always 14 long.
  if (chain.empty() || chain.back().text.size() + 2 + entry.size() > kCaseIdBlockLength) {
    // Three entries take 46 characters, so a fourth makes 46 + 2 + 14 = 62 and fits; a fifth would
    // need 78 and starts a block.
    chain.push_back(CaseIdBlock{std::string(entry)});
    chain.back().text.reserve(kCaseIdBlockLength);
    ++configuration.block_count;
    return;
  }
  chain.back().text += "  ";
  chain.back().text += entry;
}

std::vector<std::string_view> CaseIdEntries(const CaseIdBlock& block) {
  std::vector<std::string_view> entries;
  const std::string_view text = block.text;
  // Entries start at 0, 16, 32 and 48. The views point into the block's text and must not outlive
  // or survive a change to it.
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
  // The code is at index 13, after 12 ID characters and '='.
  return entry.size() > kTruthTableCaseIdLength + 1 ? entry[kTruthTableCaseIdLength + 1] : '.';
}

}  // namespace zel

// CaseID entries and blocks of an observed configuration.
#include "model/observed_configuration.h"

#include "model/truth_table_limits.h"

namespace zel {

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
    chain.push_back(CaseIdBlock{std::string(entry)});
    chain.back().text.reserve(kCaseIdBlockLength);
    ++configuration.block_count;
    return;
  }
  chain.back().text += "  ";
  chain.back().text += entry;
}

}  // namespace zel

// The CaseID key and the block test of the CaseID search.
#include "editors/case_id_search.h"

#include <algorithm>

#include "system/cp437.h"

namespace zel {
namespace {

bool SameIgnoringCase(char a, char b) {
  return cp437::ToUpper(static_cast<std::uint8_t>(a)) == static_cast<std::uint8_t>(b);
}

}  // namespace

CaseIdMatcher::CaseIdMatcher(std::string_view case_id, const CaseIdSearchSettings& settings)
    : key_(case_id.substr(0, kCaseIdFieldLength)),
      ignore_case_(settings.case_rule == CaseRule::kIgnore) {
  if (ignore_case_) key_ = cp437::ToUpper(key_);
  if (settings.match == MatchRule::kExact) key_.resize(kCaseIdFieldLength, ' ');
}

bool CaseIdMatcher::Matches(std::string_view block_text) const {
  if (key_.empty()) return false;
  if (!ignore_case_) return block_text.find(key_) != std::string_view::npos;
  // Upper-casing on the fly: no copy of every block searched.
  return std::search(block_text.begin(), block_text.end(), key_.begin(), key_.end(),
                     SameIgnoringCase) != block_text.end();
}

CaseIdChainBlocks ChainBlocksOf(const ObservedConfiguration& configuration) {
  CaseIdChainBlocks blocks;
  const CaseIdChain& chain = MergedCaseIds(configuration);
  blocks.reserve(chain.size());
  for (const CaseIdBlock& block : chain) blocks.push_back({block.text, false});
  return blocks;
}

}  // namespace zel

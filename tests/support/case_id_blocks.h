// The texts of a CaseID chain's blocks, in chain order, as the tests compare them.
#pragma once

#include <string>
#include <vector>

#include "model/case_id_chain.h"

namespace zel::testing_support {

inline std::vector<std::string> BlockTexts(const CaseIdChain& chain) {
  std::vector<std::string> texts;
  for (const CaseIdBlock& block : chain) texts.emplace_back(block.text);
  return texts;
}

}  // namespace zel::testing_support

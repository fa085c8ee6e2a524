// Walking the CaseID entries of a configuration's blocks.
#include "model/observed_configuration.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Stores five entries and reads them back through the walk over the blocks: order, ids and output
// codes must survive, an empty id included.
TEST(CaseIdEntries, BlocksAreReadBackEntryByEntryWithTheirIdsAndCodes) {
  ObservedConfiguration configuration;
  const char* ids[] = {"Smith", "", "A twelve cha", "Longer than twelve", "Fifth"};
  const char codes[] = {'0', '1', '-', '0', '1'};
  for (int k = 0; k < 5; ++k)
    AddCaseIdEntry(configuration, kCaseClassOne, MakeCaseIdEntry(ids[k], codes[k]));
  const CaseIdChain& chain = configuration.case_ids[kCaseClassOne];
  // Five entries need a second block, so the walk has to cross from one to the next.
  ASSERT_EQ(chain.size(), 2u);
  std::vector<std::string> seen;
  for (const CaseIdBlock& block : chain)
    for (std::string_view entry : CaseIdEntries(block))
      seen.push_back(std::string(EntryCaseId(entry)) + "|" + EntryDependentCode(entry));
  // An id is cut to twelve characters, and the blank left at the end of the fourth one by the cut
  // is not returned.
  EXPECT_EQ(seen, (std::vector<std::string>{"Smith|0", "|1", "A twelve cha|-", "Longer than|0",
                                            "Fifth|1"}));
}

TEST(CaseIdEntries, AnEmptyBlockHasNone) { EXPECT_TRUE(CaseIdEntries(CaseIdBlock{}).empty()); }

}  // namespace
}  // namespace zel

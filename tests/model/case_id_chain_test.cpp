// A configuration's CaseIDs: entries in arrival order, then in class order; blocks of up to four
// entries of one class; walking the entries of a block.
#include "model/case_id_chain.h"

#include <gtest/gtest.h>

#include "support/case_id_blocks.h"

namespace zel {
namespace {

using testing_support::BlockTexts;

TEST(CaseIdChain, BlocksAreReadBackEntryByEntryWithTheirIdsAndCodes) {
  CaseIdChain chain;
  const char* ids[] = {"Smith", "", "A twelve cha", "Longer than twelve", "Fifth"};
  const char codes[] = {'0', '1', '-', '0', '1'};
  for (int k = 0; k < 5; ++k) chain.Append(ids[k], codes[k]);
  ASSERT_EQ(chain.EntryCount(), 5u);
  EXPECT_FALSE(chain.SortedByClass());
  chain.SortByClass();
  ASSERT_EQ(chain.size(), 3u);
  std::vector<std::string> seen;
  for (const CaseIdBlock& block : chain)
    for (std::string_view entry : CaseIdEntries(block))
      seen.push_back(std::string(EntryCaseId(entry)) + "|" + EntryDependentCode(entry));
  EXPECT_EQ(seen, (std::vector<std::string>{"Smith|0", "Longer than|0", "|1", "Fifth|1",
                                            "A twelve cha|-"}));
}

TEST(CaseIdChain, ABlockEndsAfterFourEntriesOrWhereTheClassChanges) {
  CaseIdChain chain;
  EXPECT_TRUE(chain.empty());
  EXPECT_EQ(chain.size(), 0u);
  EXPECT_EQ(chain.begin(), chain.end());
  chain.Append("only", '1');
  EXPECT_EQ(BlockTexts(chain), std::vector<std::string>{"only        =1"});
  // Six of class 1 in arrival order, two of class 0 among them, one other.
  for (const char* id : {"b", "z1", "c", "d", "z2", "e", "f"})
    chain.Append(id, id[0] == 'z' ? '0' : '1');
  chain.Append("o", '.');
  chain.SortByClass();
  EXPECT_TRUE(chain.SortedByClass());
  EXPECT_EQ(BlockTexts(chain), (std::vector<std::string>{
                                   "z1          =0  z2          =0",
                                   "only        =1  b           =1  c           =1  d           =1",
                                   "e           =1  f           =1",
                                   "o           =.",
                               }));
  EXPECT_EQ(chain.size(), 4u);
  EXPECT_EQ(chain[1].text.size(), kCaseIdBlockLength);
  EXPECT_EQ(chain.back().text, "o           =.");
  // An entry made apart is the same as one appended in place.
  CaseIdChain made;
  made.AppendEntry(MakeCaseIdEntry("Longer than twelve", '2'));
  CaseIdChain appended;
  appended.Append("Longer than twelve", '2');
  EXPECT_EQ(BlockTexts(made), BlockTexts(appended));
}

TEST(CaseIdEntries, AnEmptyBlockHasNone) { EXPECT_TRUE(CaseIdEntries(CaseIdBlock{}).empty()); }

}  // namespace
}  // namespace zel

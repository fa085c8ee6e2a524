// The CaseID search: the key rules of Case and Match, the walk in either direction without
// wrapping around, and header blocks that are never searched.
#include "editors/case_id_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/observed_configuration.h"

namespace zel {
namespace {

// A block of entries as reading builds them.
std::string Block(const std::vector<std::string>& ids, char code = '1') {
  // Two blanks separate the entries, with none before the first or after the last, and every entry
  // of a block carries the same dependent code.
  std::string text;
  for (const std::string& id : ids) {
    if (!text.empty()) text += "  ";
    text += MakeCaseIdEntry(id, code);
  }
  return text;
}

// Each table row builds one matcher and runs it over one block, so a row checks the key comparison
// alone and no walking from line to line. The direction has to be given in the settings but no
// expectation here turns on it.
TEST(CaseIdMatcherTest, CaseAndMatchRules) {
  struct Case {
    const char* key;
    CaseRule case_rule;
    MatchRule match;
    std::vector<std::string> ids;
    bool found;
  };
  // An exact key is filled with blanks to twelve characters before it is compared. That is why
  // "12" misses "123", where a "3" stands in place of the first blank, and also misses "512". A
  // partial key has no filling and may begin anywhere, so it finds both.
  const std::vector<Case> cases = {
      {"ab", CaseRule::kIgnore, MatchRule::kExact, {"AB"}, true},
      {"ab", CaseRule::kSensitive, MatchRule::kExact, {"AB"}, false},
      {"AB", CaseRule::kSensitive, MatchRule::kExact, {"AB"}, true},
      {"12", CaseRule::kIgnore, MatchRule::kExact, {"12"}, true},
      {"12", CaseRule::kIgnore, MatchRule::kExact, {"123"}, false},
      {"12", CaseRule::kIgnore, MatchRule::kExact, {"512"}, false},
      {"12", CaseRule::kIgnore, MatchRule::kPartial, {"123"}, true},
      {"12", CaseRule::kIgnore, MatchRule::kPartial, {"512"}, true},
      {"12", CaseRule::kIgnore, MatchRule::kExact, {"X", "Y", "Z", "12"}, true},  // 4th entry
      {"CASE 7", CaseRule::kIgnore, MatchRule::kExact, {"case 7"}, true},
      // A partial key may run across the "=" and the dependent code of an entry.
      {"=1", CaseRule::kIgnore, MatchRule::kPartial, {"A"}, true},
      {"ab", CaseRule::kIgnore, MatchRule::kPartial, {"xAbx"}, true},
      {"\x84", CaseRule::kIgnore, MatchRule::kPartial, {"\x8E"}, true},  // national letters
  };
  for (const Case& c : cases) {
    const CaseIdMatcher matcher(c.key, {c.case_rule, SearchDirection::kForward, c.match});
    EXPECT_EQ(matcher.Matches(Block(c.ids)), c.found)
        << "key '" << c.key << "' in '" << Block(c.ids) << "'";
  }
}

TEST(CaseIdMatcherTest, ExactKeysArePaddedToTwelveAndCutThere) {
  // Empty settings mean case ignored and exact match: "ab" is raised to capitals and gets ten
  // blanks, and the fourteen letters of the next key lose their last two. The partial,
  // case-sensitive key is neither raised nor filled.
  EXPECT_EQ(CaseIdMatcher("ab", {}).Key(), "AB          ");
  EXPECT_EQ(CaseIdMatcher("abcdefghijklmn", {}).Key(), "ABCDEFGHIJKL");
  EXPECT_EQ(
      CaseIdMatcher("ab", {CaseRule::kSensitive, SearchDirection::kForward, MatchRule::kPartial})
          .Key(),
      "ab");
}

// The search knows the lines only through three callbacks: the line before, the line after, and
// whether a line matches. The fixture supplies them over four small lines, so no window or log is
// needed.
class CaseIdSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Line 0: A1, B1; line 1: only a header whose text holds "Covered"; line 2: C7;
    // line 3: A1 again.
    texts = {Block({"A1", "B1"}), "Configuration: 101   Covered By: 1 Function Term", Block({"C7"}),
             Block({"A1"})};
    lines = {{{texts[0], false}}, {{texts[1], true}}, {{texts[2], false}}, {{texts[3], false}}};
  }
  std::optional<int> Search(int cursor, SearchStart start = SearchStart::kPastCursor) {
    return CaseIdSearch(
        state, start, cursor, -1, [](int line) { return line - 1; },
        [this](int line) { return line + 1 < static_cast<int>(lines.size()) ? line + 1 : -1; },
        [this](int line, const CaseIdMatcher& matcher) {
          for (const CaseIdChainBlock& block : lines[static_cast<std::size_t>(line)]) {
            // Skipping headers is the callback's task; the matcher sees only text and would find a
            // word inside a header.
            if (!block.header && matcher.Matches(block.text)) return true;
          }
          return false;
        });
  }
  std::vector<std::string> texts;
  std::vector<CaseIdChainBlocks> lines;
  CaseIdSearchState state;
};

TEST_F(CaseIdSearchTest, ForwardAndBackwardStartNextToTheCursorAndNeverWrap) {
  state.last_case_id = "a1";
  EXPECT_EQ(Search(0), 3) << "the cursor line itself is not searched";
  EXPECT_EQ(Search(3), std::nullopt) << "forward from the last line finds nothing";
  state.settings.direction = SearchDirection::kBackward;
  EXPECT_EQ(Search(3), 0);
  EXPECT_EQ(Search(0), std::nullopt);
  state.last_case_id = "c7";
  EXPECT_EQ(Search(3), 2);
}

TEST_F(CaseIdSearchTest, ASearchFromTheDialogLooksAtTheCursorLineFirst) {
  state.last_case_id = "a1";
  EXPECT_EQ(Search(0, SearchStart::kAtCursor), 0);
  EXPECT_EQ(Search(3, SearchStart::kAtCursor), 3) << "forward from the last line: that line";
  EXPECT_EQ(Search(1, SearchStart::kAtCursor), 3);
  state.settings.direction = SearchDirection::kBackward;
  EXPECT_EQ(Search(3, SearchStart::kAtCursor), 3);
  EXPECT_EQ(Search(2, SearchStart::kAtCursor), 0);
  state.last_case_id = "b7";
  EXPECT_EQ(Search(0, SearchStart::kAtCursor), std::nullopt);
}

TEST_F(CaseIdSearchTest, HeaderBlocksAndEmptyKeysFindNothing) {
  state.settings.match = MatchRule::kPartial;
  state.last_case_id = "Covered";
  EXPECT_EQ(Search(0), std::nullopt);
  state.last_case_id = "";
  EXPECT_EQ(Search(0), std::nullopt);
}

TEST(ChainBlocksOfTest, TheMergedChainInOrder) {
  ObservedConfiguration configuration;
  for (const char* id : {"A", "B", "C", "D", "E"}) {
    AddCaseIdEntry(configuration, MakeCaseIdEntry(id, '1'));
  }
  const CaseIdChainBlocks blocks = ChainBlocksOf(configuration);
  // A block holds four entries, so the fifth opens a second block that contains E alone.
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[1].text, MakeCaseIdEntry("E", '1'));
  EXPECT_FALSE(blocks[0].header);
}

}  // namespace
}  // namespace zel

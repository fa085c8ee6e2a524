// Terms written as words and words wrapped onto rows.
#include "model/term_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zel {
namespace {

using Words = std::vector<std::string>;

TEST(TermWords, OnesAsNamesZerosInLowerCaseDashesLeftOut) {
  // Bytes 0x8E and 0x84 are the capital and small A umlaut of code page 437, so lower-casing has
  // to reach beyond ASCII.
  const std::vector<std::string> names = {"AGE", "INCOME",
                                          "\x8E"
                                          "RZTE",
                                          "URBAN"};
  // Values pair with names by position: 1 keeps AGE, the dash drops INCOME, and the two zeros
  // lower-case the last two names.
  EXPECT_EQ(TermWords("1-00", names), (Words{"AGE",
                                             "\x84"
                                             "rzte",
                                             "urban"}));
  EXPECT_EQ(TermWords("----", names), Words{});
  // Values past the names (an output character) and names past the values write nothing.
  EXPECT_EQ(TermWords("11", {names.data(), 1}), Words{"AGE"});
  EXPECT_EQ(TermWords("0", names), Words{"age"});
}

TEST(WrapWords, AWordThatWouldPassTheWidthStartsTheNextRow) {
  struct Case {
    const char* what;
    Words words;
    // In order: the width, the row count (0 for as many as needed), the first row's lead and the
    // later rows' lead. With width 7 and lead " ", "AA BB" plus lead and blank fills exactly 7, so
    // CC moves down.
    WordWrap wrap;
    Words rows;
  } cases[] = {
      {"fits to the last character", {"AAA", "BB"}, {6, 0, "", ""}, {"AAA BB"}},
      {"one over", {"AAA", "BBB"}, {6, 0, "", ""}, {"AAA", "BBB"}},
      {"leads count, a blank follows them",
       {"AA", "BB", "CC"},
       {7, 0, " ", "  "},
       {"  AA BB", "   CC"}},
      {"the last row allowed takes the rest", {"A", "B", "C"}, {1, 2, "", ""}, {"A", "B C"}},
      {"a fixed number of rows, empty ones too", {"A"}, {5, 2, "", ""}, {"A", ""}},
      {"no word: the first lead alone", {}, {5, 0, "  [A]", "  "}, {"  [A]"}},
      {"a word longer than the width stays on an empty row",
       {"LONGWORD", "B"},
       {4, 0, "", ""},
       {"LONGWORD", "B"}},
  };
  // EXPECT_EQ lets the remaining cases run after a mismatch, and the streamed text names the one
  // that failed.
  for (const Case& c : cases) EXPECT_EQ(WrapWords(c.words, c.wrap), c.rows) << c.what;
}

}  // namespace
}  // namespace zel

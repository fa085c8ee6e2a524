// Screen characters made plain ASCII for listings.
#include "ui/plain_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zel {
namespace {

// Checks ToPlainText one byte at a time and then on a framed row, with Bytes turning integer
// codes, also those above 127, into the char strings it takes.
std::string Bytes(std::initializer_list<int> codes) {
  std::string text;
  for (int code : codes) text.push_back(static_cast<char>(code));
  return text;
}

TEST(PlainTextTest, EveryCharacterClassHasItsPlainForm) {
  const struct {
    int code;
    char plain;
  } cases[] = {
      {196, '-'}, {179, '|'}, {180, '+'}, {191, '+'}, {192, '+'}, {195, '+'},
      {217, '+'}, {218, '+'}, {205, '='}, {24, 'T'},  {25, 'B'},  {26, 'R'},
      {27, 'L'},  {8, '#'},   {10, '#'},  {13, '#'},  {0, ' '},   {16, ' '},
      {31, ' '},  {128, ' '}, {186, ' '}, {201, ' '}, {251, ' '}, {254, ' '},
      {255, ' '}, {32, ' '},  {65, 'A'},  {126, '~'}, {127, 127},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ToPlainText(Bytes({c.code})), std::string(1, c.plain));
  }
}

TEST(PlainTextTest, AFramedRowKeepsItsLength) {
  // Four frame bytes, four characters of text and three more bytes make 11, and the expected
  // result also has 11: code 16 becomes a space, not nothing.
  const std::string row = Bytes({218, 196, 196, 191}) + " ok " + Bytes({179, 16, 24});
  EXPECT_EQ(ToPlainText(row), "+--+ ok | T");
  EXPECT_EQ(ToPlainText(""), "");
}

}  // namespace
}  // namespace zel

// Decoding of terminal bytes into key codes, as xterm-like terminals send them.
#include "terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace zel {
namespace {

// Feeds all the bytes in one call at time 0 and then drains the decoder. Timeout() has to come
// before the draining: bytes still held back, such as a lone Esc, become keys only then. With
// `timeout` false they would stay in the local decoder and be lost when it goes out of scope.
std::vector<InputEvent> Decode(std::string_view bytes, bool timeout = true) {
  InputDecoder decoder;
  decoder.Feed(bytes, 0);
  if (timeout) decoder.Timeout();
  std::vector<InputEvent> events;
  InputEvent e;
  while (decoder.Next(e)) events.push_back(e);
  return events;
}

// Keeps the key codes only, so mouse positions are not seen here. Decode() runs with its default
// timeout, so the bytes are read as if nothing more followed them.
std::vector<KeyCode> Keys(std::string_view bytes) {
  std::vector<KeyCode> keys_out;
  for (const InputEvent& e : Decode(bytes)) keys_out.push_back(e.key);
  return keys_out;
}

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// made of letters, digits and underscores.
struct KeyCase {
  const char* name;
  // Filled from a string literal, so a zero byte inside a sequence would end it early.
  std::string bytes;
  std::vector<KeyCode> keys;
};

class DecodesKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DecodesKeys, ToToolkitCodes) { EXPECT_EQ(Keys(GetParam().bytes), GetParam().keys); }

// In the sequences with two numbers the second one carries the modifier: 2 is Shift, 3 is Alt and
// 5 is Ctrl, so "\x1b[20;5~" is F9 (20) with Ctrl. Some literals are split in two because a hex
// escape takes in every hex digit after it: "\x1b1" would be one escape and not Esc followed by
// "1". In the umlaut case the UTF-8 pair C3 A4 is the small a umlaut, which code page 437 has at
// 132.
INSTANTIATE_TEST_SUITE_P(
    Terminal, DecodesKeys,
    ::testing::Values(
        KeyCase{"letters", "aZ", {'a', 'Z'}}, KeyCase{"enter", "\r", {13}},
        KeyCase{"ctrl_j_is_ctrl_enter", "\n", {keys::kCtrlEnter}},
        KeyCase{"backspace_del", "\x7f", {keys::kBackspace}}, KeyCase{"tab", "\t", {9}},
        KeyCase{"lone_esc", "\x1b", {keys::kEsc}},
        KeyCase{"esc_esc", "\x1b\x1b", {keys::kEsc, keys::kEsc}},
        KeyCase{"alt_x", "\x1bx", {keys::kAltX}}, KeyCase{"alt_shift_y", "\x1bY", {keys::kAltY}},
        KeyCase{"alt_digit",
                "\x1b"
                "1",
                {keys::Extended(120)}},
        // Esc and a capital O, when nothing follows, is Alt-O (Caps Lock on), not the start
        // of a key sequence.
        KeyCase{"alt_shift_o_alone", "\x1bO", {keys::kAltO}},
        KeyCase{"esc_then_blank", "\x1b ", {keys::kEsc, ' '}},
        KeyCase{"arrows",
                "\x1b[A\x1b[B\x1b[C\x1b[D",
                {keys::kUp, keys::kDown, keys::kRight, keys::kLeft}},
        KeyCase{"application_arrows", "\x1bOA\x1bOD", {keys::kUp, keys::kLeft}},
        KeyCase{"home_end",
                "\x1b[H\x1b[F\x1b[1~\x1b[4~",
                {keys::kHome, keys::kEnd, keys::kHome, keys::kEnd}},
        KeyCase{"ins_del_pages",
                "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
                {keys::kIns, keys::kDel, keys::kPgUp, keys::kPgDn}},
        KeyCase{"f1_to_f4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {315, 316, 317, 318}},
        KeyCase{"f5_to_f10",
                "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
                {319, 320, 321, 322, 323, 324}},
        KeyCase{"linux_console_f1", "\x1b[[A", {keys::kF1}},
        KeyCase{"shift_tab", "\x1b[Z", {keys::kShiftTab}},
        KeyCase{"shift_up_down", "\x1b[1;2A\x1b[1;2B", {keys::kShiftUp, keys::kShiftDown}},
        KeyCase{"ctrl_left_right", "\x1b[1;5D\x1b[1;5C", {keys::kCtrlLeft, keys::kCtrlRight}},
        KeyCase{"ctrl_home_end", "\x1b[1;5H\x1b[1;5F", {keys::kCtrlHome, keys::kCtrlEnd}},
        KeyCase{"ctrl_pages", "\x1b[5;5~\x1b[6;5~", {keys::kCtrlPgUp, keys::kCtrlPgDn}},
        KeyCase{"shift_f1_ctrl_f9_alt_f10",
                "\x1b[1;2P\x1b[20;5~\x1b[21;3~",
                {keys::ShiftFunctionKey(1), keys::CtrlFunctionKey(9), keys::AltFunctionKey(10)}},
        KeyCase{"utf8_umlaut_to_cp437", "\xc3\xa4\xc3\x9c", {132, 154}},
        KeyCase{"utf8_without_cp437_form_dropped",
                "\xe2\x82\xac"
                "a",
                {'a'}},
        KeyCase{"esc_before_sequence_is_alt",
                "\x1b\x1bOP\x1b\x1b[A\x1b\x1b[21~",
                {keys::AltFunctionKey(1), keys::kAltUp, keys::AltFunctionKey(10)}},
        KeyCase{"esc_esc_letter", "\x1b\x1bx", {keys::kEsc, keys::kAltX}},
        KeyCase{"three_escs", "\x1b\x1b\x1b", {keys::kEsc, keys::kEsc, keys::kEsc}},
        KeyCase{"unknown_sequence_ignored",
                "\x1b[?1;2c"
                "b",
                {'b'}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// An Esc may be a key or the start of a sequence, so it is held back: Incomplete() reports it
// while Next() still returns false. Timeout() settles it as the Esc key, and once that key is
// taken nothing is pending.
TEST(InputDecoder, EscWaitsForWhatFollowsUntilTimeout) {
  InputDecoder decoder;
  decoder.Feed(0x1b, 0);
  InputEvent e;
  EXPECT_TRUE(decoder.Incomplete());
  EXPECT_FALSE(decoder.Next(e));
  decoder.Timeout();
  ASSERT_TRUE(decoder.Next(e));
  EXPECT_EQ(e.key, keys::kEsc);
  EXPECT_FALSE(decoder.Incomplete());
}

TEST(InputDecoder, SgrMouseClicksWithPosition) {
  // The numbers are button, column and row. The second report differs from the first only in its
  // final small "m", a button release, and gives no event, so five reports make four events.
  auto events = Decode("\x1b[<0;12;7M\x1b[<0;12;7m\x1b[<2;80;25M\x1b[<64;3;3M\x1b[<65;3;3M");
  // An ASSERT, because the lines below index the vector and must not run when it is shorter.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].key, keys::kLeftClick);
  EXPECT_EQ(events[0].column, 12);
  EXPECT_EQ(events[0].row, 7);
  EXPECT_EQ(events[1].key, keys::kRightClick);
  EXPECT_EQ(events[1].column, 80);
  EXPECT_EQ(events[1].row, 25);
  EXPECT_EQ(events[2].key, keys::kWheelUp);
  EXPECT_EQ(events[3].key, keys::kWheelDown);
}

TEST(InputDecoder, X10MouseReport) {
  // Button 0 at column 5, row 2: each byte carries 32 more.
  auto events = Decode(std::string("\x1b[M") + char(32) + char(32 + 5) + char(32 + 2));
  // One event also shows that the three bytes after "\x1b[M" were taken as part of the report.
  // Read as typed characters, 37 and 34 would have given "%" and a quotation mark.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, keys::kLeftClick);
  EXPECT_EQ(events[0].column, 5);
  EXPECT_EQ(events[0].row, 2);
}

// The second argument of Feed() is the time of the bytes, so the test sets the gaps itself and
// needs no waiting. The events queue up in the decoder over all five calls and are drained once at
// the end.
TEST(InputDecoder, DoubleClickOnlyQuickAndAtTheSameCell) {
  InputDecoder decoder;
  const std::string click = "\x1b[<0;10;4M";
  decoder.Feed(click, 1000);
  decoder.Feed(click, 1200);            // quick, same cell: a double click
  decoder.Feed(click, 1300);            // a third click starts again
  decoder.Feed(click, 2000);            // too late after the third
  decoder.Feed("\x1b[<0;11;4M", 2100);  // quick but elsewhere
  std::vector<KeyCode> got;
  InputEvent e;
  while (decoder.Next(e)) got.push_back(e.key);
  // Six keys come from five reports, because a double click is reported in addition to the left
  // click that completes it. The click at 1200 gives kLeftClick and then kDoubleClick; those at
  // 1000, 1300, 2000 and 2100 give one kLeftClick each. The click at 1300 is only 100 after the
  // one before, but that one was already used up by the double click.
  EXPECT_EQ(got, (std::vector<KeyCode>{keys::kLeftClick, keys::kLeftClick, keys::kDoubleClick,
                                       keys::kLeftClick, keys::kLeftClick, keys::kLeftClick}));
}

}  // namespace
}  // namespace zel

// Terminal byte stream -> toolkit key codes.
#include "terminal/input_decoder.h"

#include <algorithm>
#include <cstdlib>

#include "system/cp437.h"

namespace zel {
namespace {

// Decodes terminal bytes with a state machine whose state is partial_: empty between keys,
// otherwise the bytes so far of a UTF-8 character or an Esc sequence. Feed judges each byte by
// what partial_ holds and hands finished sequences to DecodeCsi, DecodeSs3 or Mouse. Their results
// go through Emit into the events_ queue, which Next empties in order. A lone Esc looks like the
// start of a sequence, so it stays pending until another byte comes or the caller reports a pause
// with Timeout.
constexpr char kEscChar = '\x1b';

// The high bits of the lead byte give the length: 0xC3 masked with 0xE0 is 0xC0, so two bytes.
// Feed drops a byte that gives 0.
std::size_t Utf8Length(std::uint8_t lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;  // a stray continuation byte or 0xF8..0xFF
}

// An omitted number counts as 0 and keeps its position: "1;5" gives {1, 5}, ";5" gives {0, 5} and
// "5;" gives {5, 0}. Empty text gives an empty list, so callers check the size before indexing.
std::vector<int> Parameters(const std::string& text) {
  std::vector<int> params;
  std::string current;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      current += c;
    } else if (c == ';' || c == ':') {
      params.push_back(current.empty() ? 0 : std::atoi(current.c_str()));
      current.clear();
    }
  }
  if (!current.empty() || !params.empty())
    params.push_back(current.empty() ? 0 : std::atoi(current.c_str()));
  return params;
}

// The numbers skip 16 and 22, hence the two offsets: 15 is F5 (15 - 10), but 17 is F6 (17 - 11).
KeyCode TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return keys::kHome;
    case 2:
      return keys::kIns;
    case 3:
      return keys::kDel;
    case 4:
    case 8:
      return keys::kEnd;
    case 5:
      return keys::kPgUp;
    case 6:
      return keys::kPgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return keys::FunctionKey(number - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return keys::FunctionKey(number - 11);
    case 23:
      return keys::kF11;
    case 24:
      return keys::kF12;
    default:
      return keys::kNone;
  }
}

KeyCode LetterKey(char final_char) {
  switch (final_char) {
    case 'A':
      return keys::kUp;
    case 'B':
      return keys::kDown;
    case 'C':
      return keys::kRight;
    case 'D':
      return keys::kLeft;
    case 'H':
      return keys::kHome;
    case 'F':
      return keys::kEnd;
    case 'E':
      return keys::kNone;  // keypad 5
    case 'P':
      return keys::kF1;
    case 'Q':
      return keys::kF2;
    case 'R':
      return keys::kF3;
    case 'S':
      return keys::kF4;
    case 'Z':
      return keys::kShiftTab;
    default:
      return keys::kNone;
  }
}

int FunctionNumber(KeyCode key) {
  for (int n = 1; n <= 10; ++n)
    if (keys::FunctionKey(n) == key) return n;
  return 0;
}

}  // namespace

KeyCode ModifiedKey(KeyCode plain, int modifier) {
  if (modifier <= 1) return plain;
  // Less one, the parameter is a set of bits: 6 gives 5, which is Ctrl (4) plus Shift (1).
  int bits = modifier - 1;
  bool shift = bits & 1, alt = bits & 2, ctrl = bits & 4;
  if (int n = FunctionNumber(plain); n > 0) {
    if (ctrl) return keys::CtrlFunctionKey(n);
    if (alt) return keys::AltFunctionKey(n);
    if (shift) return keys::ShiftFunctionKey(n);
    return plain;
  }
  // Only Left and Right have a Ctrl-Shift code; Ctrl-Shift-Up goes on to the next switch and
  // becomes Ctrl-Up.
  if (ctrl && shift) {
    if (plain == keys::kLeft) return keys::kCtrlShiftLeft;
    if (plain == keys::kRight) return keys::kCtrlShiftRight;
  }
  if (ctrl) {
    switch (plain) {
      case keys::kLeft:
        return keys::kCtrlLeft;
      case keys::kRight:
        return keys::kCtrlRight;
      case keys::kUp:
        return keys::kCtrlUp;
      case keys::kDown:
        return keys::kCtrlDown;
      case keys::kHome:
        return keys::kCtrlHome;
      case keys::kEnd:
        return keys::kCtrlEnd;
      case keys::kPgUp:
        return keys::kCtrlPgUp;
      case keys::kPgDn:
        return keys::kCtrlPgDn;
      case keys::kIns:
        return keys::kCtrlIns;
      case keys::kDel:
        return keys::kCtrlDel;
      default:
        return plain;
    }
  }
  if (alt) {
    switch (plain) {
      case keys::kUp:
        return keys::kAltUp;
      case keys::kDown:
        return keys::kAltDown;
      case keys::kLeft:
        return keys::kAltLeft;
      case keys::kRight:
        return keys::kAltRight;
      default:
        return plain;
    }
  }
  if (shift) {
    switch (plain) {
      case keys::kUp:
        return keys::kShiftUp;
      case keys::kDown:
        return keys::kShiftDown;
      case keys::kLeft:
        return keys::kShiftLeft;
      case keys::kRight:
        return keys::kShiftRight;
      case keys::kHome:
        return keys::kShiftHome;
      case keys::kEnd:
        return keys::kShiftEnd;
      case keys::kPgUp:
        return keys::kShiftPgUp;
      case keys::kPgDn:
        return keys::kShiftPgDn;
      case keys::kIns:
        return keys::kShiftIns;
      case keys::kDel:
        return keys::kShiftDel;
      default:
        return plain;
    }
  }
  return plain;
}

// Dropping kNone here lets the decoders pass on a table result unchecked; an unknown sequence then
// yields no event.
void InputDecoder::Emit(KeyCode key, int column, int row) {
  if (key != keys::kNone) events_.push_back(InputEvent{key, column, row});
}

bool InputDecoder::Next(InputEvent& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

void InputDecoder::Feed(std::string_view bytes, std::int64_t now_ms) {
  for (char c : bytes) Feed(static_cast<std::uint8_t>(c), now_ms);
}

void InputDecoder::FeedPlain(std::uint8_t byte) {
  switch (byte) {
    case 0x7F:  // what terminals send for Backspace
    case 0x08:
      Emit(keys::kBackspace);
      return;
    case 0x0A:  // Ctrl-J: Ctrl-Enter, as on the PC
      Emit(keys::kCtrlEnter);
      return;
    case 0x00:  // Ctrl-Space
      return;
    default:
      Emit(byte);
  }
}

// Adds Alt and keeps the other modifiers: 5 (Ctrl) becomes ((5 - 1) | 2) + 1 = 7, and 0 or 1
// becomes 3, Alt alone.
int InputDecoder::WithAltPrefix(int modifier) const {
  if (!alt_prefix_) return modifier;
  return ((std::max(modifier, 1) - 1) | 2) + 1;
}

void InputDecoder::Feed(std::uint8_t byte, std::int64_t now_ms) {
  // The flag outlives its sequence, so it is cleared when a new key begins; otherwise a later
  // plain arrow would take its Alt form.
  if (partial_.empty()) alt_prefix_ = false;
  if (partial_.empty()) {
    if (byte == 0x1B) {
      partial_ = kEscChar;
    } else if (byte >= 0x80) {
      if (Utf8Length(byte) == 0) return;  // not UTF-8: drop
      partial_ = static_cast<char>(byte);
    } else {
      FeedPlain(byte);
    }
    return;
  }

  if (partial_[0] != kEscChar) {  // inside a UTF-8 character
    if ((byte & 0xC0) != 0x80) {  // broken: drop what came and start over
      // Clearing first makes the nested call treat the byte as a fresh start: after 0xC3 and 'a',
      // only 'a' comes out.
      partial_.clear();
      Feed(byte, now_ms);
      return;
    }
    partial_ += static_cast<char>(byte);
    if (partial_.size() == Utf8Length(static_cast<std::uint8_t>(partial_[0]))) {
      std::string converted = cp437::FromUtf8(partial_);
      partial_.clear();
      // A typed '?' is a single ASCII byte and goes through FeedPlain, so dropping one here loses
      // no question mark.
      if (converted.size() == 1 && converted[0] != '?')
        Emit(static_cast<std::uint8_t>(converted[0]));
    }
    return;
  }

  if (partial_ == "\x1b\x1b") {
    if (byte == '[' || byte == 'O') {  // Esc before a key sequence: the Alt form (Meta sends Esc)
      alt_prefix_ = true;
      // With one Esc removed this is an ordinary sequence, decoded below as usual; WithAltPrefix
      // then turns "ESC ESC [ A" into Alt-Up.
      partial_ = std::string(1, kEscChar) + static_cast<char>(byte);
      return;
    }
    Emit(keys::kEsc);  // the first Esc was a key of its own
    partial_ = kEscChar;
    Feed(byte, now_ms);
    return;
  }

  partial_ += static_cast<char>(byte);
  if (partial_.size() == 2) {
    if (byte == '[' || byte == 'O') return;  // CSI or SS3 follows
    if (byte == 0x1B) return;                // Esc Esc: wait for what follows
    partial_.clear();
    if (KeyCode alt = keys::AltKey(static_cast<char>(byte)); alt != keys::kNone) {
      Emit(alt);
      return;
    }
    // Esc with a key that has no Alt form: both as they are.
    Emit(keys::kEsc);
    Feed(byte, now_ms);
    return;
  }

  if (partial_[1] == 'O') {
    // SS3: optional modifier digits, then the final letter.
    if (byte >= '0' && byte <= '9') return;
    DecodeSs3();
    partial_.clear();
    return;
  }

  // CSI. X10 mouse: "ESC [ M" and three raw bytes.
  if (partial_.size() >= 3 && partial_[2] == 'M' && partial_.size() <= 6) {
    // This comes before the final-byte test because 'M' would itself end a CSI sequence. Each raw
    // byte is 32 above its value: 32, 42, 37 is button 0 at column 10, row 5. Low button bits of 3
    // mean a release.
    if (partial_.size() < 6) return;
    int cb = static_cast<std::uint8_t>(partial_[3]) - 32;
    int cx = static_cast<std::uint8_t>(partial_[4]) - 32;
    int cy = static_cast<std::uint8_t>(partial_[5]) - 32;
    partial_.clear();
    Mouse(cb, cx, cy, (cb & 3) != 3, now_ms);
    return;
  }
  // The Linux console's F1..F5: "ESC [ [ A".."ESC [ [ E".
  if (partial_.size() == 3 && byte == '[') return;
  // '[' is itself in the final-byte range, so the line above had to let it pass; the fourth byte
  // picks the key, 'C' giving F3.
  if (partial_.size() == 4 && partial_[2] == '[') {
    if (byte >= 'A' && byte <= 'E') Emit(keys::FunctionKey(byte - 'A' + 1));
    partial_.clear();
    return;
  }
  // A byte in this range ends the sequence; digits, ';' and '<' lie below it and keep it open.
  if (byte >= 0x40 && byte <= 0x7E) {
    DecodeCsi(now_ms);
    partial_.clear();
    return;
  }
  if (partial_.size() > 32) partial_.clear();  // runaway sequence: forget it
}

// The digits between "ESC O" and the letter are the modifier: "ESC O 5 P" is Ctrl-F1. Without
// digits it is 1, no modifier.
void InputDecoder::DecodeSs3() {
  char final_char = partial_.back();
  int modifier =
      partial_.size() > 3 ? std::atoi(partial_.substr(2, partial_.size() - 3).c_str()) : 1;
  modifier = WithAltPrefix(modifier);
  switch (final_char) {
    case 'M':
      Emit(keys::kEnter);  // keypad Enter
      return;
    default:
      Emit(ModifiedKey(LetterKey(final_char), modifier));
  }
}

// The body is what stands between "ESC [" and the final byte. In "ESC [ 1 ; 5 C" it is "1;5", and
// its second number makes Right into Ctrl-Right. Before '~' the first number names the key: "3;5~"
// is Ctrl-Del.
void InputDecoder::DecodeCsi(std::int64_t now_ms) {
  char final_char = partial_.back();
  std::string body = partial_.substr(2, partial_.size() - 3);
  if (!body.empty() && body[0] == '<') {  // SGR mouse report
    std::vector<int> p = Parameters(body.substr(1));
    if (p.size() == 3 && (final_char == 'M' || final_char == 'm'))
      Mouse(p[0], p[1], p[2], final_char == 'M', now_ms);
    return;
  }
  if (!body.empty() && (body[0] == '?' || body[0] == '>')) return;  // replies, not keys
  std::vector<int> p = Parameters(body);
  if (final_char == '~') {
    if (p.empty()) return;
    Emit(ModifiedKey(TildeKey(p[0]), WithAltPrefix(p.size() > 1 ? p[1] : 1)));
    return;
  }
  KeyCode plain = LetterKey(final_char);
  if (plain == keys::kShiftTab) {
    Emit(plain);
    return;
  }
  int modifier = WithAltPrefix(p.size() > 1 ? p[1] : 1);
  Emit(ModifiedKey(plain, modifier));
}

// Bit 64 marks the wheel and the low two bits the button. Modifier bits are ignored, so 16, a left
// click with Ctrl held, is a plain left click; the middle button gives no event.
void InputDecoder::Mouse(int button, int column, int row, bool press, std::int64_t now_ms) {
  if (!press || (button & 32)) return;  // releases and motion
  if (button & 64) {
    Emit((button & 1) ? keys::kWheelDown : keys::kWheelUp, column, row);
    return;
  }
  switch (button & 3) {
    case 0: {
      Emit(keys::kLeftClick, column, row);
      // The second click sends kLeftClick again before kDoubleClick, so readers see both. Clicks
      // exactly 400 ms apart still count as double.
      bool same_place = column == last_click_column_ && row == last_click_row_;
      if (same_place && now_ms - last_click_ms_ <= kDoubleClickMs) {
        Emit(keys::kDoubleClick, column, row);
        last_click_ms_ = -1000000;  // a third click starts again
      } else {
        last_click_ms_ = now_ms;
        last_click_column_ = column;
        last_click_row_ = row;
      }
      return;
    }
    case 2:
      Emit(keys::kRightClick, column, row);
      return;
    default:
      return;
  }
}

void InputDecoder::Timeout() {
  if (partial_.empty()) return;
  // Working on a copy leaves partial_ empty on each way out. For a pending "ESC ESC [", the flag
  // yields one Esc, the sequence's own Esc a second, and '[' follows as a character.
  std::string pending = partial_;
  partial_.clear();
  if (pending[0] != kEscChar) return;  // an unfinished UTF-8 character: drop
  if (alt_prefix_) Emit(keys::kEsc);   // the Esc that came before
  alt_prefix_ = false;
  // Esc and a capital O with nothing behind it was Alt-O typed with Shift or Caps Lock, not
  // the start of a key sequence.
  if (pending == "\x1bO") {
    Emit(keys::kAltO);
    return;
  }
  Emit(keys::kEsc);
  // An Esc typed before other keys: the rest are keys of their own.
  for (std::size_t i = 1; i < pending.size(); ++i) FeedPlain(static_cast<std::uint8_t>(pending[i]));
}

}  // namespace zel

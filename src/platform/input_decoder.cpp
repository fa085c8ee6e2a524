// Terminal byte stream -> toolkit key codes.
#include "platform/input_decoder.h"

namespace zel {

// Turns each byte fed in into one event whose key code is the byte's own value. Events wait in
// events_, added at the back and taken by Next from the front, so they come out in order of
// arrival.
void InputDecoder::Emit(KeyCode key, int column, int row) {
  events_.push_back(InputEvent{key, column, row});
}

void InputDecoder::Feed(std::uint8_t byte, std::int64_t /*now_ms*/) { Emit(byte); }

void InputDecoder::Timeout() {}

// event is left as it was when nothing waits.
bool InputDecoder::Next(InputEvent& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

bool InputDecoder::TryComplete(std::int64_t) { return false; }
void InputDecoder::DecodeCsi(const std::string&, std::int64_t) {}
void InputDecoder::DecodeSs3(char, int) {}
void InputDecoder::Mouse(int, int, int, bool, std::int64_t) {}
KeyCode InputDecoder::Modified(KeyCode plain, int) const { return plain; }

}  // namespace zel

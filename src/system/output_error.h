// What the output error box reports, by the box's own numbers: a DOS error of an output file,
// of the printer or of loading a file to view, or code 1, a file too large to load.
#pragma once

#include <cstdint>

#include "system/dos_error.h"

namespace zel {

enum OutputError : std::uint16_t {
  kNoOutputError = 0,
  kLoadOutOfMemory = 1,
};

constexpr OutputError OutputErrorOf(DosError error) { return static_cast<OutputError>(error); }

}  // namespace zel

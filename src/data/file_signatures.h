// The signatures of the file types whose files have one: what the start of a file must hold
// for the type's reader to accept it. The "File Type?" window marks the type a file's start
// names; a reader still checks its file in full.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zel {

// The bytes a signature test is given (fewer when the file is shorter).
inline constexpr std::size_t kFileSignatureSize = 1024;

using FileHead = std::span<const std::uint8_t>;

// GAUSS: the 16-bit signature word.
bool IsGaussSignature(FileHead head);
// Lotus 1-2-3: a beginning-of-file record of two bytes.
bool IsLotusSignature(FileHead head);
// Stata: the tag of the later layouts, or a known release byte followed by a byte order.
bool IsStataSignature(FileHead head);
// SPSS portable: "SPSSPORT" after the splash strings and the character table, the file read
// as 80-column lines.
bool IsPortableSignature(FileHead head);
// SPSS system: "$FL2", or "$FL3" for a compressed file.
bool IsSpssSystemSignature(FileHead head);

}  // namespace zel

// The 660-byte settings record, kept for the whole run and stored byte for byte in the
// settings file: the last file mask and the extension lists of the six listed file types.
// Plain data, so that every layer may read it; the file is read and written in
// settings_file.h, and the record of the defaults comes from the table of file types
// (data/default_settings.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

inline constexpr std::size_t kSettingsSize = 660;
// The record has room for this many extension lists, list k for file type k.
inline constexpr int kExtensionListCount = 6;
inline constexpr std::size_t kSettingsStringMax = 80;

// Offsets in the record.
inline constexpr std::size_t kLastFileMaskOffset = 0;
inline constexpr std::size_t kFileTypeCountOffset = 81;
inline constexpr std::size_t kReservedOffset = 568;
inline constexpr std::size_t kReservedSize = 92;
// The list of type k (1..6).
constexpr std::size_t ExtensionListOffset(int type) {
  return 1 + 81 * static_cast<std::size_t>(type);
}

struct Settings {
  std::array<std::uint8_t, kSettingsSize> bytes{};  // exactly as in the file

  std::string LastFileMask() const { return StringAt(kLastFileMaskOffset); }
  void SetLastFileMask(std::string_view mask) { SetStringAt(kLastFileMaskOffset, mask); }
  int FileTypeCount() const { return bytes[kFileTypeCountOffset]; }
  void SetFileTypeCount(int count) {
    bytes[kFileTypeCountOffset] = static_cast<std::uint8_t>(count);
  }
  // Extension list of type 1..6 ("" for other types).
  std::string Extensions(int type) const {
    return type >= 1 && type <= kExtensionListCount ? StringAt(ExtensionListOffset(type))
                                                    : std::string();
  }
  void SetExtensions(int type, std::string_view list) {
    if (type >= 1 && type <= kExtensionListCount) SetStringAt(ExtensionListOffset(type), list);
  }

  // A length-prefixed string[80] at `offset`; a length byte above 80 is read as 80.
  std::string StringAt(std::size_t offset) const {
    std::size_t length = std::min<std::size_t>(bytes[offset], kSettingsStringMax);
    return std::string(reinterpret_cast<const char*>(bytes.data() + offset + 1), length);
  }
  // Longer texts are cut at 80 characters; bytes after the text are left as they were.
  void SetStringAt(std::size_t offset, std::string_view text) {
    std::size_t length = std::min(text.size(), kSettingsStringMax);
    bytes[offset] = static_cast<std::uint8_t>(length);
    std::copy_n(text.begin(), length, bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1));
  }

  bool operator==(const Settings&) const = default;
};

}  // namespace zel

// Reading one topic of the binary help file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Reads the topic at `offset` of the help file at `path` into `lines` (one text per line).
// False when the file is missing or unreadable, the offset lies beyond its end, the topic
// is cut short, or a line's length byte is out of range; `lines` is then empty.
bool LoadHelpTopic(const std::string& path, std::uint32_t offset, std::vector<std::string>& lines);

}  // namespace zel

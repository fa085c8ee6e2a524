// Reading one topic of the binary help file.
#include "ui/help_file.h"

#include <fstream>

#include "system/file_services.h"
#include "ui/help_topics.h"

namespace zel {

bool LoadHelpTopic(const std::string& path, std::uint32_t offset, std::vector<std::string>& lines) {
  lines.clear();
  // The program's base name may differ in case from the file's (zel.HLP for ZEL.HLP).
  std::string found = path;
  if (!FileExists(found)) found = FindFileIgnoringCase(DirectoryOf(path), FileNameOf(path));
  if (found.empty()) return false;
  std::ifstream in(found, std::ios::binary);
  if (!in) return false;
  in.seekg(offset);
  unsigned char count_bytes[2] = {0, 0};
  if (!in.read(reinterpret_cast<char*>(count_bytes), 2)) return false;
  const std::size_t count = count_bytes[0] | (static_cast<std::size_t>(count_bytes[1]) << 8);
  std::string buffer(count * kHelpLineBytes, '\0');
  if (count > 0 && !in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()))) {
    return false;
  }
  std::vector<std::string> result;
  result.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    const char* line = buffer.data() + k * kHelpLineBytes;
    const auto length = static_cast<unsigned char>(line[0]);
    if (length > kHelpLineTextMax) return false;  // not a help file of ours
    result.emplace_back(line + 1, length);
  }
  lines = std::move(result);
  return true;
}

}  // namespace zel

// File type by extension: a fixed extension first, then the highest type whose list names it.
#include "truthtable/file_type.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "data/byte_input.h"
#include "system/cp437.h"
#include "system/file_services.h"

namespace zel {

int FileTypeFromExtension(std::span<const std::string> extension_lists,
                          std::string_view extension) {
  // A lone dot or no extension would be found in every list: it names no type.
  if (extension.size() < 2) return 0;
  const std::string wanted = AsciiToUpper(extension);
  for (std::size_t k = extension_lists.size(); k > 0; --k) {
    if (AsciiToUpper(extension_lists[k - 1]).find(wanted) != std::string::npos) {
      return static_cast<int>(k);
    }
  }
  return 0;
}

FileType FileTypeOfPath(const Settings& settings, std::string_view path) {
  const std::string extension = ExtensionOf(std::string(path));
  const FileType fixed = FileTypeFromFixedExtension(extension);
  if (fixed != 0) return fixed;
  const int count =
      std::min({settings.FileTypeCount(), kExtensionListCount, ListedFileTypeCount()});
  std::vector<std::string> lists;
  for (int type = 1; type <= count; ++type) lists.push_back(settings.Extensions(type));
  return static_cast<FileType>(FileTypeFromExtension(lists, extension));
}

FileType FileTypeFromContents(const std::string& path) {
  std::unique_ptr<ByteSource> source;
  if (FileByteSource::Open(path, source) != kOk) return 0;
  ByteInput input(std::move(source));
  std::array<std::uint8_t, kFileSignatureSize> head{};
  std::size_t got = 0;
  if (input.ReadUpTo(head.data(), head.size(), got) != kOk) return 0;
  return FileTypeFromSignature(FileHead(head.data(), got));
}

}  // namespace zel

// File type by extension: the highest type whose list names the extension wins.
#include "truthtable/file_type.h"

#include <algorithm>

#include "data/data_set.h"
#include "system/cp437.h"

namespace zel {
namespace {}  // namespace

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

int FileTypeFromFixedExtension(std::string_view extension) {
  const std::string wanted = AsciiToUpper(extension);
  if (wanted == ".CSV" || wanted == ".TSV") return kFileDelimitedText;
  if (wanted == ".SAV" || wanted == ".ZSAV") return kFileSpssSystem;
  return 0;
}

}  // namespace zel

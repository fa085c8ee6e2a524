// Forming the two names of a native file pair.
#include "data/native_file_names.h"

namespace zel {

NativeFilePair NativeFileNames(std::string_view directory, std::string_view picked_name) {
  // TODO(model): case-blind companion lookup.
  std::string base(picked_name);
  const std::size_t dot = base.rfind('.');
  if (dot != std::string::npos) base.resize(dot);
  return {std::string(directory) + base + ".ZVN", std::string(directory) + base + ".ZDM"};
}

}  // namespace zel

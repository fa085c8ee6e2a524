// Forming the two names of a native file pair.
#include "data/native_file_names.h"

#include <cctype>

#include "system/file_replacement.h"
#include "system/file_services.h"

namespace zel {

namespace {

// The companion of `picked` with extension `upper` ("ZVN" or "ZDM"): the existing file of
// that name in any case, else the extension in the case of the picked one.
std::string Companion(std::string_view directory, std::string_view base,
                      std::string_view picked_extension, std::string_view upper) {
  const std::string wanted = std::string(base) + "." + std::string(upper);
  const std::string found = FindFileIgnoringCase(std::string(directory), wanted);
  if (!found.empty()) return found.substr(directory.size());
  const bool lower =
      !picked_extension.empty() && std::islower(static_cast<unsigned char>(picked_extension[0]));
  std::string extension(upper);
  if (lower) {
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return std::string(base) + "." + extension;
}

// The picked file as it exists (a typed name may differ in case), else as given.
std::string Picked(std::string_view directory, std::string_view picked_name) {
  const std::string found = FindFileIgnoringCase(std::string(directory), picked_name);
  return found.empty() ? std::string(picked_name) : found.substr(directory.size());
}

}  // namespace

NativeFilePair NativeFileNames(std::string_view directory, std::string_view picked_name) {
  std::string_view base = picked_name;
  std::string_view extension;
  if (const std::size_t dot = picked_name.rfind('.'); dot != std::string_view::npos) {
    base = picked_name.substr(0, dot);
    extension = picked_name.substr(dot + 1);
  }
  const std::string dir(directory);
  if (SameTextIgnoringCase(extension, "ZVN")) {
    return {dir + Picked(directory, picked_name),
            dir + Companion(directory, base, extension, "ZDM")};
  }
  return {dir + Companion(directory, base, extension, "ZVN"), dir + Picked(directory, picked_name)};
}

std::string NativePairCommitMarker(const NativeFilePair& pair) {
  return CommitMarkerPath(pair.matrix_path);
}

}  // namespace zel

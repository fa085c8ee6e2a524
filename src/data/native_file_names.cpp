// Forming the two names of a native file pair.
#include "data/native_file_names.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace zel {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// `name` as it exists in `directory` (case-blind), or "" when there is no such file.
std::string ExistingName(std::string_view directory, const std::string& name) {
  std::error_code error;
  const std::filesystem::path dir = directory.empty() ? "." : std::string(directory);
  if (std::filesystem::is_regular_file(dir / name, error)) return name;
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
       it.increment(error)) {
    const std::string candidate = it->path().filename().string();
    if (SameIgnoringCase(candidate, name) && it->is_regular_file(error)) return candidate;
  }
  return "";
}

// The companion of `picked` with extension `upper` ("ZVN" or "ZDM"): the existing file of
// that name in any case, else the extension in the case of the picked one.
std::string Companion(std::string_view directory, std::string_view base,
                      std::string_view picked_extension, std::string_view upper) {
  const std::string wanted = std::string(base) + "." + std::string(upper);
  if (std::string found = ExistingName(directory, wanted); !found.empty()) return found;
  const bool lower =
      !picked_extension.empty() && std::islower(static_cast<unsigned char>(picked_extension[0]));
  std::string extension(upper);
  if (lower) {
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return std::string(base) + "." + extension;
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
  if (SameIgnoringCase(extension, "ZVN")) {
    return {dir + std::string(picked_name), dir + Companion(directory, base, extension, "ZDM")};
  }
  return {dir + Companion(directory, base, extension, "ZVN"), dir + std::string(picked_name)};
}

}  // namespace zel

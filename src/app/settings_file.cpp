// The settings file, read and written byte for byte.
#include "app/settings_file.h"

#include <filesystem>

#include "system/binary_file.h"
#include "system/file_services.h"

namespace zel {

void LoadSettings(const std::string& path, Settings& settings) {
  settings.bytes.fill(0);
  BinaryFile file;
  bool ok = file.Open(path, BinaryFile::Mode::kRead) == kOk;
  std::uint64_t size = 0;
  // Exactly 660 bytes or nothing: a record of another size is not ours.
  ok = ok && file.Size(size) == kOk && size == kSettingsSize &&
       file.ReadExact(settings.bytes.data(), kSettingsSize) == kOk;
  file.Close();
  if (!ok) settings = Settings::Defaults();
}

namespace {
bool WriteRecord(const std::string& path, const Settings& settings) {
  BinaryFile file;
  if (file.Open(path, BinaryFile::Mode::kCreate) != kOk) return false;
  ResultCode code = file.Write(settings.bytes.data(), kSettingsSize);
  ResultCode closed = file.Close();
  return code == kOk && closed == kOk;
}
}  // namespace

bool SaveSettings(const std::string& given_path, const Settings& settings) {
  if (given_path.empty()) return false;
  // A link is written through, so that it keeps naming the file it named.
  std::error_code error;
  std::string path = given_path;
  if (std::filesystem::is_symlink(given_path, error)) {
    std::filesystem::path target = std::filesystem::weakly_canonical(given_path, error);
    if (error) return false;
    path = target.string();
  }
  // Replaced only where it could have been written in place: a settings file made read-only
  // stays as it is.
  if (FileExists(path) && !IsWritableFile(path)) return false;
  // Written beside the file and moved over it, so a full disk leaves the old file whole.
  std::string temporary = path + ".new";
  if (WriteRecord(temporary, settings) && RenameFile(temporary, path) == kOk) return true;
  EraseFile(temporary);
  // A directory we may not create files in, but a settings file we may write.
  return FileExists(path) && WriteRecord(path, settings);
}

}  // namespace zel

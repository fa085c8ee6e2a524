// The settings file, read and written byte for byte.
#include "app/settings_file.h"

#include "data/default_settings.h"
#include "system/binary_file.h"
#include "system/file_replacement.h"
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
  if (!ok) settings = DefaultSettings();
}

namespace {
ResultCode WriteRecord(const std::string& path, const Settings& settings) {
  BinaryFile file;
  if (const ResultCode opened = file.Open(path, BinaryFile::Mode::kCreate); opened != kOk) {
    return opened;
  }
  const ResultCode code = file.Write(settings.bytes.data(), kSettingsSize);
  const ResultCode closed = file.Close();
  return code != kOk ? code : closed;
}
}  // namespace

bool SaveSettings(const std::string& given_path, const Settings& settings) {
  if (given_path.empty()) return false;
  // A link is written through, so that it keeps naming the file it named (a dangling one
  // too: the file is made where it points); another user's link in a shared folder is not.
  std::string path;
  if (TrustedLinkTarget(given_path, path) != kNoDosError) return false;
  // Replaced only where its permission bits allow writing in place: a settings file made
  // read-only stays as it is, even for root.
  if (!IsRegularOrMissing(path)) return false;
  if (FileExists(path) && !IsWritableFile(path)) return false;
  FileReplacement replacement;
  DosError code = replacement.Open(path);
  if (code == kNoDosError) {
    code = replacement.Write(
        std::string_view(reinterpret_cast<const char*>(settings.bytes.data()), kSettingsSize));
  }
  if (code == kNoDosError) code = replacement.Commit();
  if (code == kNoDosError) return true;
  // A directory we may not create files in, but a settings file we may write.
  return code == kAccessDenied && FileExists(path) && WriteRecord(path, settings) == kOk;
}

}  // namespace zel

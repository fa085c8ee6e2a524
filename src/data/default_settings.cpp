// The settings record of a first run.
#include "data/default_settings.h"

#include "data/file_types.h"

namespace zel {

Settings DefaultSettings() {
  Settings settings;
  settings.SetLastFileMask("*.ZDM");
  settings.SetFileTypeCount(ListedFileTypeCount());
  for (const FileTypeRow& row : FileTypes()) {
    if (row.listed) settings.SetExtensions(row.type, row.default_list);
  }
  return settings;
}

}  // namespace zel

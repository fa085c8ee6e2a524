// The table of file types.
#include "data/file_types.h"

#include <algorithm>
#include <array>

#include "data/delimited_text_reader.h"
#include "data/gauss_reader.h"
#include "data/lotus_reader.h"
#include "data/native_reader.h"
#include "data/spss_export_reader.h"
#include "data/spss_system_reader.h"
#include "data/stata_reader.h"
#include "data/systat_reader.h"
#include "system/cp437.h"

namespace zel {
namespace {

// Holds the table of file types and the lookups over it: by number, by a name the user gives, by
// the first bytes of a file and by fixed extension. The rows store the addresses of these
// stateless reader objects. Lookup by number indexes the table directly, so a row's place must
// match its type number; the other lookups scan from the front, so the first matching row wins.
const NativeReader kNativeReader;
const GaussReader kGaussReader;
const LotusReader kLotusReader;
const StataReader kStataReader;
const SpssExportReader kSpssExportReader;
const SystatReader kSystatReader;
const DelimitedTextReader kDelimitedTextReader;
const SpssSystemReader kSpssSystemReader;

// Type k in row k - 1.
const auto kFileTypes = std::to_array<FileTypeRow>({
    {.type = kFileNative,
     .name = "ZEL",
     .reader = &kNativeReader,
     .listed = true,
     .default_list = ".ZVN .ZDM",
     .list_label = "        ZEL:",
     .list_files = "ZEL Data Files",
     .choice = "~Z~el"},
    {.type = kFileGauss,
     .name = "Gauss",
     .reader = &kGaussReader,
     .listed = true,
     .default_list = ".DHT",
     .list_label = "      Gauss:",
     .list_files = "Gauss System Files",
     .choice = "~G~auss",
     .signature = IsGaussSignature},
    {.type = kFileLotus,
     .name = "Lotus",
     .reader = &kLotusReader,
     .listed = true,
     .default_list = ".WKS .WK1",
     .list_label = "  Lotus 123:",
     .list_files = "Lotus 123 Files",
     .choice = "~L~otus",
     .signature = IsLotusSignature},
    {.type = kFileStata,
     .name = "Stata",
     .reader = &kStataReader,
     .listed = true,
     .default_list = ".DTA",
     .list_label = "      Stata:",
     .list_files = "Stata System Files",
     .choice = "~S~tata",
     .signature = IsStataSignature},
    {.type = kFileSpssExport,
     .name = "Xport",
     .reader = &kSpssExportReader,
     .listed = true,
     .default_list = ".XPT",
     .fixed_extensions = ".POR",
     .list_label = "Spss EXPORT:",
     .list_files = "Spss EXPORT Files",
     .choice = "e~X~port",
     .signature = IsPortableSignature},
    {.type = kFileSystat,
     .name = "Systat",
     .reader = &kSystatReader,
     .listed = true,
     .default_list = ".SYS",
     .list_label = "     Systat:",
     .list_files = "Systat System Files",
     .choice = "s~Y~stat"},
    {.type = kFileDelimitedText,
     .name = "CSV",
     .reader = &kDelimitedTextReader,
     .fixed_extensions = ".CSV .TSV"},
    {.type = kFileSpssSystem,
     .name = "SPSS",
     .reader = &kSpssSystemReader,
     .fixed_extensions = ".SAV .ZSAV",
     .signature = IsSpssSystemSignature},
});

// True when `extensions` (blank-separated, with their dots) holds `extension` whole.
bool ListHolds(std::string_view extensions, std::string_view extension) {
  // With ".CSV .TSV" and ".tsv", the first pass compares ".CSV" and drops five characters, the
  // second compares ".TSV" and succeeds. Whole pieces are compared, so ".TS" is not found.
  while (!extensions.empty()) {
    const std::size_t blank = extensions.find(' ');
    const std::string_view one = extensions.substr(0, blank);
    // Empty pieces, as between two blanks, are skipped, so an empty extension matches nothing.
    if (!one.empty() && AsciiToUpper(one) == AsciiToUpper(extension)) return true;
    // The last piece has no blank after it. Going on would wrap npos + 1 to 0, remove nothing and
    // loop forever.
    if (blank == std::string_view::npos) break;
    extensions.remove_prefix(blank + 1);
  }
  return false;
}

}  // namespace

std::span<const FileTypeRow> FileTypes() { return kFileTypes; }

const FileTypeRow* FindFileType(int type) {
  // Checked before the cast to an unsigned index: 8 gives row 7, while 0 and 9 give nullptr.
  if (type < 1 || type > static_cast<int>(kFileTypes.size())) return nullptr;
  return &kFileTypes[static_cast<std::size_t>(type - 1)];
}

const char* FileTypeName(int type) {
  const FileTypeRow* row = FindFileType(type);
  return row != nullptr ? row->name : "";
}

int ListedFileTypeCount() {
  return static_cast<int>(std::count_if(kFileTypes.begin(), kFileTypes.end(),
                                        [](const FileTypeRow& row) { return row.listed; }));
}

FileType FileTypeNamed(std::string_view name) {
  // front() on an empty view is undefined, so the empty name must leave here.
  if (name.empty()) return 0;
  const std::string dotted = name.front() == '.' ? std::string(name) : "." + std::string(name);
  for (const FileTypeRow& row : kFileTypes) {
    // The name is compared as given, the lists with the dot added: "dta" becomes ".dta" and finds
    // Stata. Only the table's own default lists count here, not the lists a user has changed.
    if (AsciiToUpper(name) == AsciiToUpper(row.name) || ListHolds(row.default_list, dotted) ||
        ListHolds(row.fixed_extensions, dotted)) {
      return row.type;
    }
  }
  return 0;
}

FileType FileTypeFromSignature(FileHead head) {
  for (const FileTypeRow& row : kFileTypes) {
    // Rows without a signature test are passed over, so such types are never reported from here.
    if (row.signature != nullptr && row.signature(head)) return row.type;
  }
  return 0;
}

FileType FileTypeFromFixedExtension(std::string_view extension) {
  for (const FileTypeRow& row : kFileTypes) {
    // Default lists are not consulted: ".DTA" gives 0 here, though FileTypeNamed finds Stata for
    // it.
    if (ListHolds(row.fixed_extensions, extension)) return row.type;
  }
  return 0;
}

}  // namespace zel

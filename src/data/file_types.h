// The file types the program reads, one row each. The readers' dispatch, the extension
// detection, the "File Type?" window, the extension dialog and the default settings all read
// this table: adding a type is a row here, its reader and its tests.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "data/file_signatures.h"

namespace zel {

class DataFileReader;

// The number a function record stores as its file type.
using FileType = std::uint8_t;
inline constexpr FileType kFileNative = 1;
inline constexpr FileType kFileGauss = 2;
inline constexpr FileType kFileLotus = 3;
inline constexpr FileType kFileStata = 4;
inline constexpr FileType kFileSpssExport = 5;
inline constexpr FileType kFileSystat = 6;
inline constexpr FileType kFileDelimitedText = 7;
inline constexpr FileType kFileSpssSystem = 8;

struct FileTypeRow {
  FileType type = 0;
  // Shown in the build dialog, the data-file window and the loader's error window.
  const char* name = "";
  const DataFileReader* reader = nullptr;
  // True when the settings record holds the type's extension list (list k of type k), which
  // starts as `default_list` and which the user may change.
  bool listed = false;
  const char* default_list = "";
  // Extensions that name the type whatever the lists hold, tried before them.
  const char* fixed_extensions = "";
  // The extension dialog's label of the list and what its hint calls the files (listed types).
  const char* list_label = "";
  const char* list_files = "";
  // The "File Type?" window's choice, its hot letter between tildes; "" when not offered.
  const char* choice = "";
  // True when the start of a file is one this type's reader accepts; nullptr for a type whose
  // files have no signature.
  bool (*signature)(FileHead head) = nullptr;
};

// Every type, type k in row k - 1.
std::span<const FileTypeRow> FileTypes();

// The row of `type`, nullptr for a number no type has.
const FileTypeRow* FindFileType(int type);

// The row's name; "" for a number no type has.
const char* FileTypeName(int type);

// The number of types whose list the settings record holds (they are numbered from 1).
int ListedFileTypeCount();

// The first type whose signature the start of a file holds; 0 for none.
FileType FileTypeFromSignature(FileHead head);

// The type whose fixed extensions hold `extension` (with its dot, without regard to case);
// 0 for none.
FileType FileTypeFromFixedExtension(std::string_view extension);

// The type a user names: its name ("Stata", "Xport") or one of its default or fixed
// extensions, with or without the dot ("dta", ".POR"), without regard to case. 0 for none.
FileType FileTypeNamed(std::string_view name);

}  // namespace zel

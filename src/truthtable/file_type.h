// Deciding a data file's type from its extension: the fixed extensions of the table of file
// types, then the extension lists of the settings.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/file_types.h"
#include "model/settings.h"

namespace zel {

// Searches the lists from the last type down to the first; the first list that holds the
// extension (as a substring, without regard to case) gives the type, lists[k] being type
// k + 1. 0 when no list holds it: the user is asked. The extension comes with its dot
// (ExtensionOf of the file services).
int FileTypeFromExtension(std::span<const std::string> extension_lists, std::string_view extension);

// The type of the file at `path` as the file dialog finds it: a fixed extension (".CSV",
// ".SAV", ".POR", ...) whatever the lists hold, else the settings' lists (as many as the
// record's FileTypeCount says). 0 when neither names it: the user is asked.
FileType FileTypeOfPath(const Settings& settings, std::string_view path);

// The type whose signature the start of the file at `path` holds (FileTypeFromSignature);
// 0 when none does or the file cannot be read.
FileType FileTypeFromContents(const std::string& path);

}  // namespace zel

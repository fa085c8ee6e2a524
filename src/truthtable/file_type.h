// Deciding a data file's type from the extension lists of the settings.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zel {

// Searches the lists from the last type down to the first; the first list that holds the
// extension (as a substring, without regard to case) gives the type, lists[k] being type
// k + 1. 0 when no list holds it: the user is asked. The extension comes with its dot
// (ExtensionOf of the file services).
int FileTypeFromExtension(std::span<const std::string> extension_lists, std::string_view extension);

// The types the settings record has no list for, known by their extensions alone: ".CSV"
// and ".TSV" delimited text, ".SAV" and ".ZSAV" SPSS system files (the whole extension,
// without regard to case). Numbered above the six, they come before the lists. 0 for any
// other extension.
int FileTypeFromFixedExtension(std::string_view extension);

}  // namespace zel

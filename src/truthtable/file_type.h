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

}  // namespace zel

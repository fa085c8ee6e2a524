// File masks such as "*.ZDM" or "DATA?.*", matched without regard to case.
#pragma once

#include <string_view>

namespace zel {

// True when the text holds a wildcard ("*" or "?").
bool IsFileMask(std::string_view text);

// Name part and extension are matched separately, so "*.*" also takes names
// without an extension and "*.ZDM" takes "cases.zdm". A mask without a dot is
// matched against the whole name ("*" takes everything).
bool MatchesFileMask(std::string_view name, std::string_view mask);

}  // namespace zel

// Reading and writing the settings file byte for byte.
#pragma once

#include <string>

#include "model/settings.h"

namespace zel {

// Fills `settings` from the file; a missing, short or unreadable file (anything but exactly
// 660 bytes) gives the defaults. Nothing is reported.
void LoadSettings(const std::string& path, Settings& settings);
// Creates or replaces the file with the 660 bytes; failures are ignored (true when written).
bool SaveSettings(const std::string& path, const Settings& settings);

}  // namespace zel

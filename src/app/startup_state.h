// The start-up state: the only global state of the program, one struct owned by the entry
// point and handed by reference to whoever reads it. Plain data, so every layer may see it.
#pragma once

#include <cstdint>
#include <string>

#include "data/default_settings.h"

namespace zel {

struct StartupState {
  std::string base_path;                // BasePath: program directory + base name, no extension
  std::string help_file_path;           // HelpFilePath, completed at start-up
  std::string settings_file_path;       // SettingsFilePath, completed at start-up
  std::string start_directory;          // StartDirectory, with "/"; empty if it could not be read
  bool force_monochrome = false;        // ForceMonochrome (/B)
  bool default_chart_reduction = true;  // DefaultChartReduction (cleared by /T)
  std::string default_output_name = "ZEL.OUT";  // DefaultOutputName
  std::uint8_t last_shift_state = 0;            // LastShiftState
  Settings settings = DefaultSettings();
  bool skip_banner_wait = false;  // tests: show the banner without waiting 2 seconds
};

}  // namespace zel

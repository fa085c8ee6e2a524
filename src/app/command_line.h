// The command line and the completion of the help and settings paths.
#pragma once

#include <string>
#include <vector>

#include "app/startup_state.h"

namespace zel {

// BasePath from the program's own path: directory and base name without the extension;
// "ZEL" (the current directory) when the path is unknown.
std::string BasePathFromProgram(const std::string& program_path);

// Applies the switches /B /D /H /T ("-" for "/", letters in either case), in order; anything
// else is ignored. /Hdir and /Ddir take the text behind the letter (whole, never cut).
void ApplyCommandLine(const std::vector<std::string>& arguments, StartupState& state);

// An empty directory gives base_path + extension; a directory ending in "/" or "\" gets
// file_name directly, any other gets "/" + file_name.
std::string CompletePath(const std::string& directory, const std::string& base_path,
                         const std::string& extension, const std::string& file_name);

// The file as it exists when only the case of its name differs ("zel.HLP" finds "ZEL.HLP");
// the path unchanged otherwise.
std::string ResolveCaseBlind(const std::string& path);

// Everything above: base path, switches, help and settings paths.
void InterpretCommandLine(const std::string& program_path,
                          const std::vector<std::string>& arguments, StartupState& state);

}  // namespace zel

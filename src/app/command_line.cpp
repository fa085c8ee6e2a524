// Command-line switches and the paths of the help and settings files.
#include "app/command_line.h"

#include "system/file_services.h"

namespace zel {

// Turns the program path and the switches into start-up settings and two complete file paths.
// InterpretCommandLine sets the defaults and the base path, then applies the switches, which leave
// plain directories in the two path fields. CompletePath makes file paths of these, and
// ResolveCaseBlind looks for the files under names in another case, so the order of the steps
// matters.
std::string BasePathFromProgram(const std::string& program_path) {
  if (program_path.empty()) return "ZEL";
  std::string extension = ExtensionOf(program_path);
  return program_path.substr(0, program_path.size() - extension.size());
}

void ApplyCommandLine(const std::vector<std::string>& arguments, StartupState& state) {
  for (const std::string& argument : arguments) {
    // The length test comes first, so the two characters read below exist; a lone "/" or "-" is
    // skipped.
    if (argument.size() < 2 || (argument[0] != '/' && argument[0] != '-')) continue;
    char letter = argument[1];
    // Just the switch letter is folded; the text behind it keeps its case, which matters in paths
    // on some systems.
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    // Paths are kept whole: the 80-character limit was the old system's, and a cut path
    // would name another directory.
    std::string rest = argument.substr(2);
    // A later switch overrides an earlier one: "/Hone /Htwo" leaves "two". "/H" alone leaves an
    // empty directory, which CompletePath treats as none given.
    switch (letter) {
      case 'H':
        state.help_file_path = rest;
        break;
      case 'D':
        state.settings_file_path = rest;
        break;
      case 'T':
        state.default_chart_reduction = false;
        break;
      case 'B':
        state.force_monochrome = true;
        break;
      default:
        break;
    }
  }
}

std::string CompletePath(const std::string& directory, const std::string& base_path,
                         const std::string& extension, const std::string& file_name) {
  // With base path "/opt/ZEL" and extension ".HLP" this gives "/opt/ZEL.HLP", while the directory
  // "docs" leads to "docs/ZEL.HLP" below.
  if (directory.empty()) return base_path + extension;
  char last = directory.back();
  if (last == '/' || last == '\\') return directory + file_name;
  return directory + "/" + file_name;
}

std::string ResolveCaseBlind(const std::string& path) {
  // An exact match wins over a file whose name differs in case.
  if (path.empty() || FileExists(path)) return path;
  std::string found = FindFileIgnoringCase(DirectoryOf(path), FileNameOf(path));
  return found.empty() ? path : found;
}

void InterpretCommandLine(const std::string& program_path,
                          const std::vector<std::string>& arguments, StartupState& state) {
  state.force_monochrome = false;
  state.default_chart_reduction = true;
  state.help_file_path.clear();
  state.settings_file_path.clear();
  state.base_path = BasePathFromProgram(program_path);
  ApplyCommandLine(arguments, state);
  // The field holds a directory before this statement and a file path after it, so completing it
  // twice would append a second file name.
  state.help_file_path =
      ResolveCaseBlind(CompletePath(state.help_file_path, state.base_path, ".HLP", "ZEL.HLP"));
  state.settings_file_path =
      ResolveCaseBlind(CompletePath(state.settings_file_path, state.base_path, ".DEF", "ZEL.DEF"));
}

}  // namespace zel

/*
 * Turns a markdown table of folders into include rules and tests single include pairs against
 * them. ReadIncludeRules builds the table and derives the core folders from it; CheckInclude then
 * judges one including path and one included path, giving nothing when the pair is allowed and a
 * message otherwise. QuotedIncludes supplies the included paths from source text. No state is
 * shared beyond the rules passed in, so they must be read first.
 */
#include "layout/include_rules.h"

#include <regex>
#include <sstream>

namespace zel::layout {

namespace {

std::string FolderOf(const std::string& path) {
  // Only the first path part counts: "data/sub/a.h" gives "data", and a bare "a.h" gives an empty
  // string.
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t`");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t`");
  return text.substr(first, last - first + 1);
}

}  // namespace

IncludeRules ReadIncludeRules(const std::string& markdown) {
  IncludeRules rules;
  std::istringstream in(markdown);
  std::string line;
  bool in_table = false;
  while (std::getline(in, line)) {
    if (line.rfind("| folder | may include |", 0) == 0) {
      in_table = true;
      continue;
    }
    if (!in_table) continue;
    // The first line that is not a row ends the table, so later tables are never read.
    if (line.empty() || line[0] != '|') break;
    if (line.rfind("|---", 0) == 0) continue;
    std::vector<std::string> cells;
    std::string cell;
    // Dropping the leading bar makes the folder cell 0: "| data | model support |" gives "data"
    // and "model support".
    std::istringstream row(line.substr(1));
    while (std::getline(row, cell, '|')) cells.push_back(Trim(cell));
    if (cells.empty() || cells[0].empty()) continue;
    // Creates the entry even when no names follow, so the folder still counts as known to
    // CheckInclude.
    std::set<std::string>& allowed = rules.may_include[cells[0]];
    std::istringstream names(cells.size() > 1 ? cells[1] : std::string());
    std::string name;
    while (names >> name) allowed.insert(name);
  }
  // Core folders are those that stand on the model: the model itself and all that include it,
  // except the front ends: the screen-side folders ui and app, and the command line.
  for (const auto& [folder, allowed] : rules.may_include) {
    if (folder == "ui" || folder == "app" || folder == "cli") continue;
    if (folder == "model" || allowed.count("model")) rules.core_folders.insert(folder);
  }
  return rules;
}

bool IsScreenFile(const std::string& path) {
  static const std::regex screen(R"(_(window|dialog|screen)\.(h|cpp)$)");
  return std::regex_search(path, screen);
}

std::optional<std::string> CheckInclude(const IncludeRules& rules, const std::string& from,
                                        const std::string& to) {
  const std::string from_folder = FolderOf(from);
  const std::string to_folder = FolderOf(to);
  if (to_folder.empty()) return std::nullopt;  // a file of tests or of a library
  const auto row = rules.may_include.find(from_folder);
  if (row == rules.may_include.end()) return from + ": folder " + from_folder + " has no rule";
  if (!rules.may_include.count(to_folder)) return std::nullopt;  // not one of ours
  // A screen file inside a core folder is not held to the core limits.
  const bool from_core = rules.core_folders.count(from_folder) && !IsScreenFile(from);
  const bool screen_side = to_folder == "terminal" || to_folder == "widgets" || to_folder == "ui";
  // A screen file named otherwise builds into the core and fails only at the link.
  const std::string naming =
      "; a file that draws or reads keys is a screen file, named *_window, *_dialog or *_screen";
  // Stands before the same-folder test, so a core file may not include a screen file even from its
  // own folder.
  if (from_core && IsScreenFile(to))
    return from + " includes " + to + ": core files never include screen files" + naming;
  if (from_folder == "cli" && IsScreenFile(to))
    return from + " includes " + to + ": the command line never includes screen files";
  if (from_folder == to_folder) return std::nullopt;
  if (row->second.count(to_folder)) return std::nullopt;
  // Screen files in core folders reach the screen side without their row listing it.
  if (!from_core && rules.core_folders.count(from_folder) && screen_side) return std::nullopt;
  return from + " includes " + to + ": " + from_folder + " may not include " + to_folder +
         (from_core && screen_side ? naming : "");
}

std::vector<std::string> QuotedIncludes(const std::string& source) {
  // Anchored at the line start, so angle-bracket includes and those behind // are passed over.
  static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
  std::vector<std::string> found;
  std::istringstream in(source);
  std::string line;
  std::smatch match;
  while (std::getline(in, line))
    if (std::regex_search(line, match, include)) found.push_back(match[1]);
  return found;
}

}  // namespace zel::layout

// The include rules of src/LAYERS.md, read from its table, and the check of one include.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zel::layout {

struct IncludeRules {
  // Folder -> the folders its files may include (its own always).
  std::map<std::string, std::set<std::string>> may_include;
  std::set<std::string> core_folders;
};

// Reads the "| folder | may include |" table; an empty result when there is none.
IncludeRules ReadIncludeRules(const std::string& markdown);

// "truthtable/build_dialog.h" -> true: the build sends *_window, *_dialog and *_screen
// files to the screens library.
bool IsScreenFile(const std::string& path);

// Why `from` (a path below src/, e.g. "data/native_reader.cpp") may not include `to`
// ("log/log.h"), or nothing when it may.
std::optional<std::string> CheckInclude(const IncludeRules& rules, const std::string& from,
                                        const std::string& to);

// The quoted includes of a source text, in order.
std::vector<std::string> QuotedIncludes(const std::string& source);

}  // namespace zel::layout

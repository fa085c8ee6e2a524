// The maps of a function as plain text.
#include "editors/function_map_text.h"

#include <algorithm>

namespace zel {

namespace {

// Lays out each map page as lines of text by counting characters. FunctionMapText takes the header
// width from the row conditions and the cell width from the number of column conditions, then uses
// both on every page so that labels and cells stay under one another. Spaces at the line ends are
// stripped last.
std::string Names(const FunctionMap& map, const std::vector<int>& slots) {
  std::string names;
  for (int slot : slots) {
    if (!names.empty()) names += ' ';
    names += map.VariableName(slot);
  }
  return names;
}

void TrimRight(std::string& line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
}

}  // namespace

std::vector<std::string> FunctionMapText(const FunctionMap& map) {
  const std::string row_names = Names(map, map.RowVariables());
  const std::size_t label_width = map.ColumnVariables().size();
  const std::size_t header_width = std::max(row_names.size(), map.RowVariables().size());
  std::vector<std::string> lines;
  for (int page = 0; page < map.PageCount(); ++page) {
    if (page > 0) lines.emplace_back();
    if (map.PageCount() > 1) lines.push_back(map.PageTitle(page));
    lines.push_back(std::string(header_width, ' ') + ' ' + Names(map, map.ColumnVariables()));
    std::string labels = row_names + std::string(header_width - row_names.size(), ' ');
    for (int column = 0; column < map.Columns(); ++column) labels += ' ' + map.ColumnLabel(column);
    lines.push_back(labels);
    for (int row = 0; row < map.Rows(); ++row) {
      const std::string label = map.RowLabel(row);
      std::string line = std::string(header_width - label.size(), ' ') + label;
      for (int column = 0; column < map.Columns(); ++column) {
        line += ' ';
        line += map.Cell(page, row, column).symbol;
        // A column label has one digit per column condition, so with 3 conditions a symbol is
        // followed by 2 spaces. Without the test, 0 conditions would make the unsigned label_width
        // - 1 wrap round to a huge count.
        if (label_width > 1) line += std::string(label_width - 1, ' ');
      }
      TrimRight(line);
      lines.push_back(line);
    }
  }
  for (std::string& line : lines) TrimRight(line);
  return lines;
}

}  // namespace zel

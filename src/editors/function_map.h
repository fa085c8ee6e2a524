// A function's configurations laid out as Karnaugh maps: the rows take the first half of the
// first eight conditions, the columns the rest (one more for an odd number), each axis in
// reflected Gray-code order, so that neighbouring cells, the edges wrapping round, differ in
// exactly one condition. Conditions past the eighth choose one map (a page) of many.
//
// The map is what the window, the listing and the figure writer draw; it owns no screen code.
// Building it is one pass over the 2^n output codes and, for the case counts, one pass over
// the configuration list per term: at most 4096 cells at 12 conditions.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "model/function_record.h"
#include "model/observed_configuration.h"

namespace zel {

// Conditions shown on one map; the rest page through maps.
inline constexpr int kMapPageConditions = 8;

// What a cell shows: the configuration's output.
enum class MapCellKind : std::uint8_t { kZero, kOne, kDontCare, kContradictory, kRemainder };

struct MapCell {
  int configuration = 0;
  MapCellKind kind = MapCellKind::kRemainder;
  char symbol = '.';
  // A remainder that a term of the function covers: an assumption the solution made.
  bool assumption = false;
  // The cases of the configuration by outcome value 0, 1, don't care.
  std::array<std::uint32_t, 3> cases{};
};

// A run of neighbouring cells of one term on one map, in row and column indices (inclusive).
struct MapRectangle {
  int first_row = 0;
  int last_row = 0;
  int first_column = 0;
  int last_column = 0;
};

class FunctionMap {
 public:
  // `configurations`: the truth table's observed configurations for the cases of each cell and
  // term; empty for a function without cases.
  FunctionMap(const FunctionRecord& function,
              const std::deque<ObservedConfiguration>& configurations);

  int Conditions() const { return conditions_; }
  int PageCount() const { return 1 << static_cast<int>(page_variables_.size()); }
  int Rows() const { return 1 << static_cast<int>(row_variables_.size()); }
  int Columns() const { return 1 << static_cast<int>(column_variables_.size()); }

  // Model variable slots (0-based), in the order their digits stand in the labels.
  const std::vector<int>& RowVariables() const { return row_variables_; }
  const std::vector<int>& ColumnVariables() const { return column_variables_; }
  const std::vector<int>& PageVariables() const { return page_variables_; }
  const std::string& VariableName(int slot) const;

  // The Gray code of a row or column, one digit per variable ("" with no variable).
  std::string RowLabel(int row) const;
  std::string ColumnLabel(int column) const;
  // The values of the page's conditions, e.g. "X9=0 X10=1"; empty when there is one map.
  std::string PageTitle(int page) const;

  int ConfigurationAt(int page, int row, int column) const;
  const MapCell& Cell(int page, int row, int column) const;
  const MapCell& CellOf(int configuration) const {
    return cells_[static_cast<std::size_t>(configuration)];
  }
  struct Place {
    int page = 0;
    int row = 0;
    int column = 0;
  };
  Place PlaceOf(int configuration) const;

  // The function's terms, in list order.
  int TermCount() const { return static_cast<int>(terms_.size()); }
  const Term& TermAt(int term) const { return *terms_[static_cast<std::size_t>(term)]; }
  // The cases the term covers (every configuration of the list inside it).
  std::uint32_t TermCases(int term) const { return term_cases_[static_cast<std::size_t>(term)]; }
  // Whether the term covers the configuration; kAllTerms asks for any term.
  static constexpr int kAllTerms = -1;
  bool Covers(int term, int configuration) const;
  // The term's cells on one page as rectangles of neighbouring rows and columns (a term that
  // wraps round an edge gives one piece at each side); none when it misses the page.
  std::vector<MapRectangle> TermRectangles(int term, int page) const;

 private:
  int AxisValue(const std::vector<int>& variables, int index) const;

  int conditions_ = 0;
  std::vector<int> row_variables_;
  std::vector<int> column_variables_;
  std::vector<int> page_variables_;
  std::array<std::string, kMaxModelVariables> names_;
  std::vector<MapCell> cells_;  // by configuration number
  std::vector<const Term*> terms_;
  std::vector<std::uint32_t> term_cases_;
};

// The symbol of an output code: '0', '1', '-', 'C', or '.' for a remainder or no output. Derived
// functions: to be covered '1', not to be covered '0'.
char MapSymbol(OutputCode code);

}  // namespace zel

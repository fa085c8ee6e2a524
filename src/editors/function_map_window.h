// The map of a function on screen: its configurations as Karnaugh maps, the cells in the
// colours of their outputs, the chosen term's cells highlighted (Tab, Shift-Tab or a click),
// the remainders the solution used marked apart, a configuration's cases on Enter or a
// click, PgDn and PgUp between the maps past eight conditions, Save and Print of the maps.
#pragma once

#include <string>

#include "data/data_set.h"
#include "editors/function_map.h"
#include "editors/output_selection.h"
#include "truthtable/file_type_dialog.h"
#include "ui/output_window.h"

namespace zel {

inline constexpr std::string_view kMapStatusText =
    "Tab=Next Term  PgDn/PgUp=Next/Previous Map  Enter=Configuration  Esc=Log";

struct FunctionMapSettings {
  ShowHelpTopic help;
  // The program's output name: Save proposes it and the name used goes back.
  std::string* output_name = nullptr;
};

class FunctionMapWindow final : public OutputWindow {
 public:
  // The data set holds the function (its record) and its truth table's configurations.
  FunctionMapWindow(Console& console, DataSet& data, FunctionMapSettings settings);

  // Draws and reads keys until Esc or Alt-X.
  void Run();
  // One key; false when it closes the window.
  bool HandleKey(KeyCode key);
  void Draw();

  const FunctionMap& Map() const { return map_; }
  int Page() const { return page_; }
  // The chosen term, or FunctionMap::kAllTerms.
  int ChosenTerm() const { return term_; }
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }

  // OutputWindow
  ResultCode WriteOutputHeader(OutputDestination& out) override;
  ResultCode WriteOutputTitle(OutputDestination& out) override;
  ResultCode WriteListingBody(OutputDestination& out) override;
  DialogChoice ChooseWhatToOutput() override;

 private:
  const FunctionRecord& Record() const { return *data_.truth_table; }
  void ChooseTerm(int step);
  void ChooseTermAt(int configuration);
  void ShowTerm();
  void ShowConfiguration();
  void Click();
  std::string TermExpression(int term) const;

  DataSet& data_;
  FunctionMapSettings settings_;
  FunctionMap map_;
  int page_ = 0;
  int term_ = FunctionMap::kAllTerms;
  int row_ = 0;
  int column_ = 0;
  std::string status_;  // row 25 until the next key; empty: the hint
  OutputItems output_items_ = kOutputItemSource | kOutputItemTable;
  // Where the cells stand.
  int header_width_ = 0;
  int cell_width_ = 2;
  int first_cell_column_ = 0;
  int first_cell_row_ = 0;
};

void OpenFunctionMap(Console& console, DataSet& data, const FunctionMapSettings& settings);

}  // namespace zel

// The data matrix editor: the cases behind a truth table as rows of values to edit, with
// logical rows, row and table summaries, a browse of the table the rows make, listings, and
// saving the rows as a new native data file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/data_set.h"
#include "editors/data_matrix_table.h"
#include "editors/data_row.h"
#include "editors/editor_screen.h"
#include "editors/editor_window.h"
#include "editors/new_data_file_screen.h"
#include "editors/output_selection.h"

namespace zel {

class DataMatrixEditor final : public EditorWindow<DataRow> {
 public:
  // `data.truth_table` is the record the log prepared for the editor.
  DataMatrixEditor(Console& console, DataSet& data, EditorSettings settings);

  // Runs until the user leaves; true when at least one data file was written.
  bool RunEditor();

  int Variables() const { return n_; }
  bool Changed() const { return saving_.Changed(); }
  const MatrixTable& Table() const { return table_; }

  // ListWindow
  void DrawFrame() override;
  void DrawLine(Line line, int row) override;
  void HideMarker() override;
  void ShowMarker() override;
  DataRow NewRow() override { return MakeBlankRow(n_, with_case_ids_); }
  // A blanked row keeps no CaseID at all; saved, it is written as ".".
  void BlankRow(DataRow& row) override { row = MakeBlankRow(n_, false); }
  void AfterKey(KeyCode key) override;
  // OutputWindow
  ResultCode WriteOutputTitle(OutputDestination& out) override;
  ResultCode WriteListingBody(OutputDestination& out) override;
  DialogChoice ChooseWhatToOutput() override;

 private:
  // EditorWindow
  void Command(KeyCode key, Line current) override;
  void AfterSharedDialog() override { ShowHint(); }

  FunctionRecord& Record() { return *data_.truth_table; }
  int Origin() const { return with_case_ids_ ? 18 : 4; }
  std::vector<std::string> IndependentNames() const;
  // The name of the variable under the column cursor, on row 7 above its cell.
  void ShowColumnName();
  void ShowHint();
  // Appends a row after the last one; false when memory did not allow it.
  bool AppendRow();
  void TypeValue(Line current, char value);
  void ShowExpression(const DataRow& row);
  void EditCaseId(Line current);
  void ShowRowSummary(Line current);
  void FindContradictionFrom(Line current);
  void AddLogicalData();
  void SummaryBox();
  void BrowseTruthTable();
  // The save refused for a shortened matrix or a row without output; true when it may go.
  bool MaySave();

  DataSet& data_;
  int n_;
  bool with_case_ids_;
  bool complete_ = true;  // every case of the data has its row
  EditorColours editor_colours_;
  DataMatrixColours colours_;
  NewDataFileScreen saving_;
  MatrixTable table_;
  OutputItems output_items_ = 0;
  bool summary_shown_ = false;
};

// Opens the editor on the data set (its record prepared by the log); true when a data file
// was written.
bool OpenDataMatrixEditor(Console& console, DataSet& data, EditorSettings settings);

}  // namespace zel

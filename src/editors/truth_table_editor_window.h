// The truth table editor: the configurations of the truth table last built, one per line,
// with the number and share of the cases behind each output; recoding outputs, finding
// configurations by output or CaseID, the Old/New summary, listings, and saving the edited
// table as a new native data file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/data_set.h"
#include "editors/case_id_search.h"
#include "editors/editor_screen.h"
#include "editors/editor_window.h"
#include "editors/goto_case_id_dialog.h"
#include "editors/new_data_file_screen.h"
#include "editors/output_selection.h"
#include "editors/truth_table_editing.h"

namespace zel {

// The editor's lines point at the configurations of the data set, in list order.
class TruthTableEditor final : public EditorWindow<ObservedConfiguration*> {
 public:
  TruthTableEditor(Console& console, DataSet& data, EditorSettings settings);

  // Runs until the user leaves; true when at least one new data file was written.
  bool RunEditor();

  static constexpr std::string_view kStatusText =
      "Number of Raw Data Cases for each Truth Table Configuration";

  const OutputTally& OpeningTally() const { return opening_; }
  const NewDataFileScreen& Saving() const { return saving_; }

  // OutputWindow
  ResultCode WriteOutputHeader(OutputDestination& out) override;
  ResultCode WriteOutputTitle(OutputDestination& out) override;
  ResultCode WriteListingBody(OutputDestination& out) override;
  DialogChoice ChooseWhatToOutput() override;
  // ListWindow
  void DrawFrame() override;
  void DrawLine(Line line, int row) override;
  void HideMarker() override;
  void ShowMarker() override;

 private:
  // EditorWindow
  void Command(KeyCode key, Line current) override;
  void AfterSharedDialog() override { ShowStatus(); }

  bool HasCaseIds() const { return data_.truth_table->case_ids != 0; }
  const FunctionRecord& Record() const { return *data_.truth_table; }
  void DrawExpression(const ObservedConfiguration* configuration);
  void ShowStatus();
  void RecodeDialog(Line line);
  void SummaryBox();
  void FindNextOutput(char output, Line current);
  void ViewCaseIds(Line line);
  void GotoCaseId();
  void SearchAgain(SearchDirection direction);
  // Runs the CaseID search from the cursor; moves to and browses the line it finds.
  void Search(SearchStart start);

  DataSet& data_;
  EditorColours colours_;
  NewDataFileScreen saving_;
  OutputTally opening_{};
  OutputItems output_items_ = 0;
  CaseIdSearchState search_;
  GotoCaseIdDialog goto_dialog_;
};

// Opens the editor on the data set's configuration list (an empty list opens an editor that
// says so); true when a new data file was written.
bool OpenTruthTableEditor(Console& console, DataSet& data, EditorSettings settings);

}  // namespace zel

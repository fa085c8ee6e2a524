// The function viewer: a minimized function term by term with the configurations and cases
// each term implies, the Checked and Total rows, check marks and Recompute, the CaseIDs of a
// term, Goto CaseID, Which File, and its listings. It changes nothing in the log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/data_set.h"
#include "editors/case_id_search.h"
#include "editors/editor_listing.h"
#include "editors/editor_screen.h"
#include "editors/editor_window.h"
#include "editors/function_figures.h"
#include "editors/goto_case_id_dialog.h"
#include "editors/output_selection.h"
#include "truthtable/file_type_dialog.h"

namespace zel {

inline constexpr std::string_view kViewerStatusText =
    "Number of Truth Table Configurations and Raw Data Cases Implied by Each Term";

struct ViewerRow {
  const Term* term = nullptr;
  std::size_t index = 0;  // position in the function's term order
  bool checked = true;
};

class FunctionViewer final : public EditorWindow<ViewerRow> {
 public:
  // The data set holds the function (its record) and the configuration list of its truth
  // table; the figures are computed here.
  FunctionViewer(Console& console, DataSet& data, EditorSettings settings);

  const FunctionFigures& Figures() const { return figures_; }
  const TermFigures& CheckedRow() const { return checked_row_; }
  const CaseIdSearchState& SearchState() const { return search_; }
  OutputItems ChosenOutputItems() const { return output_items_; }

  // OutputWindow
  ResultCode WriteOutputHeader(OutputDestination& out) override;
  ResultCode WriteOutputTitle(OutputDestination& out) override;
  ResultCode WriteListingBody(OutputDestination& out) override;
  DialogChoice ChooseWhatToOutput() override;

  // ListWindow
  void DrawFrame() override;
  void DrawLine(Line line, int row) override;
  void DrawPage(Line from) override;
  void HideMarker() override;
  void ShowMarker() override;

 private:
  // EditorWindow
  KeyCode TranslateKey(KeyCode key) override;
  void Command(KeyCode key, Line current) override;
  void AfterSharedDialog() override { ShowStatus(); }

  bool HasCaseIds() const;
  const FunctionRecord& Record() const { return *data_.truth_table; }
  int N() const { return Record().n; }
  void PaintFrame(Screen& screen) const;
  void DrawSummaryRows(Screen& screen) const;
  void ShowStatus();
  TermCaseIds ChainOf(const ViewerRow& row) const;
  void ToggleCheck(Line current);
  void Recompute();
  void ViewCaseIds(Line current);
  void GotoCaseId(Line current);
  void Search(Line current, SearchStart start);
  void Browse(Line line);
  ResultCode WriteFrequencyTable(const ListingLineWriter& write) const;
  ResultCode WriteCaseIds(const ListingLineWriter& write) const;

  DataSet& data_;
  EditorColours colours_;
  FunctionFigures figures_;
  TermFigures checked_row_;           // the Checked row last computed (at opening or by Recompute)
  std::vector<std::string> headers_;  // header block texts by configuration, with CaseIDs
  CaseIdSearchState search_;
  GotoCaseIdDialog goto_dialog_;
  OutputItems output_items_ = 0;
};

// Computes the figures, runs the viewer until Alt-X and frees what it made.
void OpenFunctionViewer(Console& console, DataSet& data, EditorSettings settings);

}  // namespace zel

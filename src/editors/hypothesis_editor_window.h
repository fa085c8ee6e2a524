// The hypothesis editor: the lines of a hypothesis in 0/1/- notation, one product per line,
// typed over the model of a minimized truth table (or edited from an earlier hypothesis), the
// current line shown as a product of names, its menus and listings, and the question on
// leaving.
#pragma once

#include <string>

#include "editors/editor_window.h"
#include "model/function_record.h"
#include "model/row_list.h"
#include "system/result_codes.h"
#include "terminal/console.h"
#include "truthtable/file_type_dialog.h"
#include "widgets/widget_colours.h"

namespace zel {

// How the user left the editor.
enum class HypothesisAnswer { kAdd, kCancel, kUnchanged };

class HypothesisEditor final : public EditorWindow<Term> {
 public:
  // `lines` are the record's lines while the editor runs.
  HypothesisEditor(Console& console, FunctionRecord& record, RowList<Term>& lines,
                   EditorSettings settings);

  bool Changed() const { return changed_; }
  HypothesisAnswer Answer() const { return answer_; }

  // OutputWindow
  ResultCode WriteOutputTitle(OutputDestination& out) override;
  ResultCode WriteListingBody(OutputDestination& out) override;

  // ListWindow
  void DrawFrame() override;
  void DrawLine(Line line, int row) override;
  void DrawPage(Line from) override;
  void HideMarker() override;
  void ShowMarker() override;
  Term NewRow() override;
  void BlankRow(Term& row) override;

 private:
  // EditorWindow
  void Command(KeyCode key, Line current) override;
  void AfterSharedDialog() override { DrawWindow(); }
  // After changes, asks whether to add them, cancel them or go on editing.
  bool MayLeave() override;

  int N() const { return record_.n; }
  // Puts a character at the cursor column of the current line and shows the expression.
  void SetCharacter(Line current, char character, bool move_right);
  void ClearExpression();
  void ShowExpression(const Term& line);

  FunctionRecord& record_;
  RowList<Term>& lines_;
  HypothesisColours colours_;
  bool changed_ = false;
  HypothesisAnswer answer_ = HypothesisAnswer::kUnchanged;
};

// The log's hypothesis command: `record` (kind 4) carries the model of the current function;
// `source` is the current function when it is a hypothesis. 0 when the hypothesis is to be
// added (its lines are the record's terms, its title line "Hypothesis H" + number); 303 when
// nothing is to be added (cancelled, left without changes, or every line blank).
ResultCode EditHypothesis(Console& console, int number, FunctionRecord& record,
                          const FunctionRecord* source, EditorSettings settings);

}  // namespace zel

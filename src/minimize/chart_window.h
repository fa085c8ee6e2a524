// The prime implicant chart on screen: stepwise between the passes of reduction (any earlier
// step can be looked at again) and by hand when the chart is stuck; its listing to a file or
// the printer.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "minimize/chart_driver.h"
#include "minimize/exact_minimization.h"
#include "truthtable/file_type_dialog.h"
#include "ui/list_window.h"
#include "widgets/widget_colours.h"

namespace zel {

enum class ChartWindowMode { kStepwise, kByHand };

// The window's rows are the indices of the chart's rows.
class ChartWindow : public ListWindow<std::size_t>, public ChartStepDisplay {
 public:
  ChartWindow(Console& console, ExactChart& chart, ChartWindowMode mode, ShowHelpTopic help);

  // Stepwise: shows the chart as at its latest step until F10, F9, Esc, Alt-A or Alt-R.
  ChartKey ShowStep(const PrimeImplicantChart& chart) override;
  void ShowMinimizing() override;
  // By hand: until Done (F10 on a complete cover, Alt-A, Alt-R: kContinue) or Esc (kCancel).
  ChartKey RunByHand();

  // All Minima adds the models beyond the first to the log: room for this many.
  void SetModelRoom(std::size_t functions) { model_room_ = functions; }

  int ShownStep() const { return shown_step_; }
  std::size_t FirstColumn() const { return first_column_; }
  int VisibleChartColumns() const { return cells_; }

  // ListWindow
  void DrawFrame() override;
  void DrawLine(Line line, int row) override;
  void HideMarker() override;
  void ShowMarker() override;
  void HandleKey(KeyCode key, Line current) override;
  // OutputWindow
  ResultCode WriteListingBody(OutputDestination& out) override;

 private:
  struct Glyph {
    char character = ' ';
    bool highlight = false;
  };
  const PrimeImplicantChart& Chart() const { return chart_.Chart(); }
  int HeaderRows() const { return Chart().Variables() + 2; }
  int CellColumn(std::size_t column) const;
  Glyph CellGlyph(std::size_t row, std::size_t column) const;
  Glyph RowMark(std::size_t row) const;
  // Under the digits of a column: "X", "O" or blank, and whether the column is drawn bright.
  Glyph ColumnMark(std::size_t column) const;
  // The header lines and row lines of the page that starts at `first`, as plain text.
  std::vector<std::string> PageText(std::size_t first) const;
  std::string StateLabel() const;
  void Redraw();
  void Scroll(long by);
  bool ClickedKey(KeyCode& key);
  // Alt-M: while some column is left to the chart's user.
  bool MinimumOffered() const;
  void TakeMinimumCover();
  void TakeAllMinima();
  void StepwiseKey(KeyCode key);
  void HandKey(KeyCode key, Line current);

  ExactChart& chart_;
  ChartWindowMode mode_;
  ShowHelpTopic help_;
  int shown_step_ = 0;
  std::size_t first_column_ = 0;
  int cells_ = 1;
  ChartColours colours_;
  std::size_t model_room_ = kModelsAddedAtOnce;
};

// The window on `chart`, stepwise, for the chart driver. `output_name`: see ShareOutputName.
// `model_room`: functions the log can still add beside this one (All Minima).
ResultCode MinimizeWithChartOnScreen(Console& console, FunctionRecord& function,
                                     ReductionOrder order, const ShowHelpTopic& help,
                                     std::unique_ptr<ExactChart>& stuck,
                                     std::string* output_name = nullptr,
                                     std::size_t model_room = kModelsAddedAtOnce);

// Minimization by hand of a stuck chart: 0 with the solution in the function, or 303. The
// chart is freed in both cases.
ResultCode MinimizeByHand(Console& console, std::unique_ptr<ExactChart>& chart,
                          const ShowHelpTopic& help, std::string* output_name = nullptr,
                          std::size_t model_room = kModelsAddedAtOnce);

}  // namespace zel

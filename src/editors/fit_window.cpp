// The fit window.
#include "editors/fit_window.h"

#include "editors/fit_figures.h"
#include "widgets/text_view_window.h"

namespace zel {

// Runs the window until it closes; a function without a fit shows the reason there in place of the
// table.
void ShowFitWindow(Console& console, const FunctionRecord& record,
                   const ConfigurationList& configurations) {
  TextViewWindow window(6, 5, 75, 21, "Fit: Consistency and Coverage");
  window.SetLines(FitTableLines(record, configurations));
  window.Run(console);
}

}  // namespace zel

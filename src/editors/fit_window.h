// The function viewer's "Fit: Consistency and Coverage": the fit table of the function in a
// window of its own over the viewer, until Esc.
#pragma once

#include "editors/function_figures.h"
#include "model/function_record.h"
#include "terminal/console.h"

namespace zel {

void ShowFitWindow(Console& console, const FunctionRecord& record,
                   const ConfigurationList& configurations);

}  // namespace zel

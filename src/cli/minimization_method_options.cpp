// The minimization method's options.
#include "cli/minimization_method_options.h"

namespace zel {

// Ties each option that shapes the minimization to a field of the caller's options object, so any
// command can offer the same set.
void AddMinimizationMethodOptions(ArgumentParser& parser, MinimizationOptions& options) {
  parser.AddChoice("--method", options.method, {"exact", "fast"},
                   "exact: prime implicants and the chart, completed by the minimum-cover "
                   "search where it is stuck; fast: Akers' method");
  parser.AddNumber("--time-limit", options.time_limit, 0.1, 86400, "SECONDS",
                   "How long the minimum-cover search of a stuck chart may take");
  // Zero is also the field's initial value, so `seed_given` has to tell a chosen seed from none.
  parser.AddWholeNumber("--seed", options.seed, "N",
                        "Makes the random choices of Akers' method repeatable", options.seed_given);
}

}  // namespace zel

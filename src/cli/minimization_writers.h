// The minimized function (and its complement and assumptions) as text (the log's listing of
// them) and as JSON (the truth table's object with the models and the derived functions).
#pragma once

#include <string>

#include "cli/analysis.h"
#include "cli/json_value.h"
#include "cli/minimization.h"
#include "editors/fit_figures.h"

namespace zel {

std::string MinimizationText(const Analysis& analysis);

JsonValue MinimizationJson(const Analysis& analysis, const MinimizationResult& result,
                           bool case_ids);

// The terms of a function: each with `text` (one of 0, 1, - per condition) and `expression`
// (the words the log writes); a term of a group of equivalent primes has `group`, the
// group's number from 1 (one term of each group is needed). With a `fit`, each term has its
// `consistency`, `raw_coverage` and `unique_coverage` (fractions from 0 to 1; null where the
// term covers no case).
JsonValue TermsJson(const FunctionRecord& record, const FunctionFit* fit = nullptr);

}  // namespace zel

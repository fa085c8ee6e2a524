// Parameters of fit of a function to the cases of its truth table (crisp sets): for each term
// its consistency (cases it covers that show the outcome, of the cases it covers), raw
// coverage (outcome cases it covers, of all outcome cases) and unique coverage (outcome cases
// it covers and no other term does, of all outcome cases); for the whole function the same
// over the cases any term covers. "The outcome" is the cases whose outcome value is the one
// minimized (the other one for a complement); cases whose outcome is a don't care count
// nowhere, and remainders have no case.
//
// The work is one pass over the configuration list per term: at most 4096 fully specified
// configurations at 12 conditions, however many cases they hold.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "editors/function_figures.h"
#include "model/function_record.h"

namespace zel {

struct FitFigure {
  std::uint64_t cases = 0;          // covered, with outcome 0 or 1
  std::uint64_t outcome_cases = 0;  // of them with the outcome
  std::uint64_t unique_outcome_cases = 0;
  // None where the share is of nothing (a term covering no case: "-").
  std::optional<double> consistency;
  std::optional<double> raw_coverage;  // the function's: its coverage
  std::optional<double> unique_coverage;
};

struct FunctionFit {
  int outcome = 1;                  // the outcome value
  std::uint64_t cases = 0;          // in the truth table, with outcome 0 or 1
  std::uint64_t outcome_cases = 0;  // of them with the outcome
  std::vector<FitFigure> terms;     // in term order
  FitFigure function;               // the union of the terms (no unique coverage)
};

// The outcome value the function's terms stand for: the minimized one (1 or 0), the other one
// for a complement; none when both or neither were minimized, or for kinds that claim no
// outcome (assumptions, intersections, graphs).
std::optional<int> FitOutcome(const FunctionRecord& record);

FunctionFit ComputeFit(const std::list<Term>& terms, const ConfigurationList& configurations,
                       int outcome);

// Three decimals, or "-" for a share of nothing.
std::string FitText(const std::optional<double>& share);

// "Fit: Consistency 0.867  Coverage 0.800", the function's descriptive line in the log.
std::string FitNote(const FunctionFit& fit);

// Adds the fit note to the method notes of a minimized function and of its further models,
// when it has a fit.
void AddFitNotes(FunctionRecord& record, const ConfigurationList& configurations);

// Why a function has no fit, or empty when it has one: no outcome, or no case.
std::string NoFitReason(const FunctionRecord& record, const ConfigurationList& configurations);

// The table the viewer shows and lists: a title, the outcome and its cases, a line per term
// and one for the whole function; or the reason there is none.
std::vector<std::string> FitTableLines(const FunctionRecord& record,
                                       const ConfigurationList& configurations);

}  // namespace zel

// Parameters of fit.
#include "editors/fit_figures.h"

#include <cstdio>

#include "system/text_layout.h"

namespace zel {
namespace {

// Measures how well a function's terms match the observed cases and words the result as a one-line
// note or a table. The counts are gathered in one walk over the configurations and turned into
// shares only at the end. A share of zero cases has no value and is carried as an empty optional
// until it is printed as "-". Both outputs first ask for a reason why there is no fit, and only an
// empty reason lets them use the outcome value.
std::optional<double> Share(std::uint64_t part, std::uint64_t whole) {
  if (whole == 0) return std::nullopt;
  return static_cast<double>(part) / static_cast<double>(whole);
}

// Cases with outcome 0 or 1, and of them those with the outcome.
std::uint64_t FitCases(const ObservedConfiguration& configuration) {
  // The first count is widened before adding, so the sum is made in 64 bits.
  return std::uint64_t{configuration.count[0]} + configuration.count[1];
}
std::uint64_t OutcomeCases(const ObservedConfiguration& configuration, int outcome) {
  return configuration.count[outcome == 1 ? 1 : 0];
}

// Pads only: taking the larger of the two sizes keeps a longer text from being cut.
std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

std::string RightText(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The widths 14, 7, 13, 14 and 17 end the figures under the ends of the table's headings, at
// column 65; a label over 14 characters pushes its line to the right.
std::string FitLine(const std::string& label, const FitFigure& figure, bool unique) {
  return Padded(label, 14) + RightAligned(figure.cases, 7) +
         RightText(FitText(figure.consistency), 13) + RightText(FitText(figure.raw_coverage), 14) +
         (unique ? RightText(FitText(figure.unique_coverage), 17) : "");
}

}  // namespace

std::optional<int> FitOutcome(const FunctionRecord& record) {
  const std::string& letters = record.minimized_set_letters;
  const bool one = letters.find('1') != std::string::npos;
  const bool zero = letters.find('0') != std::string::npos;
  // Equal flags mean both outcomes were minimized or neither was, so no single outcome can be
  // measured.
  if (one == zero) return std::nullopt;
  const int minimized = one ? 1 : 0;
  switch (record.kind) {
    case FunctionKind::kMinimized:
    case FunctionKind::kHypothesis:
      return minimized;
    case FunctionKind::kMinimizedComplement:
    case FunctionKind::kHypothesisComplement:
      // A complement describes the opposite outcome: with 1 minimized, its terms are measured
      // against outcome 0.
      return 1 - minimized;
    default:
      return std::nullopt;
  }
}

// With outcome 1, a configuration of 2 cases at 0 and 3 at 1 adds 5 cases and 3 outcome cases to
// each term covering it, but only once to the function. Overlapping terms can therefore have raw
// coverages that add up to more than the function's coverage.
FunctionFit ComputeFit(const std::list<Term>& terms, const ConfigurationList& configurations,
                       int outcome) {
  FunctionFit fit;
  fit.outcome = outcome;
  // One figure per term in list order; the indexes in `covering` rely on this.
  fit.terms.resize(terms.size());
  std::vector<std::size_t> covering;
  for (const ObservedConfiguration& configuration : configurations) {
    const std::uint64_t cases = FitCases(configuration);
    const std::uint64_t outcome_cases = OutcomeCases(configuration, outcome);
    fit.cases += cases;
    fit.outcome_cases += outcome_cases;
    covering.clear();
    std::size_t t = 0;
    for (const Term& term : terms) {
      if (TermCovers(term, configuration)) covering.push_back(t);
      ++t;
    }
    for (std::size_t k : covering) {
      fit.terms[k].cases += cases;
      fit.terms[k].outcome_cases += outcome_cases;
    }
    // Exactly one covering term means no other term accounts for these outcome cases.
    if (covering.size() == 1) fit.terms[covering.front()].unique_outcome_cases += outcome_cases;
    if (!covering.empty()) {
      fit.function.cases += cases;
      fit.function.outcome_cases += outcome_cases;
    }
  }
  // Shares wait until here because coverage divides by the outcome cases of the whole list,
  // covered or not.
  for (FitFigure& term : fit.terms) {
    term.consistency = Share(term.outcome_cases, term.cases);
    term.raw_coverage = Share(term.outcome_cases, fit.outcome_cases);
    term.unique_coverage = Share(term.unique_outcome_cases, fit.outcome_cases);
  }
  fit.function.consistency = Share(fit.function.outcome_cases, fit.function.cases);
  // The function's unique coverage is left without a value.
  fit.function.raw_coverage = Share(fit.function.outcome_cases, fit.outcome_cases);
  return fit;
}

std::string FitText(const std::optional<double>& share) {
  if (!share) return "-";
  char text[16];
  // A share is at most 1, so its text, such as "1.000", fits the buffer.
  std::snprintf(text, sizeof text, "%.3f", *share);
  return text;
}

std::string FitNote(const FunctionFit& fit) {
  return "Fit: Consistency " + FitText(fit.function.consistency) + "  Coverage " +
         FitText(fit.function.raw_coverage);
}

// Notes are appended, so a second call on the same record would repeat them.
void AddFitNotes(FunctionRecord& record, const ConfigurationList& configurations) {
  if (!NoFitReason(record, configurations).empty()) return;
  // The outcome has a value here, since an empty reason implies one; the further models are
  // measured against it too.
  const int outcome = *FitOutcome(record);
  record.method_notes.push_back(FitNote(ComputeFit(record.terms, configurations, outcome)));
  for (FurtherModel& model : record.further_models) {
    model.notes.push_back(FitNote(ComputeFit(model.terms, configurations, outcome)));
  }
}

// Cases without the wanted outcome still give a fit: consistency is then 0.000 for covered cases,
// and coverage is "-".
std::string NoFitReason(const FunctionRecord& record, const ConfigurationList& configurations) {
  if (!FitOutcome(record)) return "Fit: None, the Function Stands for No Outcome of 0 or 1.";
  std::uint64_t cases = 0;
  for (const ObservedConfiguration& configuration : configurations) {
    cases += FitCases(configuration);
  }
  if (cases == 0) return "Fit: None, the Data Set Has No Case with an Outcome of 0 or 1.";
  return {};
}

std::vector<std::string> FitTableLines(const FunctionRecord& record,
                                       const ConfigurationList& configurations) {
  std::vector<std::string> lines = {"FIT: CONSISTENCY AND COVERAGE", ""};
  const std::string reason = NoFitReason(record, configurations);
  if (!reason.empty()) {
    lines.push_back(reason);
    return lines;
  }
  const FunctionFit fit = ComputeFit(record.terms, configurations, *FitOutcome(record));
  // The dependent variable's name follows the n independent ones, hence index n.
  lines.push_back("Outcome: " + record.variable_names[record.n] + " = " +
                  std::to_string(fit.outcome) + "   Cases: " + std::to_string(fit.cases) + ", " +
                  std::to_string(fit.outcome_cases) + " with the Outcome");
  lines.emplace_back();
  lines.push_back("Term            Cases  Consistency  Raw Coverage  Unique Coverage");
  std::size_t t = 0;
  // `t` steps along with the list, pairing each term with its own figure.
  for (const Term& term : record.terms) lines.push_back(FitLine(term.text, fit.terms[t++], true));
  lines.push_back(FitLine("Function", fit.function, false));
  return lines;
}

}  // namespace zel

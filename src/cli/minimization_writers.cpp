// The minimization's writers.
#include "cli/minimization_writers.h"

#include <span>

#include "cli/log_text.h"
#include "cli/truth_table_writers.h"
#include "model/function_record.h"
#include "model/term_words.h"
#include "system/cp437.h"

namespace zel {

// Writes the result of a minimization either as the text of the analysis' log or as a JSON object
// that extends the truth table's. For JSON, the functions are looked up in the log by the indices
// in the result, and each becomes a list of terms; only the models also carry figures and, where
// it can be computed, their fit. The minimization must have succeeded first, since the indices
// come from it.
std::string MinimizationText(const Analysis& analysis) { return LogText(analysis.GetLog()); }

namespace {

// An absent share becomes a default-constructed JSON value, so the key stays in the object;
// figures are left out altogether only when there is no fit.
JsonValue Fraction(const std::optional<double>& share) {
  return share ? JsonValue(*share) : JsonValue();
}

// One model: its terms with their fit, the model's fit, and what the minimization says of it.
JsonValue ModelJson(const Analysis& analysis, const FunctionRecord& record,
                    const MinimizationFigures& figures) {
  JsonValue model = JsonValue::Object();
  std::optional<FunctionFit> fit;
  // FitOutcome is dereferenced unchecked, so this test must come first. Without a fit, both the
  // model's and its terms' fit figures are omitted.
  if (NoFitReason(record, analysis.Data().configurations).empty()) {
    fit = ComputeFit(record.terms, analysis.Data().configurations, *FitOutcome(record));
  }
  model.Set("terms", TermsJson(record, fit ? &*fit : nullptr));
  model.Set("primes", static_cast<std::uint64_t>(figures.primes));
  model.Set("proven", figures.proven);
  if (figures.lower_bound) {
    model.Set("lower_bound", static_cast<std::uint64_t>(*figures.lower_bound));
  }
  model.Set("method", figures.method);
  std::uint64_t literals = 0;
  for (const Term& term : record.terms) {
    // A dash means the condition is not in the term, so it adds nothing: the terms 1-0 and --1
    // give 2 + 1 = 3 literals. The cut to n characters keeps anything after the conditions out of
    // the count.
    for (char c : term.text.substr(0, record.n)) literals += c != '-';
  }
  model.Set("literals", literals);
  if (fit) {
    model.Set("consistency", Fraction(fit->function.consistency));
    model.Set("coverage", Fraction(fit->function.raw_coverage));
  }
  return model;
}

}  // namespace

JsonValue TermsJson(const FunctionRecord& record, const FunctionFit* fit) {
  // Only the first n names belong to conditions; the outcome's name follows them at position n.
  const std::span<const std::string> names(record.variable_names.data(), record.n);
  JsonValue terms = JsonValue::Array();
  int group = 0;
  int index = 0;
  bool in_group = false;
  for (const Term& term : record.terms) {
    // The labels bracket a group: its first term raises the number and its last one ends it, with
    // the terms between inheriting the number. Ungrouped terms get no `group` key and do not use
    // up a number.
    if (term.label == kLabelGroupFirst) {
      in_group = true;
      ++group;
    }
    std::string expression;
    for (const std::string& word : TermWords(term.text, names)) {
      expression += (expression.empty() ? "" : " ") + word;
    }
    JsonValue one = JsonValue::Object();
    one.Set("text", term.text.substr(0, record.n));
    one.Set("expression", cp437::ToUtf8(expression, false));
    if (in_group) one.Set("group", group);
    if (fit != nullptr) {
      // The fit's terms run parallel to the record's, so the index must advance for every term,
      // grouped or not.
      const FitFigure& figure = fit->terms[static_cast<std::size_t>(index)];
      one.Set("consistency", Fraction(figure.consistency));
      one.Set("raw_coverage", Fraction(figure.raw_coverage));
      one.Set("unique_coverage", Fraction(figure.unique_coverage));
    }
    ++index;
    terms.Append(std::move(one));
    // Cleared only after the term is written, because the last term still belongs to its group.
    if (term.label == kLabelGroupLast) in_group = false;
  }
  return terms;
}

JsonValue MinimizationJson(const Analysis& analysis, const MinimizationResult& result,
                           bool case_ids) {
  JsonValue json = TruthTableJson(analysis, case_ids);
  const Log& log = analysis.GetLog();
  const FunctionRecord& minimized = log.Record(result.minimized);
  json.Set("outputs_minimized", minimized.minimized_set_letters);
  json.Set("dont_cares_used", minimized.dont_care_set_letters);

  const MinimizationFigures& figures = result.figures;
  JsonValue models = JsonValue::Array();
  models.Append(ModelJson(analysis, minimized, figures));
  for (int index : result.further_models) {
    // The further models share one set of figures with the first, such as primes and method; their
    // literals and fit are worked out from their own terms.
    models.Append(ModelJson(analysis, log.Record(index), figures));
  }
  json.Set("models", std::move(models));
  if (figures.all_models) {
    json.Set("models_found", figures.models_found);
    json.Set("all_models_found", figures.all_models_found);
  }

  for (const auto& [key, index] :
       {std::pair{"complement", result.complement}, std::pair{"assumptions", result.assumptions}}) {
    // Index 0 means the function was not made, and its key is then absent rather than an empty
    // list.
    if (index == 0) continue;
    JsonValue derived = JsonValue::Object();
    derived.Set("terms", TermsJson(log.Record(index)));
    json.Set(key, std::move(derived));
  }
  return json;
}

}  // namespace zel

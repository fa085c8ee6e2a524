// The minimization's writers.
#include "cli/minimization_writers.h"

#include <span>

#include "cli/log_text.h"
#include "cli/truth_table_writers.h"
#include "model/function_record.h"
#include "model/term_words.h"
#include "system/cp437.h"

namespace zel {

std::string MinimizationText(const Analysis& analysis) { return LogText(analysis.GetLog()); }

JsonValue TermsJson(const FunctionRecord& record) {
  const std::span<const std::string> names(record.variable_names.data(), record.n);
  JsonValue terms = JsonValue::Array();
  int group = 0;
  bool in_group = false;
  for (const Term& term : record.terms) {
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
    terms.Append(std::move(one));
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
  JsonValue model = JsonValue::Object();
  model.Set("terms", TermsJson(minimized));
  model.Set("primes", static_cast<std::uint64_t>(figures.primes));
  model.Set("proven", figures.proven);
  if (figures.lower_bound)
    model.Set("lower_bound", static_cast<std::uint64_t>(*figures.lower_bound));
  model.Set("method", figures.method);
  JsonValue models = JsonValue::Array();
  models.Append(std::move(model));
  json.Set("models", std::move(models));

  for (const auto& [key, index] :
       {std::pair{"complement", result.complement}, std::pair{"assumptions", result.assumptions}}) {
    if (index == 0) continue;
    JsonValue derived = JsonValue::Object();
    derived.Set("terms", TermsJson(log.Record(index)));
    json.Set(key, std::move(derived));
  }
  return json;
}

}  // namespace zel

// The truth table's writers.
#include "cli/truth_table_writers.h"

#include "cli/log_text.h"
#include "editors/truth_table_editing.h"
#include "editors/truth_table_listing.h"
#include "model/function_record.h"
#include "system/cp437.h"

namespace zel {
namespace {

// Writes an analysis' truth table as a text listing, a JSON object or CSV, none of which changes
// the analysis. All three walk the same list of observed configurations, and the helpers cut out
// the condition values, flatten the case IDs and quote CSV fields. JSON and CSV convert names and
// case IDs from code page 437 to UTF-8.
std::string Utf8(std::string_view cp437_text) { return cp437::ToUtf8(cp437_text, false); }

// Flattens the configuration's merged blocks into one list, keeping the order of the blocks and of
// the entries within each.
std::vector<std::string> CaseIdsOf(const ObservedConfiguration& configuration) {
  std::vector<std::string> ids;
  for (const CaseIdBlock& block : MergedCaseIds(configuration)) {
    for (std::string_view entry : CaseIdEntries(block)) ids.emplace_back(EntryCaseId(entry));
  }
  return ids;
}

// A finished configuration has its output letter appended to its text, so the text must be cut to
// the n conditions: with n = 3, 1011 gives 101.
std::string ConditionsOf(const ObservedConfiguration& configuration, int n) {
  return configuration.text.substr(0, static_cast<std::size_t>(n));
}

// A CSV field, quoted when it holds a separator, a quote or a line end.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // A quote inside a quoted field is doubled, so a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string TruthTableText(const Analysis& analysis, bool case_ids) {
  Log log;
  // The truth table's lines as the log shows them, rendered apart from the analysis' log.
  const int index = log.AddFunction();
  // The reference is taken after the function is added, and the table is copied into it, so
  // rendering works on the temporary log and leaves the analysis' own log alone.
  FunctionRecord& copy = log.Record(index);
  const FunctionRecord& record = analysis.TruthTable();
  CopyModel(false, copy, record);
  CopySelectIf(copy.select_if, record.select_if);
  RenderAtEnd(log, index);
  std::string text = LogText(log);
  text += "FILE SUMMARY\n\n";
  for (const std::string& line : analysis.FileSummary()) text += line + "\n";
  text += "\n";
  for (const ObservedConfiguration& configuration : analysis.Data().configurations) {
    text += ConfigurationLine(configuration) + "\n";
  }
  // Asking for case IDs is not enough: the record must say that it has them, otherwise the section
  // and its blank line are left out.
  if (case_ids && record.case_ids != 0) {
    text += "\n";
    for (const std::string& line : TruthTableCaseIdLines(analysis.Data().configurations)) {
      text += line + "\n";
    }
  }
  return text;
}

JsonValue TruthTableJson(const Analysis& analysis, bool case_ids) {
  const FunctionRecord& record = analysis.TruthTable();
  const int n = record.n;
  JsonValue json = JsonValue::Object();
  json.Set("file", analysis.FilePath());
  json.Set("type", FileTypeName(record.file_type));
  // The outcome's name is stored right after the n condition names, at index n.
  json.Set("outcome", Utf8(record.variable_names[static_cast<std::size_t>(n)]));
  JsonValue conditions = JsonValue::Array();
  for (int i = 0; i < n; ++i)
    conditions.Append(Utf8(record.variable_names[static_cast<std::size_t>(i)]));
  json.Set("conditions", std::move(conditions));

  const CaseFigures& figures = analysis.Cases();
  const char* letters[] = {"0", "1", "-", "C"};
  JsonValue cases = JsonValue::Object();
  cases.Set("read", figures.read);
  cases.Set("dropped", figures.dropped);
  cases.Set("converted", figures.converted);
  // The letters are matched to the counts by position, so `by_output` may have no more than the
  // four entries named here.
  for (std::size_t k = 0; k < figures.by_output.size(); ++k) {
    cases.Set(letters[k], figures.by_output[k]);
  }
  json.Set("cases", std::move(cases));

  JsonValue configurations = JsonValue::Array();
  for (const ObservedConfiguration& configuration : analysis.Data().configurations) {
    JsonValue one = JsonValue::Object();
    one.Set("text", ConditionsOf(configuration, n));
    one.Set("output", std::string(1, OutputOf(configuration)));
    JsonValue counts = JsonValue::Object();
    // A configuration counts its cases by the outcome values 0, 1 and - only; C can appear as its
    // resolved output but has no count of its own.
    for (std::size_t k = 0; k < 3; ++k) counts.Set(letters[k], configuration.count[k]);
    one.Set("cases", std::move(counts));
    if (case_ids) {
      JsonValue ids = JsonValue::Array();
      for (const std::string& id : CaseIdsOf(configuration)) ids.Append(Utf8(id));
      one.Set("case_ids", std::move(ids));
    }
    configurations.Append(std::move(one));
  }
  json.Set("configurations", std::move(configurations));
  return json;
}

std::string TruthTableCsv(const Analysis& analysis, bool case_ids) {
  const FunctionRecord& record = analysis.TruthTable();
  const int n = record.n;
  std::string text;
  for (int i = 0; i < n; ++i) {
    text += CsvField(Utf8(record.variable_names[static_cast<std::size_t>(i)])) + ",";
  }
  // Each condition name already ends with a comma, so the fixed headers can follow directly; the
  // rows below must keep the same column order.
  text += "output,cases 0,cases 1,cases -";
  if (case_ids) text += ",case_ids";
  text += "\n";
  for (const ObservedConfiguration& configuration : analysis.Data().configurations) {
    // Each value brings its own comma, so the output letter can follow at once: 101 with output 1
    // gives 1,0,1,1.
    for (char value : ConditionsOf(configuration, n)) text += std::string(1, value) + ",";
    text += std::string(1, OutputOf(configuration));
    for (std::size_t k = 0; k < 3; ++k) text += "," + std::to_string(configuration.count[k]);
    if (case_ids) {
      std::string ids;
      // The IDs are joined before quoting, so the list stays one CSV field: A1 and B,2 become
      // "A1;B,2". A configuration without IDs gets an empty field, which keeps the columns
      // aligned.
      for (const std::string& id : CaseIdsOf(configuration)) ids += (ids.empty() ? "" : ";") + id;
      text += "," + CsvField(Utf8(ids));
    }
    text += "\n";
  }
  return text;
}

}  // namespace zel

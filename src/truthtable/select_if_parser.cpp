// Select If parsing: condition records, value conversion by file and variable type, and
// the error texts.
#include "truthtable/select_if_parser.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "data/whole_name_match.h"
#include "model/function_record.h"
#include "system/text_layout.h"

namespace zel {
namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsOperatorChar(char c) { return c == '<' || c == '=' || c == '>'; }

// A whole decimal integer with an optional sign, nothing else.
bool ReadInteger(std::string_view text, std::int64_t& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// A whole decimal real (digits, point, exponent); infinities and NaN are not numbers here.
bool ReadReal(std::string_view text, double& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  for (char c : text) {
    const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E';
    if (!allowed) return false;
  }
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

template <typename T>
bool FitsIn(std::int64_t value) {
  return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

// Fills the value fields of a condition on a variable of a foreign file; false when the
// value does not read as a number of the variable's kind.
bool ConvertForeignValue(char type, const std::string& value, SelectIfCondition& condition) {
  if (value == ".") {
    condition.text_value = value;
    return true;
  }
  std::int64_t whole = 0;
  double real = 0.0;
  switch (type) {
    // A number outside the type's range is refused rather than cut to its low bits,
    // which would silently compare with another number.
    case 'b':
      if (!ReadInteger(value, whole) || !FitsIn<std::int8_t>(whole)) return false;
      condition.byte_value = static_cast<std::int8_t>(whole);
      return true;
    case 'i':
      if (!ReadInteger(value, whole) || !FitsIn<std::int16_t>(whole)) return false;
      condition.integer_value = static_cast<std::int16_t>(whole);
      return true;
    case 'l':
      if (!ReadInteger(value, whole) || !FitsIn<std::int32_t>(whole)) return false;
      condition.long_value = static_cast<std::int32_t>(whole);
      return true;
    case 'f':
      if (!ReadReal(value, real)) return false;
      if (std::fabs(real) > std::numeric_limits<float>::max()) return false;
      condition.single_value = static_cast<float>(real);
      return true;
    case 'd':
      if (!ReadReal(value, real)) return false;
      condition.double_value = real;
      return true;
    default:
      condition.text_value = value.substr(0, kSelectTextValueLength);
      return true;
  }
}

// Native variables hold codes; the value's first character names one.
bool ConvertNativeValue(const std::string& value, SelectIfCondition& condition) {
  switch (value.front()) {
    case '0':
      condition.text_value = "0";
      return true;
    case '1':
      condition.text_value = "1";
      return true;
    case '-':
    case '2':
      condition.text_value = "-";
      return true;
    default:
      return false;
  }
}

}  // namespace

SelectIfParseResult ParseSelectIfText(const SelectIfFileView& file, std::string_view text) {
  SelectIfParseResult result;
  if (text.find_first_not_of(' ') == std::string_view::npos) return result;

  std::string source(text);
  source += ',';
  std::string name;
  std::string operator_chars;
  std::string value;
  std::uint8_t op = 0;
  int whole = 0;  // the variable of a name taken whole, while nothing else was added to it
  bool error = false;
  bool last_converted = true;  // of the last condition stored

  for (std::size_t k = 0; k < source.size() && !error; ++k) {
    const char c = source[k];
    if (c == ',') {
      if (name.empty() || operator_chars.empty() || value.empty()) {
        error = true;
        break;
      }
      SelectIfCondition condition;
      condition.op = op;
      condition.condition_text =
          (name + operator_chars + value).substr(0, kSelectConditionTextLength);
      if (whole != 0) {
        condition.column = static_cast<std::int16_t>(whole);
        if (file.native) {
          last_converted = ConvertNativeValue(value, condition);
        } else {
          last_converted = ConvertForeignValue(file.type_letter ? file.type_letter(whole) : 'c',
                                               value, condition);
        }
      } else if (file.native && name == "CASEID") {
        condition.column = file.has_case_ids ? kCaseIdColumn : 0;
        // As long as the reader keeps CaseIDs: cut to 12, a longer CaseID could never match.
        condition.text_value = value.substr(0, kCaseRecordIdLength);
        last_converted = true;
      } else {
        const int column = file.find_variable ? file.find_variable(name) : 0;
        condition.column = static_cast<std::int16_t>(column);
        if (file.native) {
          last_converted = ConvertNativeValue(value, condition);
        } else {
          const char type = (column > 0 && file.type_letter) ? file.type_letter(column) : 'c';
          last_converted = ConvertForeignValue(type, value, condition);
        }
      }
      const bool text_operator_ok = condition.text_value.empty() ||
                                    condition.op == kOperatorEqual ||
                                    condition.op == kOperatorNotEqual;
      error = !text_operator_ok || !IsAcceptedSelectOperator(condition.op) ||
              condition.column == 0 || !last_converted;
      result.conditions.push_back(std::move(condition));
      if (!error) {
        name.clear();
        operator_chars.clear();
        value.clear();
        op = 0;
        whole = 0;
      }
    } else if (c == ' ') {
      continue;
    } else if (IsOperatorChar(c)) {
      operator_chars += c;
      op = static_cast<std::uint8_t>(op + static_cast<unsigned char>(c));
    } else if (operator_chars.empty()) {
      if (name.empty() && file.match_whole_name && file.variable_name) {
        // A name the program offers with a blank, "-" or "," in it is taken whole.
        const auto [variable, length] = file.match_whole_name(std::string_view(source).substr(k));
        if (variable != 0) {
          whole = variable;
          name = file.variable_name(variable);
          k += length - 1;
          continue;
        }
      }
      whole = 0;  // more letters after a whole name make another name
      name += UpperAscii(c);
    } else {
      value += c;
    }
  }

  if (error) {
    if (!result.conditions.empty() && result.conditions.back().column == 0) {
      result.error = "Can't Find Variable: " + name;
    } else if (!result.conditions.empty() && !last_converted) {
      result.error = "Value Out of Range: " + value;
    } else {
      result.error = "Illegal Operator: " + operator_chars;
    }
    result.conditions.clear();
  }
  return result;
}

std::string ParseSelectIf(DataSet& data, std::string_view text) {
  FunctionRecord& record = *data.truth_table;
  SelectIfFileView view;
  view.native = record.file_type == kFileNative;
  view.has_case_ids = record.case_ids != 0;
  view.find_variable = [&data](std::string_view name) { return FindVariable(data, name); };
  view.type_letter = [&data](int k) { return data.Variable(k).type; };
  view.match_whole_name = [&data](std::string_view rest) {
    const WholeNameMatch match = MatchWholeName(data, rest, " <=>");
    return std::pair<int, std::size_t>(match.variable, match.length);
  };
  view.variable_name = [&data](int k) { return std::string(Trimmed(data.Variable(k).name)); };
  SelectIfParseResult parsed = ParseSelectIfText(view, text);
  record.select_if = std::move(parsed.conditions);
  return parsed.error;
}

}  // namespace zel

// Validation and the text rules of the build dialog's fields.
#include "truthtable/build_entries.h"

#include <algorithm>

#include "data/foreign_text.h"
#include "data/whole_name_match.h"
#include "model/function_record.h"
#include "model/truth_table_model.h"
#include "system/cp437.h"
#include "system/text_layout.h"
#include "truthtable/case_reading.h"
#include "truthtable/select_if_parser.h"

namespace zel {
namespace {

bool IsBlankText(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// The length of the longest of `names` (blanks at their ends left out) that `text` starts
// with, letters compared without regard to case, ending at the text's end or a blank or a
// comma; 0 when none does.
std::size_t WholeNameAt(std::string_view text, const std::vector<std::string>& names) {
  // A candidate no longer than the best so far is skipped, so the order of the names does not
  // matter. With "A B" and "A B C" on offer, the text "A B C,D" gives 5, not 3.
  std::size_t best = 0;
  for (const std::string& name : names) {
    const std::string wanted = AsciiToUpper(Trimmed(name));
    if (wanted.empty() || wanted.size() > text.size() || wanted.size() <= best) continue;
    if (AsciiToUpper(text.substr(0, wanted.size())) != wanted) continue;
    // Without this test the name "A B" would also match the start of "A BX", and the item would be
    // cut in two.
    if (wanted.size() < text.size() && text[wanted.size()] != ' ' && text[wanted.size()] != ',') {
      continue;
    }
    best = wanted.size();
  }
  return best;
}

// The items of a list field's text, upper-cased: names that hold separators whole, every
// other name up to the next blank or comma.
std::vector<std::string> ListItems(std::string_view text, const std::vector<std::string>& whole) {
  std::vector<std::string> items;
  std::size_t k = 0;
  // Runs of blanks and commas count as one separator, so "A, ,B" gives two items and no empty one.
  while (k < text.size()) {
    while (k < text.size() && (text[k] == ' ' || text[k] == ',')) ++k;
    if (k == text.size()) break;
    std::size_t length = WholeNameAt(text.substr(k), whole);
    // A length of 0 means that no whole name starts here. The item then runs to the next
    // separator, and it has at least one letter because the separators were skipped above.
    if (length == 0) {
      while (k + length < text.size() && text[k + length] != ' ' && text[k + length] != ',') {
        ++length;
      }
    }
    items.push_back(AsciiToUpper(text.substr(k, length)));
    k += length;
  }
  return items;
}

// The commas of a list field turned into blanks, except those inside whole names.
std::string CommasToBlanks(std::string_view text, const std::vector<std::string>& whole) {
  std::string out;
  std::size_t k = 0;
  while (k < text.size()) {
    // A whole name is looked for only where an item can begin, so the tail of another name is not
    // taken for one. With the whole name "A,B", the text "A,B,C" becomes "A,B C".
    const bool item_start = k == 0 || text[k - 1] == ' ' || text[k - 1] == ',';
    if (const std::size_t length = item_start ? WholeNameAt(text.substr(k), whole) : 0;
        length > 0) {
      out += text.substr(k, length);
      k += length;
      continue;
    }
    out += text[k] == ',' ? ' ' : text[k];
    ++k;
  }
  return out;
}

const std::string& ModelName(const DataSet& data, int column) { return data.Variable(column).name; }

}  // namespace

// Reads the text one character at a time, collecting a name in `token` or `whole` and looking it
// up when a separator ends it. Names become 1-based columns in the order typed. Reading stops at
// the first name not found, and duplicates are kept here for ValidateBuildEntries to find.
VariableList ParseVariableList(const DataSet& data, std::string_view text) {
  VariableList list;
  std::string source(text);
  // The added blank ends the last name, so it is looked up by the same branch as the others.
  source += ' ';
  std::string token;
  int whole = 0;  // the variable of a name taken whole (it holds a separator)
  bool range = false;
  bool failed = false;
  const auto add = [&list, &range](int found) {
    if (range) {
      // The start of the range is already in the list as its last entry, so filling begins one
      // column later. For "V1-V4" on columns 1 to 4, V1 gave 1 and this adds 2, 3 and 4. With an
      // empty list the range begins at column 1.
      const int last = list.count == 0 ? 0 : list.columns[list.count - 1];
      for (int column = last + 1; column <= found && list.count < kMaxModelVariables; ++column) {
        list.columns[list.count++] = static_cast<std::uint16_t>(column);
      }
      range = false;
    } else {
      list.columns[list.count++] = static_cast<std::uint16_t>(found);
    }
  };
  // Stopping at a full list is what keeps `add` inside the array, since a single name is stored
  // there without a test of its own.
  for (std::size_t k = 0; k < source.size() && !failed && list.count < kMaxModelVariables; ++k) {
    const char c = source[k];
    if (c == ' ' || c == ',' || c == '-') {
      if (whole != 0) {
        add(whole);
        whole = 0;
        token.clear();
      } else if (!token.empty()) {
        const int found = FindVariable(data, token);
        if (found == 0) {
          failed = true;
          break;
        }
        add(found);
        token.clear();
      }
      // Set only after the name before the "-" was added, so that name goes in by itself or closes
      // an earlier range. The flag survives blanks, so "V1 - V4" works like "V1-V4".
      if (c == '-') range = true;
    } else if (token.empty() && whole == 0) {
      // A name the program offers with a separator in it is taken whole, the longest first.
      const WholeNameMatch match = MatchWholeName(data, std::string_view(source).substr(k), " ,-");
      if (match.variable != 0) {
        whole = match.variable;
        token = data.Variable(whole).name;
        // One less than the match, because the loop's own step moves past the last letter.
        k += match.length - 1;
      } else {
        token += AsciiToUpper(c);
      }
    } else if (whole == 0 && token.size() < kMaxVariableNameLength) {
      token += AsciiToUpper(c);
    }
  }
  if (failed) {
    // `token` still holds the name that failed, because it is cleared only after a successful
    // lookup.
    list.error = token;
  } else if (range) {
    list.error = "-";
  } else if (list.count > kMaxIndependentVariables) {
    list.error = "+";
  }
  return list;
}

namespace {

// An unfinished range and too many names have messages of their own.
BuildProblem ListProblem(const std::string& error, BuildField field) {
  if (error == "-") return {5, error, field};
  if (error == "+") return {6, error, field};
  return {1, error, field};
}

}  // namespace

// Empty required fields are reported before any name is looked up. The later steps build on the
// earlier ones: the dependent variable's place follows from n, and the duplicate test needs all
// the columns. A return part of the way leaves in the record what was written before it.
BuildProblem ValidateBuildEntries(DataSet& data, const BuildEntries& entries) {
  FunctionRecord& record = *data.truth_table;
  std::string dependent;
  for (char c : entries.dependent) {
    // Blanks are dropped wherever they stand, so "AB C" is looked up as "ABC" unless the whole
    // field matches a name below.
    if (c != ' ') dependent += c;
  }
  dependent = dependent.substr(0, kDependentFieldLength);
  if (dependent.empty()) return {2, "", BuildField::kDependent};
  if (IsBlankText(entries.independent)) return {3, "", BuildField::kIndependent};

  const VariableList independent = ParseVariableList(data, entries.independent);
  if (!independent.error.empty()) return ListProblem(independent.error, BuildField::kIndependent);
  record.n = static_cast<std::uint16_t>(independent.count);
  // Clears the columns of an earlier, longer model before the new ones are copied.
  record.columns.fill(0);
  std::copy_n(independent.columns.begin(), independent.count, record.columns.begin());

  record.missing_columns.fill(0);
  if (!IsBlankText(entries.missing)) {
    const VariableList missing = ParseVariableList(data, entries.missing);
    if (!missing.error.empty()) return ListProblem(missing.error, BuildField::kMissing);
    std::copy_n(missing.columns.begin(), missing.count, record.missing_columns.begin());
  }

  const std::string dependent_name = AsciiToUpper(dependent);
  // A name with a blank in it is the whole field, not its letters run together.
  const std::string typed(Trimmed(entries.dependent));
  const WholeNameMatch whole = MatchWholeName(data, typed, "");
  // The match must cover the whole field. One that covers only its beginning is passed over, and
  // the name without blanks is looked up instead.
  const int dependent_column = whole.length == typed.size() && whole.variable != 0
                                   ? whole.variable
                                   : FindVariable(data, dependent_name);
  if (dependent_column == 0) return {1, dependent_name, BuildField::kDependent};
  // The dependent variable sits right after the independent ones, at index n. The masks and the
  // case processors rely on this place.
  record.columns[record.n] = static_cast<std::uint16_t>(dependent_column);

  // One flag more than there are variables, because columns count from 1.
  std::vector<bool> met(static_cast<std::size_t>(data.VariableCount()) + 1, false);
  // Goes from the dependent variable down to the first independent one, so a repeated name is
  // noticed at its earlier place. With A and B independent and A dependent, the second A is met at
  // i = 1 and message 4 names it.
  for (int i = record.n + 1; i >= 1; --i) {
    const std::uint16_t column = record.columns[static_cast<std::size_t>(i - 1)];
    if (met[column]) return {4, ModelName(data, column), BuildField::kIndependent};
    met[column] = true;
  }

  const std::string select_error = ParseSelectIf(data, entries.select_if);
  if (!select_error.empty()) return {11, select_error, BuildField::kSelectIf};
  return {};
}

void PrepareModelForReading(DataSet& data) {
  FunctionRecord& record = *data.truth_table;
  // The loop includes slot n, so the dependent variable's name is stored as well.
  for (int i = 0; i <= record.n; ++i) {
    const std::size_t slot = static_cast<std::size_t>(i);
    record.variable_names[slot] = data.Variable(record.columns[slot]).name;
  }
  // Names left from a model with more variables would otherwise stay behind the new ones.
  for (std::size_t slot = record.n + 1U; slot < record.variable_names.size(); ++slot) {
    record.variable_names[slot].clear();
  }
  SetMissingMask(record);
  SetConfigurationMask(record);
}

// ComputeFrequencies adds to whatever the table holds, so this has to run before each new count.
// The mask decides which missing values CountFrequencies treats as converted.
void PrepareFrequencies(DataSet& data) {
  SetMissingMask(*data.truth_table);
  ResetFrequencies(data);
}

// The numbers are those that ValidateBuildEntries returns. Any other number, 0 included, gives no
// lines.
std::vector<std::string> BuildMessageLines(const BuildProblem& problem) {
  switch (problem.message) {
    case 1:
      return {" Cannot Find Variable: " + problem.text + " ", " Use Alt-V to display a list of ",
              " Variable Names for this File. "};
    case 2:
      return {" Please Specify a Dependent Variable! ", " Use Alt-V to display a list of ",
              " Variable Names for this File. "};
    case 3:
      return {" Please Specify Some Independent Variables! ",
              " The Minimum is 3 and the Maximum is 12. ",
              " Use Alt-V to display a list of Variable ", " Names for this File. "};
    case 4:
      return {" " + problem.text + " is Used More than Once in the Truth Table. "};
    case 5:
      return {" Variable Range Not Completely Specified. "};
    case 6:
      return {" Too Many Independent Variables Specified. ",
              " The Maximum Number is " + std::to_string(kMaxIndependentVariables) + "."};
    case 11:
      return {" The following Select If condition has caused ",
              " an error:", "   " + problem.text + " "};
    default:
      return {};
  }
}

BuildEntries EntriesFromRecord(const DataSet& data) {
  BuildEntries entries;
  const FunctionRecord& record = *data.truth_table;
  // With n at 0 there is no model to show, and the names in the record are not used.
  if (record.n == 0) return entries;
  const auto name = [&record](int i) { return record.variable_names[static_cast<std::size_t>(i)]; };
  entries.dependent = name(record.n);
  for (int i = 0; i < record.n; ++i) {
    if (i > 0) entries.independent += ' ';
    entries.independent += name(i);
  }
  std::vector<std::string> missing;
  // Bit n of the mask belongs to the dependent variable and bits 0 to n-1 to the independent ones.
  // The dependent variable is listed first.
  if ((record.missing_mask >> record.n) & 1U) missing.push_back(name(record.n));
  for (int i = 0; i < record.n; ++i) {
    if ((record.missing_mask >> i) & 1U) missing.push_back(name(i));
  }
  for (std::size_t k = 0; k < missing.size(); ++k) {
    if (k > 0) entries.missing += ' ';
    entries.missing += missing[k];
  }
  for (std::size_t k = 0; k < record.select_if.size(); ++k) {
    if (k > 0) entries.select_if += ',';
    entries.select_if += record.select_if[k].condition_text;
  }
  return entries;
}

std::string PickListEntry(const DataVariable& variable) {
  std::string entry = variable.name;
  // The resize pads a short name and cuts a long one, so the type suffixes line up in the list.
  entry.resize(kMaxVariableNameLength, ' ');
  entry += "  ";
  entry += VariableTypeSuffix(variable.type);
  entry.resize(20, ' ');
  if (variable.long_name.empty()) return entry.substr(0, entry.find_last_not_of(' ') + 1);
  // The name the file holds, so that names cut alike can be told apart.
  constexpr std::size_t kLongNameWidth = 44;
  // Converted before it is measured, because CP437 uses one byte for each character while UTF-8
  // may use several. A name of 50 characters then shows its first 41 and three dots, 44 in all.
  std::string long_name = Cp437FromUtf8Text(variable.long_name);
  if (long_name.size() > kLongNameWidth)
    long_name = long_name.substr(0, kLongNameWidth - 3) + "...";
  return entry + "  " + long_name;
}

const char* PickListTitle(BuildField field) {
  switch (field) {
    case BuildField::kDependent:
      return "Dependent Variable";
    case BuildField::kIndependent:
      return "Independent Variables";
    case BuildField::kMissing:
      return "Missing to Don't Care";
    case BuildField::kSelectIf:
      return "Select If";
  }
  return "";
}

// A picked dependent variable replaces the field's text in InsertPickedNames, so a second mark
// would have no place there.
bool PickListMarksOne(BuildField field) {
  return field == BuildField::kDependent || field == BuildField::kSelectIf;
}

std::string InsertPickedNames(BuildField field, std::string_view text,
                              const std::vector<std::string>& names,
                              const std::vector<std::string>& whole_names) {
  const bool list_field = field == BuildField::kIndependent || field == BuildField::kMissing;
  // The dependent field starts over, while the other fields keep their text and get the names at
  // the end.
  std::string result = field == BuildField::kDependent ? std::string() : std::string(text);
  if (list_field) result = CommasToBlanks(result, whole_names);
  for (const std::string& name : names) {
    // A name with a blank or a comma in it goes in whole; its blanks at the ends do not.
    const std::string shown = NameNeedsWholeMatch(name) ? std::string(Trimmed(name)) : name;
    if (list_field) {
      // Case-blind: the names typed are upper-cased when they are looked up.
      const std::vector<std::string> items = ListItems(result, whole_names);
      if (std::find(items.begin(), items.end(), AsciiToUpper(shown)) != items.end()) continue;
    }
    result += ' ';
    result += shown;
  }
  // The first name added to an empty field leaves a blank in front, which is removed here.
  if (!result.empty() && result.front() == ' ') result.erase(0, 1);
  const std::size_t limit =
      field == BuildField::kDependent ? kDependentFieldLength : kListFieldLength;
  return result.substr(0, limit);
}

// InsertPickedNames takes this list as `whole_names`, and the names in it keep the blanks and
// commas they hold.
std::vector<std::string> WholeMatchNames(const DataSet& data) {
  std::vector<std::string> names;
  for (const DataVariable& variable : data.variables) {
    if (NameNeedsWholeMatch(variable.name)) names.push_back(variable.name);
  }
  return names;
}

}  // namespace zel

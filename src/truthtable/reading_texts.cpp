// Lines of the reading windows.
#include "truthtable/reading_texts.h"

#include <algorithm>
#include <cstring>

#include "data/foreign_text.h"
#include "model/function_record.h"
#include "system/text_layout.h"

namespace zel {

namespace {

// Turns the counts and result codes of a finished read into finished text lines, blanks included,
// for windows to draw. The data set supplies the counts and, through its truth table, the record
// whose columns lead to variable names; nothing is changed in either. Number columns are sized in
// a first pass and filled in a second, because one large count has to widen the lines above it
// too. A read that let no case in may pass on to the general read error text. FileSummaryLines
// accepts a data set without a truth table, while the other functions taking a data set
// dereference it unchecked.
std::size_t Digits(std::uint64_t value) { return std::to_string(value).size(); }

// What went wrong, where the program knows it; the code itself is not shown.
const char* ReadErrorCause(ResultCode code) {
  // The null of the default case means "no known cause"; ReadErrorLines then leaves the line out
  // instead of showing an empty one.
  switch (code) {
    case kFileNotFound:
      return " The File was not Found. ";
    case kPathNotFound:
      return " The Directory was not Found. ";
    case kAccessDenied:
      return " ZEL may not Read the File (Access Denied). ";
    case kDiskReadError:
      return " The File Ends too Early or could not be Read. ";
    case kDriveNotReady:
      return " The Disk Reported an Error Reading the File. ";
    case kWrongFileSignature:
      return " The File does not Begin as Files of this Type Do. ";
    case kTooManyVariables:
      return " The File has more than 255 Variables. ";
    default:
      return nullptr;
  }
}

}  // namespace

// Needs a truth table and a frequency row for every index from 0 to n inclusive, so n + 1 lines
// stand between the heading and the totals.
std::vector<std::string> FrequencyLines(const DataSet& data) {
  const FunctionRecord& record = *data.truth_table;
  // The columns hold 6 digits and a blank; larger counts widen every column alike.
  std::uint32_t largest = 0;
  for (int i = 0; i <= record.n; ++i) {
    for (std::uint32_t count : data.frequency[static_cast<std::size_t>(i)]) {
      largest = std::max(largest, count);
    }
  }
  // One more than the digits keeps a blank between neighbouring counts: 999999 gives 7, 1234567
  // gives 8.
  const std::size_t width = std::max<std::size_t>(7, Digits(largest) + 1);
  std::string heading = "Variable  ";
  // The titles must stay in the order of the counts inside a frequency row, since they are matched
  // by position alone.
  for (const char* title : {"0", "1", "-", "Miss"}) {
    heading += std::string(width - std::strlen(title), ' ') + title;
  }
  std::vector<std::string> lines;
  lines.push_back(" ~" + heading + "~ ");
  for (int i = 0; i <= record.n; ++i) {
    const std::uint16_t column = record.columns[static_cast<std::size_t>(i)];
    // Columns count from 1; a column of 0 or past the last variable gives a blank name instead of
    // a lookup out of range.
    std::string name =
        (column >= 1 && column <= data.VariableCount()) ? data.Variable(column).name : "";
    // Ten characters match "Variable  " in the heading; a shorter name is padded and a longer one
    // cut, so the counts stay under their titles.
    name.resize(10, ' ');
    std::string line = " " + name;
    for (std::uint32_t count : data.frequency[static_cast<std::size_t>(i)]) {
      line += RightAligned(count, width);
    }
    lines.push_back(line + " ");
  }
  // The three totals share a width of their own, apart from the table's. The two labels before the
  // first numbers are equally long, so cases read and cases dropped line up.
  const std::size_t total_width = std::max<std::size_t>(
      5, Digits(std::max({data.frequency_cases_read, data.frequency_cases_dropped,
                          data.frequency_cases_converted})));
  lines.emplace_back();
  lines.push_back(" Total Cases Read       " +
                  RightAligned(data.frequency_cases_read, total_width));
  lines.push_back(" Missing Cases: Dropped " +
                  RightAligned(data.frequency_cases_dropped, total_width) + "  Converted " +
                  RightAligned(data.frequency_cases_converted, total_width) + " ");
  return lines;
}

std::vector<std::string> FileSummaryLines(const DataSet& data) {
  const struct {
    const char* label;
    std::uint32_t number;
  } rows[] = {
      {"     Total Cases Read    ", data.cases_read},
      {"     0 Cases             ", data.tally[0]},
      {"     1 Cases             ", data.tally[1]},
      {"     - Cases             ", data.tally[2]},
      {"     Contradictory Cases ", data.tally[3]},
      {"     Cases Dropped       ", data.cases_dropped},
      {"     Cases Converted     ", data.cases_converted},
  };
  // Five digits as a rule; a file of more cases widens the column for all of them.
  std::size_t width = 5;
  // The width must be final before the first line is built, hence two loops over the rows.
  for (const auto& row : rows) width = std::max(width, Digits(row.number));
  std::vector<std::string> lines;
  for (const auto& row : rows) {
    lines.push_back(row.label + RightAligned(row.number, width) + "     ");
  }
  // Zero stands for "no unclosed quote".
  if (data.unclosed_quote_line != 0) {
    lines.emplace_back();
    lines.push_back("     A Quote Opened on Line " + std::to_string(data.unclosed_quote_line) +
                    " is Never Closed: ");
    lines.emplace_back("     the Rest of the File was Read as One Value. ");
  }
  // Values read as missing that were there: a variable never recoded to 0 and 1 loses its
  // cases without a word otherwise.
  constexpr int kListed = 3;
  // The counts and the quote notice need no record, but the names below do; without a truth table
  // the summary ends here.
  if (data.truth_table == nullptr) return lines;
  const FunctionRecord& record = *data.truth_table;
  int listed = 0;
  int more = 0;
  for (int i = 0; i <= record.n && i < kMaxModelVariables; ++i) {
    const std::uint32_t count = data.other_values[static_cast<std::size_t>(i)];
    if (count == 0) continue;
    // Variables past the third are only counted: five with such values give three lines and "and 2
    // more".
    if (listed == kListed) {
      ++more;
      continue;
    }
    // The test sees the count before it is raised, so the heading is written once, ahead of the
    // first variable, and not at all when there is none.
    if (listed++ == 0) {
      lines.emplace_back("");
      lines.emplace_back("     Values not 0, 1 or 2 (Missing): ");
    }
    const std::uint16_t column = record.columns[static_cast<std::size_t>(i)];
    std::string name =
        (column >= 1 && column <= data.VariableCount()) ? data.Variable(column).name : "";
    name.resize(18, ' ');
    // These counts had no part in the summary width, so a longer one widens its own line only:
    // with a width of 5, 1234567 takes 7 places.
    lines.push_back("       " + name + RightAligned(count, std::max(width, Digits(count))) +
                    "     ");
  }
  if (more > 0) lines.push_back("       and " + std::to_string(more) + " more ");
  return lines;
}

// Two codes have complete texts of their own and return before the common opening is built; the
// rest start with the file and directory names.
std::vector<std::string> ReadErrorLines(ResultCode code, const FunctionRecord& record) {
  if (code == kNoCaseEntered) {
    return {" 0 Cases Have been Read From the File. ", " Please check your SelectIf Conditions ",
            " before trying to Load this File Again. "};
  }
  if (code == kNotRegularFile) {
    return {" ZEL has detected an Error Loading " + record.file_name + " ",
            " from Directory " + record.directory + ". ",
            " It is a Device or a Pipe, not a File: ", " ZEL Reads Only Plain Data Files. "};
  }
  std::vector<std::string> lines = {" ZEL has detected an Error Loading " + record.file_name + " ",
                                    " from Directory " + record.directory + ". "};
  // Returns before the closing advice, as the type of the file is not the trouble here.
  if (code == kOutOfMemory) {
    lines.insert(lines.end(), {" ZEL Ran Out of Memory Reading it. ",
                               " Give ZEL More Memory before Loading it Again. "});
    return lines;
  }
  if (const char* cause = ReadErrorCause(code); cause != nullptr) lines.emplace_back(cause);
  lines.push_back(std::string(" Please be sure that this is a ") + FileTypeName(record.file_type) +
                  " ");
  lines.emplace_back(" Data File before trying to Load it again. ");
  return lines;
}

std::vector<std::string> OutOfMemoryLines(const DataSet& data) {
  const FunctionRecord& record = *data.truth_table;
  const std::uint32_t cases = data.cases_read;
  std::vector<std::string> lines = {
      " ZEL Ran Out of Memory Reading " + record.file_name + " ",
      " after " + std::to_string(cases) + (cases == 1 ? " Case. " : " Cases. "), "",
      " Select Fewer Cases with Select If, "};
  // A nonzero case_ids means the record uses CaseIDs; only then can leaving them out help.
  if (record.case_ids != 0) lines.emplace_back(" Use a Copy of the File without CaseIDs, ");
  lines.emplace_back(" or Give ZEL More Memory. ");
  return lines;
}

std::vector<std::string> NoCaseEnteredLines(const DataSet& data) {
  const FunctionRecord& record = *data.truth_table;
  // Conditions take precedence over the counts: with a Select If list the advice is to check it,
  // even if cases were also dropped for missing values.
  if (!record.select_if.empty()) return ReadErrorLines(kNoCaseEntered, record);
  if (data.cases_read == 0) {
    return {" 0 Cases Have been Read From the File. ", " The Data File Holds No Cases. "};
  }
  std::vector<std::string> lines = {" No Case has Entered the Truth Table. "};
  if (const std::uint32_t missing = data.cases_dropped_missing; missing > 0) {
    lines.push_back(" " + std::to_string(missing) + (missing == 1 ? " Case was" : " Cases were") +
                    " Dropped for Missing Values. ");
    lines.push_back(" List Variables under Missing-->Don't Care ");
    lines.push_back(" to Keep such Cases. ");
  }
  // Independent of the block above, so both reasons can appear together; with neither, the opening
  // line stands alone.
  if (const std::uint32_t wrong = data.cases_wrong_length; wrong > 0) {
    lines.push_back(" " + std::to_string(wrong) + (wrong == 1 ? " Line does" : " Lines do") +
                    " not Hold " + std::to_string(data.VariableCount()) + " Values; ");
    lines.push_back(" the First is Line " + std::to_string(data.first_wrong_length_case) + ". ");
    lines.push_back(" Please check the Data File. ");
  }
  return lines;
}

std::vector<std::string> NameClashLines(const FunctionRecord& record, const NameClash& clash) {
  // Characters of a long name shown before it is cut.
  constexpr std::size_t kNameWidth = 40;
  std::vector<std::string> names;
  std::size_t width = 0;
  for (const NameClash::Column& column : clash.columns) {
    // Converted before measuring, because size() counts bytes and a UTF-8 letter may take several,
    // which would upset the cut and the padding.
    std::string name = Cp437FromUtf8Text(column.long_name);
    // The dots count towards the limit: a name of 50 characters keeps 37 and comes out 40 long.
    if (name.size() > kNameWidth) name = name.substr(0, kNameWidth - 3) + "...";
    width = std::max(width, name.size());
    names.push_back(std::move(name));
  }
  std::vector<std::string> lines;
  lines.push_back(" The names of " + std::to_string(clash.columns.size()) + " columns of " +
                  record.file_name + " ");
  lines.emplace_back(" are the same in their first 8 characters; ");
  lines.emplace_back(" ZEL has made them unique: ");
  lines.emplace_back("");
  for (std::size_t i = 0; i < clash.columns.size(); ++i) {
    // Padding waits for this second loop, when the longest shown name is known; names[i] belongs
    // to clash.columns[i].
    names[i].resize(width, ' ');
    lines.push_back("   " + names[i] + "  " + clash.columns[i].name + " ");
  }
  lines.emplace_back("");
  lines.emplace_back(" Alt-V in the Build Dialog Shows each Name ");
  lines.emplace_back(" with the File's Full Name beside it. ");
  return lines;
}

// The closing lines refer to an OK choice, so the window showing them has to offer one.
std::vector<std::string> ChangedFileWarningLines() {
  return {" The Data File for this Truth Table has ",
          " CHANGED since the Truth Table was created. ",
          " Using this newer version of the data file ",
          " can have unpredictable results since it ",
          " may not be completely compatible with the ",
          " older version.  The safest strategy is to ",
          " OPEN the file and Build a new Truth Table. ",
          " However, if you are CERTAIN that the new ",
          " version of the data file is compatible with ",
          " the old version, then Select OK to continue ",
          " Loading the file. "};
}

}  // namespace zel

// Delimited text: dialect, rows, names, column types and cases.
#include "data/delimited_text_format.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "data/foreign_text.h"
#include "data/name_clash.h"
#include "data/value_decoding.h"
#include "data/variable_type.h"

namespace zel {

namespace {

// Turns delimited text into a dictionary of columns and then into cases. The first row settles the
// separator and decimal mark. DelimitedTextRows feeds chunks of the file to the parser, whose
// callbacks collect fields and row starts in shared buffers, and hands the finished rows out
// singly. The dictionary pass takes names, and types where needed, from these rows; the cursor
// later walks them again and decodes a field when asked. Each pass must start with
// ReadDelimitedTextDialect, which leaves the file at its first row.
constexpr std::size_t kChunkSize = 64 * 1024;
// The dialect is read from the first row; a longer one is not looked at further.
constexpr std::size_t kDialectScanLimit = 1 << 20;

// Blanks and tabs around a field are not part of it. Inline: it runs for every field.
std::string_view TrimmedField(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Expects the file at its start. The seek is absolute, so the bytes read for the test are given
// back when they are no mark, also in a file shorter than three bytes.
ResultCode SkipByteOrderMark(ByteInput& file) {
  std::array<std::uint8_t, 3> head{};
  std::size_t got = 0;
  ResultCode code = file.ReadUpTo(head.data(), head.size(), got);
  if (code != kOk) return code;
  const bool mark = got == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF;
  return file.Seek(mark ? 3 : 0);
}

bool IsMissingTrimmed(std::string_view text) { return text.empty() || text == "." || text == "NA"; }

std::optional<double> NumberOfTrimmed(std::string_view text, bool decimal_comma) {
  // Whole numbers of a few digits are most of the values: read them at once.
  if (!text.empty() && text.size() <= 15) {
    const bool negative = text.front() == '-';
    // Digits are counted from behind the sign: "-12" collects 12 and is negated at the end. At
    // most 15 digits fit the integer and convert to a double exactly.
    std::size_t i = negative ? 1 : 0;
    std::int64_t whole = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      whole = whole * 10 + (text[i] - '0');
    // A lone "-" stops with i at 1 and fails the second test, so a sign without digits is not
    // taken for zero.
    if (i == text.size() && i > (negative ? 1U : 0U)) {
      return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
    }
  }
  // from_chars accepts a minus but no leading plus, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.size() > 64) return std::nullopt;
  // The zero fill matters for a lone "-": the character looked at behind the sign is then a zero
  // byte, which is rejected below.
  std::array<char, 64> copy{};
  std::size_t size = 0;
  for (const char c : text) copy[size++] = (decimal_comma && c == ',') ? '.' : c;
  // from_chars would take these, but in a data file they are words, not numbers.
  const char first = copy[copy[0] == '-' ? 1 : 0];
  if (first != '.' && (first < '0' || first > '9')) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(copy.data(), copy.data() + size, value);
  // The whole text must be used up: "12abc" stops after 12 and is no number, and neither is "1,5"
  // unless the comma was turned into a point. Values out of range fail too.
  if (error != std::errc() || end != copy.data() + size) return std::nullopt;
  return value;
}

}  // namespace

bool IsMissingText(std::string_view text) { return IsMissingTrimmed(TrimmedField(text)); }

std::optional<double> DelimitedTextNumber(std::string_view text, bool decimal_comma) {
  return NumberOfTrimmed(TrimmedField(text), decimal_comma);
}

ResultCode ReadDelimitedTextDialect(ByteInput& file, bool tab_separated,
                                    DelimitedTextDialect& dialect) {
  dialect = {};
  ResultCode code = file.Seek(0);
  if (code == kOk) code = SkipByteOrderMark(file);
  if (code != kOk) return code;
  if (tab_separated) {
    dialect.separator = '\t';
    return kOk;
  }
  // This is 3 after a byte-order mark and 0 otherwise; the scan below returns here so that the
  // names row can be read again.
  const std::uint64_t start = file.Position();
  bool quoted = false;
  std::size_t commas = 0;
  std::size_t semicolons = 0;
  for (std::size_t n = 0; n < kDialectScanLimit; ++n) {
    const int c = file.Get();
    if (c < 0) break;
    // A doubled quote inside a quoted field flips the state twice and so leaves it unchanged.
    // Separators and line ends within quotes are neither counted nor taken for the end of the row.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\r' || c == '\n') break;
    if (c == ',') ++commas;
    if (c == ';') ++semicolons;
  }
  if (file.error() != kOk) return file.error();
  // One comma outside quotes is enough to keep the comma as separator: "a;b;c" switches to the
  // semicolon, "a;b,c" does not.
  if (semicolons > 0 && commas == 0) {
    dialect.separator = ';';
    dialect.decimal_comma = true;
  }
  return file.Seek(start);
}

DelimitedTextRows::DelimitedTextRows(ByteInput& file, char separator)
    : file_(file), separator_(separator), parser_(separator), chunk_(kChunkSize) {}

void DelimitedTextRows::SplitLines(bool last) {
  // As the library has it: blanks (and tabs, unless they separate) around a field are not part
  // of it; a line end ends the row; a line of nothing is no row. The fields stay where they
  // are in the text.
  const bool tab_is_blank = separator_ != '\t';
  const auto blank = [tab_is_blank](char c) { return c == ' ' || (c == '\t' && tab_is_blank); };
  const std::string_view text = text_;
  const auto field = [&](std::size_t begin, std::size_t end) {
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    fields_.push_back({begin, end});
    row_has_text_ = row_has_text_ || end > begin;
  };
  std::size_t begin = 0;
  bool row_open = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == separator_) {
      field(begin, i);
      begin = i + 1;
      row_open = true;
    } else if (c == '\n' || c == '\r') {
      position_.Take(static_cast<std::uint8_t>(c));
      if (row_open || i > begin) {
        field(begin, i);
        EndRow();
      }
      begin = i + 1;
      row_open = false;
    }
  }
  if (last && (row_open || text.size() > begin)) {
    field(begin, text.size());
    EndRow();
  }
}

void DelimitedTextRows::Field(std::string_view text) {
  const std::size_t begin = text_.size();
  text_.append(text);
  fields_.push_back({begin, text_.size()});
  row_has_text_ = row_has_text_ || !text.empty();
}

void DelimitedTextRows::EndRow() {
  // A row of nothing but separators (spreadsheets write them below the data) is no case.
  if (!row_has_text_) {
    fields_.resize(rows_.back());
  } else {
    rows_.push_back(fields_.size());
  }
  row_has_text_ = false;
}

ResultCode DelimitedTextRows::Fill() {
  // The fields of a row that the last chunk began go on at the front.
  const std::size_t first = rows_.back();
  const std::size_t begin = first < fields_.size() ? fields_[first].begin : text_.size();
  text_.erase(0, begin);
  fields_.erase(fields_.begin(), fields_.begin() + static_cast<std::ptrdiff_t>(first));
  for (FieldSpan& span : fields_) {
    span.begin -= begin;
    span.end -= begin;
  }
  rows_.assign(1, 0);
  next_ = 0;
  while (rows_.size() == 1 && !finished_) {
    std::size_t got = 0;
    ResultCode code = file_.ReadUpTo(chunk_.data(), chunk_.size(), got);
    if (code != kOk) return code;
    const std::string_view chunk(reinterpret_cast<const char*>(chunk_.data()), got);
    if (own_split_ && chunk.find('"') != std::string_view::npos) {
      // The library goes on from the line not yet ended, where the text stands.
      own_split_ = false;
      parser_.StartAt(position_);
      const std::string start = std::move(line_start_);
      line_start_.clear();
      code = parser_.Feed(reinterpret_cast<const std::uint8_t*>(start.data()), start.size(), *this);
      if (code != kOk) return code;
    }
    if (own_split_) {
      // Rows split here are whole: the text holds nothing of the last chunk.
      if (got == 0) {
        finished_ = true;
        text_.swap(line_start_);
        line_start_.clear();
        SplitLines(true);
        continue;
      }
      const std::size_t end = chunk.find_last_of("\r\n");
      if (end == std::string_view::npos) {
        line_start_.append(chunk);
        continue;
      }
      text_.swap(line_start_);
      text_.append(chunk.substr(0, end + 1));
      line_start_.assign(chunk.substr(end + 1));
      SplitLines(false);
      continue;
    }
    if (got == 0) {
      finished_ = true;
      code = parser_.Finish(*this);
    } else {
      code = parser_.Feed(chunk_.data(), got, *this);
    }
    if (code != kOk) return code;
  }
  return kOk;
}

ResultCode DelimitedTextRows::Next(bool& have_row) {
  have_row = false;
  // rows_ holds one entry more than there are finished rows: 0, 3 is one row, handed out at next_
  // 0 and used up at next_ 1.
  if (next_ + 1 >= rows_.size()) {
    const ResultCode code = Fill();
    if (code != kOk) return code;
    if (rows_.size() == 1) return kOk;
  }
  current_ = next_++;
  have_row = true;
  return kOk;
}

ResultCode ReadDelimitedTextDictionary(ByteInput& file, bool tab_separated,
                                       const std::vector<char>& known,
                                       ForeignDictionary& dictionary) {
  dictionary = {};
  dictionary.names_must_differ = true;
  DelimitedTextDialect dialect;
  ResultCode code = ReadDelimitedTextDialect(file, tab_separated, dialect);
  if (code != kOk) return code;
  DelimitedTextRows rows(file, dialect.separator);
  bool have_row = false;
  code = rows.Next(have_row);
  if (code != kOk || !have_row) return code;
  const std::size_t count = rows.FieldCount();
  if (count > kMaxForeignVariables) return kTooManyVariables;
  auto& variables = dictionary.variables;
  variables.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    ForeignVariable& v = variables[k];
    v.long_name = TrimmedField(rows.Field(k));
    v.name = ShortVariableName(v.long_name, static_cast<int>(k + 1));
    v.type = kTypeDouble;
    v.position = static_cast<std::uint32_t>(k + 1);
  }
  if (known.size() == count) {
    for (std::size_t k = 0; k < count; ++k) variables[k].type = known[k];
    return kOk;
  }
  // Numeric until a value present says otherwise; so is the CASEID column, which then
  // compares as a number while its CaseIDs keep the characters written.
  std::vector<bool> numeric(count, true);
  std::size_t numeric_left =
      static_cast<std::size_t>(std::count(numeric.begin(), numeric.end(), true));
  while (numeric_left > 0) {
    code = rows.Next(have_row);
    if (code != kOk) return code;
    if (!have_row) break;
    if (rows.FieldCount() != count) continue;  // a wrong-length case: never decoded
    for (std::size_t k = 0; k < count; ++k) {
      if (!numeric[k]) continue;
      const std::string_view text = TrimmedField(rows.Field(k));
      // A lone digit, most values of a data file, is a number at once.
      if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') continue;
      if (IsMissingTrimmed(text) || NumberOfTrimmed(text, dialect.decimal_comma)) continue;
      numeric[k] = false;
      --numeric_left;
    }
  }
  for (std::size_t k = 0; k < count; ++k)
    variables[k].type = numeric[k] ? kTypeDouble : kTypeString;
  return kOk;
}

// The dictionary is held by reference and must outlive the cursor; the dialect is copied.
DelimitedTextCursor::DelimitedTextCursor(ByteInput& file, const ForeignDictionary& dictionary,
                                         const DelimitedTextDialect& dialect)
    : dictionary_(dictionary),
      dialect_(dialect),
      rows_(file, dialect.separator),
      count_(dictionary.variables.size()) {}

ResultCode DelimitedTextCursor::Start() {
  bool have_row = false;
  return rows_.Next(have_row);
}

bool DelimitedTextCursor::WholeCase() const { return whole_case_; }

char DelimitedTextCursor::Code(int variable, char dont_care) const {
  // A lone digit, the usual value of a Boolean column, is its own code in either kind of
  // column; anything else goes the long way.
  if (Decodes(variable)) {
    const std::string_view text = FieldOf(variable);
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '2') {
      // Without branches on the value: Boolean data is as unpredictable as data gets.
      const char codes[] = {'0', '1', dont_care};
      // Text "2" picks the third entry, the caller's don't-care code.
      return codes[text[0] - '0'];
    }
  }
  return ForeignCaseCursor::Code(variable, dont_care);
}

RawValue DelimitedTextCursor::Value(int variable) const {
  if (!Decodes(variable)) return RawValue::Missing();
  const auto k = static_cast<std::size_t>(variable - 1);
  std::string_view text = TrimmedField(FieldOf(variable));
  if (IsMissingTrimmed(text)) return RawValue::Missing();
  if (dictionary_.variables[k].type == kTypeDouble) {
    const auto number = NumberOfTrimmed(text, dialect_.decimal_comma);
    return number ? RawValue::Double(*number) : RawValue::Missing();
  }
  return RawValue::Text(CaseTextFromUtf8(text, kRawTextLength));
}

std::string DelimitedTextCursor::CaseId(int variable) const {
  if (!Decodes(variable)) return {};
  const std::string_view text = TrimmedField(FieldOf(variable));
  if (IsMissingTrimmed(text)) return {};
  // A number keeps its written form: "007" stays "007". ASCII, most CaseIDs, is its own code
  // page 437 text: it is only cut.
  if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) {
    return std::string(text.substr(0, std::min(kRawTextLength, kForeignCaseIdLength)));
  }
  return CaseIdFromRaw(RawValue::Text(CaseTextFromUtf8(text, kRawTextLength)));
}

ResultCode DelimitedTextCursor::Next(bool& have_case) {
  const ResultCode code = rows_.Next(have_case);
  whole_case_ = code == kOk && have_case && rows_.FieldCount() == count_;
  if (code == kOk && !have_case && unclosed_quote_line_ != nullptr) {
    *unclosed_quote_line_ = rows_.UnclosedQuoteLine();
  }
  return code;
}

}  // namespace zel

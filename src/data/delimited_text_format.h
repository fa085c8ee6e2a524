// Delimited text (.CSV, .TSV): the first row names the columns, every further row is a
// case. The separator is a tab for .TSV; otherwise a comma, or a semicolon when the first
// row holds semicolons and no commas (a spreadsheet's export where the comma is the
// decimal mark, which numbers may then use). A UTF-8 byte-order mark is skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/byte_input.h"
#include "data/csv_parser.h"
#include "data/foreign_dictionary.h"

namespace zel {

struct DelimitedTextDialect {
  char separator = ',';
  bool decimal_comma = false;
};

// Reads the dialect from the start of the file (tab when `tab_separated`) and leaves the
// file at its first row, after any byte-order mark.
ResultCode ReadDelimitedTextDialect(ByteInput& file, bool tab_separated,
                                    DelimitedTextDialect& dialect);

// "", "." and "NA", blanks around them ignored.
bool IsMissingText(std::string_view text);
// A decimal number (sign, digits, point or the dialect's comma, exponent), blanks around it
// ignored; none for anything else.
std::optional<double> DelimitedTextNumber(std::string_view text, bool decimal_comma);

// The rows of the text one at a time; rows whose fields are all empty are skipped. Text
// without quotes, most data files, is split here, as the library would split it, at a
// fraction of its cost; from the first chunk with a quote on, the library splits it.
class DelimitedTextRows final : private CsvRowHandler {
 public:
  DelimitedTextRows(ByteInput& file, char separator);
  // `have_row` is false at the end of the text.
  ResultCode Next(bool& have_row);
  // At the end of the text: the line where a quote that was never closed opened a field (the
  // rest of the text went into it); 0 for none.
  std::uint32_t UnclosedQuoteLine() const { return parser_.UnclosedQuoteLine(); }
  std::size_t FieldCount() const { return rows_[current_ + 1] - rows_[current_]; }
  std::string_view Field(std::size_t k) const {
    const FieldSpan& span = fields_[rows_[current_] + k];
    return std::string_view(text_).substr(span.begin, span.end - span.begin);
  }

 private:
  void Field(std::string_view text) override;
  void EndRow() override;
  ResultCode Fill();
  // Splits the whole lines of quote-free text that text_ holds into rows; `last` takes a line
  // without an end too.
  void SplitLines(bool last);

  struct FieldSpan {
    std::size_t begin;
    std::size_t end;
  };

  // The text of the rows of the last chunk in one buffer (a row at a time would scatter them
  // over the memory): the library's fields one after the other, or the chunk's lines as they
  // are; where each field lies in it, and where each row's fields begin; rows_ ends with where
  // the row not yet ended begins.
  ByteInput& file_;
  char separator_;
  CsvParser parser_;
  bool own_split_ = true;   // until the first quote
  std::string line_start_;  // the line the last chunk split here began and did not end
  LinePosition position_;
  std::vector<std::uint8_t> chunk_;
  std::string text_;
  std::vector<FieldSpan> fields_;
  bool row_has_text_ = false;  // of the row not yet ended
  std::vector<std::size_t> rows_{0};
  std::size_t next_ = 0;
  std::size_t current_ = 0;
  bool finished_ = false;
};

// Reads the dialect and the names (cut to 8 characters, upper case, required to differ;
// "X" and the column number for a name with no character left). Column types: `known`
// when it has one type per column (the cases pass, the names having been read before);
// otherwise every row is read: a column is numeric ('d') when every value present reads as
// a number, else text ('c'), the CASEID column as any other. 305 above 255 columns.
ResultCode ReadDelimitedTextDictionary(ByteInput& file, bool tab_separated,
                                       const std::vector<char>& known,
                                       ForeignDictionary& dictionary);

// The cases after the names row. A row with another number of fields than there are
// names is a case of the wrong length. Numeric columns give numbers, text columns texts
// (blanks around them cut); missing texts are missing in both.
class DelimitedTextCursor final : public ForeignCaseCursor {
 public:
  DelimitedTextCursor(ByteInput& file, const ForeignDictionary& dictionary,
                      const DelimitedTextDialect& dialect);
  // Skips the names row.
  ResultCode Start();
  ResultCode Next(bool& have_case) override;
  RawValue Value(int variable) const override;
  std::string CaseId(int variable) const override;
  // At the end of the cases, `line` gets the line where a quote never closed opened a field
  // (0 for none).
  void ReportUnclosedQuoteTo(std::uint32_t* line) { unclosed_quote_line_ = line; }
  char Code(int variable, char dont_care) const override;
  bool WholeCase() const override;

 private:
  // The text of variable k of a whole case.
  std::string_view FieldOf(int variable) const {
    return rows_.Field(static_cast<std::size_t>(variable - 1));
  }
  bool Decodes(int variable) const {
    return whole_case_ && variable >= 1 && static_cast<std::size_t>(variable) <= count_;
  }

  const ForeignDictionary& dictionary_;
  DelimitedTextDialect dialect_;
  DelimitedTextRows rows_;
  std::size_t count_ = 0;
  bool whole_case_ = false;
  std::uint32_t* unclosed_quote_line_ = nullptr;
};

}  // namespace zel

// Delimited text split into rows of fields by RFC 4180 (quoted fields, doubled quotes,
// separators and line ends inside quotes, CR LF or LF), with libcsv (Debian's libcsv-dev).
// Nothing else includes the library's header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "system/result_codes.h"

struct csv_parser;

namespace zel {

// The line a byte of the text stands on: LF, CR LF and a lone CR each end a line.
struct LinePosition {
  std::uint32_t line = 1;
  bool after_cr = false;
  void Take(std::uint8_t c) {
    if (c == '\n') {
      if (!after_cr) ++line;
      after_cr = false;
    } else {
      after_cr = c == '\r';
      if (after_cr) ++line;
    }
  }
};

class CsvRowHandler {
 public:
  virtual ~CsvRowHandler() = default;
  virtual void Field(std::string_view text) = 0;
  virtual void EndRow() = 0;
};

// Blanks (and, unless the tab separates, tabs) around an unquoted field are not part of
// it; empty lines are no rows.
class CsvParser {
 public:
  explicit CsvParser(char separator);
  ~CsvParser();
  CsvParser(const CsvParser&) = delete;
  CsvParser& operator=(const CsvParser&) = delete;

  // 301 when the parser could not get its memory.
  ResultCode status() const { return status_; }
  // The next bytes of the text; every row that ends in them reaches `handler`. 301 when a
  // field outgrows the memory.
  ResultCode Feed(const std::uint8_t* bytes, std::size_t size, CsvRowHandler& handler);
  // The end of the text: the last row, when no line end follows it. A quote left open takes
  // the rest of the text into its field, as it always has; UnclosedQuoteLine says so.
  ResultCode Finish(CsvRowHandler& handler);

  // Where the text fed next begins in the file, when the first lines went another way.
  void StartAt(LinePosition position) { position_ = position; }
  // After Finish: the line where a quote that was never closed opened a field; 0 for none.
  std::uint32_t UnclosedQuoteLine() const { return unclosed_quote_line_; }

 private:
  void FeedPart(const std::uint8_t* bytes, std::size_t size, CsvRowHandler& handler);
  bool InOpenQuote() const;
  bool AtFieldStart() const;

  std::unique_ptr<::csv_parser> parser_;
  LinePosition position_;
  std::uint32_t open_quote_line_ = 0;
  std::uint32_t unclosed_quote_line_ = 0;
  bool initialized_ = false;
  ResultCode status_ = kOk;
};

}  // namespace zel

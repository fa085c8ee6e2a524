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
  // The end of the text: the last row, when no line end follows it.
  ResultCode Finish(CsvRowHandler& handler);

 private:
  std::unique_ptr<::csv_parser> parser_;
  bool initialized_ = false;
  ResultCode status_ = kOk;
};

}  // namespace zel

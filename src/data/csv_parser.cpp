// libcsv behind CsvParser.
#include "data/csv_parser.h"

#include <csv.h>

namespace zel {
namespace {

// Feeds text to libcsv piece by piece and passes what it finds to a CsvRowHandler. The library
// calls back with a void context, which these functions turn into the handler again. Feed may be
// called repeatedly; Finish must follow the last piece, since it delivers a final row that has no
// line end. The first failure stays in status_, and later calls return it without touching the
// library.
void OnField(void* text, std::size_t size, void* context) {
  const char* chars = static_cast<const char*>(text);
  static_cast<CsvRowHandler*>(context)->Field(chars != nullptr ? std::string_view(chars, size)
                                                               : std::string_view());
}

void OnRowEnd(int, void* context) { static_cast<CsvRowHandler*>(context)->EndRow(); }

// Only the blank, for tab-separated text.
int IsBlank(unsigned char c) { return c == CSV_SPACE ? 1 : 0; }

ResultCode ParserError(::csv_parser& parser) {
  if (csv_error(&parser) == CSV_EPARSE) return kWrongFileSignature;
  // Any libcsv error other than a parse error is reported as lack of memory.
  return kOutOfMemory;
}

}  // namespace

CsvParser::CsvParser(char separator) : parser_(std::make_unique<::csv_parser>()) {
  if (csv_init(parser_.get(), 0) != 0) {
    status_ = kOutOfMemory;
    return;
  }
  initialized_ = true;
  csv_set_delim(parser_.get(), static_cast<unsigned char>(separator));
  // The library takes tabs for blanks unless told otherwise, which is also its fast path.
  if (separator == '\t') csv_set_space_func(parser_.get(), IsBlank);
}

CsvParser::~CsvParser() {
  if (initialized_) csv_free(parser_.get());
}

ResultCode CsvParser::Feed(const std::uint8_t* bytes, std::size_t size, CsvRowHandler& handler) {
  if (status_ != kOk) return status_;
  // libcsv stops early on an error, so a smaller count than given means failure.
  if (csv_parse(parser_.get(), bytes, size, OnField, OnRowEnd, &handler) != size) {
    status_ = ParserError(*parser_);
  }
  return status_;
}

ResultCode CsvParser::Finish(CsvRowHandler& handler) {
  if (status_ != kOk) return status_;
  if (csv_fini(parser_.get(), OnField, OnRowEnd, &handler) != 0) status_ = ParserError(*parser_);
  return status_;
}

}  // namespace zel

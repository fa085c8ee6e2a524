// libcsv behind CsvParser.
#include "data/csv_parser.h"

#include <csv.h>

#include <cstring>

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

// The library's parser states (its own source names them; the header does not).
constexpr int kRowNotBegun = 0;
constexpr int kFieldNotBegun = 1;
constexpr int kFieldBegun = 2;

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

bool CsvParser::InOpenQuote() const {
  return parser_->pstate == kFieldBegun && parser_->quoted != 0;
}

bool CsvParser::AtFieldStart() const {
  return parser_->pstate == kRowNotBegun || parser_->pstate == kFieldNotBegun;
}

void CsvParser::FeedPart(const std::uint8_t* bytes, std::size_t size, CsvRowHandler& handler) {
  for (std::size_t i = 0; i < size; ++i) position_.Take(bytes[i]);
  if (csv_parse(parser_.get(), bytes, size, OnField, OnRowEnd, &handler) != size) {
    status_ = ParserError(*parser_);
  }
}

ResultCode CsvParser::Feed(const std::uint8_t* bytes, std::size_t size, CsvRowHandler& handler) {
  // Each quote goes in alone: one that opens a field marks the line to name should it never
  // be closed.
  std::size_t at = 0;
  while (status_ == kOk && at < size) {
    const void* quote = std::memchr(bytes + at, '"', size - at);
    const std::size_t end =
        quote != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(quote) - bytes)
                         : size;
    FeedPart(bytes + at, end - at, handler);
    if (status_ != kOk || end == size) break;
    const bool opens = AtFieldStart();
    FeedPart(bytes + end, 1, handler);
    if (opens && InOpenQuote()) open_quote_line_ = position_.line;
    at = end + 1;
  }
  return status_;
}

ResultCode CsvParser::Finish(CsvRowHandler& handler) {
  if (status_ != kOk) return status_;
  if (InOpenQuote()) unclosed_quote_line_ = open_quote_line_;
  if (csv_fini(parser_.get(), OnField, OnRowEnd, &handler) != 0) status_ = ParserError(*parser_);
  return status_;
}

}  // namespace zel

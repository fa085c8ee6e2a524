// What the listings of the editors share: the source section taken from the log's lines, the
// screen header of a Screen listing, and a line writer that stops at the first error.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/display_line.h"
#include "model/function_record.h"
#include "system/result_codes.h"

namespace zel {

// Writes one line and its line end: kOk or the error, after which the listing stops.
using ListingLineWriter = std::function<ResultCode(std::string_view line)>;

// The display lines of the source function from `first` (its first line): with the whole
// function, every line up to its separator; otherwise its leading descriptive (emphasised)
// lines. A truth table's lines all have kind 0, so the end is its separator line (the blank
// line of kind 0 that ends every function's lines), not its kind. None without lines.
std::vector<std::string> SourceFunctionLines(std::optional<LineIterator> first, bool whole);

// An empty line, `title`, an empty line, the source lines, an empty line.
ResultCode WriteSourceSection(std::string_view title, std::optional<LineIterator> first, bool whole,
                              const ListingLineWriter& write);

// The screen header: an empty line, "File : " + the file name, the model ("Model: " +
// dependent + " = " + names joined by " + ", going on in lines "       + " + name where a
// line would pass 80 characters) and an empty line.
std::vector<std::string> ScreenHeaderLines(const FunctionRecord& record);

// Every line in order; the first error stops it.
ResultCode WriteListingLines(const std::vector<std::string>& lines, const ListingLineWriter& write);

}  // namespace zel

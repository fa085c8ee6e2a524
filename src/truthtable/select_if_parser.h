// Parsing the Select If field of the build dialog into condition records.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "data/data_set.h"
#include "model/select_if_condition.h"

namespace zel {

// What the parser needs of the open data file.
struct SelectIfFileView {
  bool native = true;         // native files compare code characters and their own CaseID
  bool has_case_ids = false;  // native files only
  // Variable number of an upper-case name, 0 when there is none.
  std::function<int(std::string_view)> find_variable;
  // Type letter of a variable number (0 for Boolean).
  std::function<char(int)> type_letter;
  // A name holding a blank, "-" or "," that the text starts with, ending before a blank or
  // an operator: its variable number and length (0 and 0 when none). May be empty.
  std::function<std::pair<int, std::size_t>(std::string_view)> match_whole_name;
  // The name of a variable number, for the condition text of a name taken whole.
  std::function<std::string(int)> variable_name;
};

struct SelectIfParseResult {
  SelectIfList conditions;  // empty whenever error is not
  std::string error;        // empty on success, else the text the build dialog shows
};

// The text holds conditions separated by commas; blanks are ignored anywhere.
SelectIfParseResult ParseSelectIfText(const SelectIfFileView& file, std::string_view text);

// Parses a Select If text against the data set's file into its record's condition list.
// Empty on success; else the error text, and the list is empty.
std::string ParseSelectIf(DataSet& data, std::string_view text);

}  // namespace zel

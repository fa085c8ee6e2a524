// Terms as words, and words onto rows.
#include "model/term_words.h"

#include <algorithm>

#include "system/cp437.h"

namespace zel {

std::vector<std::string> TermWords(std::string_view values, std::span<const std::string> names) {
  std::vector<std::string> words;
  // The shorter length bounds both indexes, so characters without a name and names without a
  // character are skipped.
  const std::size_t length = std::min(values.size(), names.size());
  for (std::size_t i = 0; i < length; ++i) {
    if (values[i] == '1') words.push_back(names[i]);
    if (values[i] == '0') words.push_back(cp437::ToLower(names[i]));
  }
  return words;
}

std::vector<std::string> WrapWords(const std::vector<std::string>& words, const WordWrap& wrap) {
  std::vector<std::string> rows = {wrap.first_lead};
  bool row_has_word = false;
  for (const std::string& word : words) {
    std::string* row = &rows.back();
    const std::size_t blank = row->empty() ? 0 : 1;
    const bool last_allowed = wrap.max_rows != 0 && rows.size() >= wrap.max_rows;
    // With width 12 and a lead of two blanks, "ALPHA" makes the row 2+1+5 = 8 long; "BETA" would
    // make it 8+1+4 = 13, so it wraps. A word too long for any row stays whole and overruns.
    if (row_has_word && !last_allowed &&
        static_cast<int>(row->size() + blank + word.size()) > wrap.width) {
      rows.push_back(wrap.next_lead);
      row = &rows.back();
    }
    if (!row->empty()) *row += ' ';
    *row += word;
    row_has_word = true;
  }
  // This only pads, since the loop adds no row past max_rows; the rows added here are empty,
  // without next_lead.
  if (wrap.max_rows != 0) rows.resize(wrap.max_rows);
  return rows;
}

}  // namespace zel

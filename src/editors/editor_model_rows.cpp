// The editors' model rows.
#include "editors/editor_model_rows.h"

#include <vector>

namespace zel {
namespace {

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

std::size_t JoinedLength(const std::vector<std::string>& words) { return Joined(words).size(); }

}  // namespace

std::array<std::string, 2> EditorModelRows(const FunctionRecord& record, ModelRowWrap wrap) {
  constexpr std::size_t kWidth = kModelRowLastColumn - kModelRowFirstColumn + 1;
  const std::string more = "...";
  std::vector<std::string> words;
  // The columns each word needs on its row.
  std::vector<std::size_t> fitted;
  words.push_back(record.variable_names[record.n] + " =");
  fitted.push_back(words.back().size());
  for (int i = 1; i <= record.n; ++i) {
    std::string word = record.variable_names[static_cast<std::size_t>(i - 1)];
    if (i < record.n) word += " +";
    // kNameAlone: the name leaves column 76 free; its " +" may pass it.
    const std::size_t name = record.variable_names[static_cast<std::size_t>(i - 1)].size();
    fitted.push_back(wrap == ModelRowWrap::kNameAlone ? name + 1 : word.size());
    words.push_back(std::move(word));
  }
  std::array<std::vector<std::string>, 2> rows;
  std::size_t row = 0;
  for (std::size_t k = 0; k < words.size(); ++k) {
    std::vector<std::string>& on_row = rows[row];
    const std::size_t needed = (on_row.empty() ? 0 : 1) + fitted[k];
    if (on_row.empty() || JoinedLength(on_row) + needed <= kWidth) {
      on_row.push_back(words[k]);
      continue;
    }
    if (row == 0) {
      row = 1;
      --k;  // the same name again, on the second row
      continue;
    }
    // No third row: the second ends with "..." after as many names as leave room for it.
    while (!on_row.empty() && JoinedLength(on_row) + 1 + more.size() > kWidth) on_row.pop_back();
    on_row.push_back(more);
    break;
  }
  return {Joined(rows[0]), Joined(rows[1])};
}

}  // namespace zel

// Screens compared with pictures.
#include "support/screen_picture.h"

#include <algorithm>
#include <cstdio>

#include "system/cp437.h"

namespace zel::testing_support {
namespace {

void CutTrailingBlanks(std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  // A row of nothing but blanks gives npos and is erased from 0, leaving an empty string; "ab  "
  // finds the b at 1 and is erased from 2.
  text.erase(end == std::string::npos ? 0 : end + 1);
}

// Characters, not bytes: the pictures are UTF-8.
std::size_t Width(const std::string& text) {
  std::size_t width = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the three bytes of ► count
  // as one column.
  for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return width;
}

std::string RowLabel(int row) {
  char label[8];
  std::snprintf(label, sizeof label, "%3d |", row);
  return label;
}

::testing::AssertionResult Compare(const std::vector<std::string>& expected,
                                   const std::vector<std::string>& shown, int first_row,
                                   const char* what) {
  // `shown` must have at least as many rows as `expected`, because the loop below indexes both by
  // the expected row number; callers resize it first.
  if (expected == shown) return ::testing::AssertionSuccess();
  std::size_t width = 0;
  for (const std::string& row : expected) width = std::max(width, Width(row));
  std::string message = std::string(what) + " differ (expected | shown, * marks a difference):\n";
  for (std::size_t k = 0; k < expected.size(); ++k) {
    // `width` is the maximum over these same rows, so the unsigned subtraction cannot wrap.
    const std::string left = expected[k] + std::string(width - Width(expected[k]), ' ');
    message += (expected[k] == shown[k] ? "  " : "* ") + RowLabel(first_row + static_cast<int>(k)) +
               left + "| " + shown[k] + "\n";
  }
  return ::testing::AssertionFailure() << message;
}

}  // namespace

std::vector<std::string> PictureRows(std::string_view picture) {
  if (!picture.empty() && picture.front() == '\n') picture.remove_prefix(1);
  const std::size_t last_break = picture.find_last_of('\n');
  // The last line goes only if it is blank, so a closing quote right after text keeps that row.
  // "\nab\n  " becomes "ab\n  ", then "ab": one row.
  if (last_break != std::string_view::npos &&
      picture.substr(last_break + 1).find_first_not_of(' ') == std::string_view::npos) {
    picture = picture.substr(0, last_break);
  }
  std::vector<std::string> rows;
  std::size_t start = 0;
  // Runs at least once, so even an empty picture yields one empty row, and blank lines inside a
  // picture stay as rows.
  for (;;) {
    const std::size_t end = picture.find('\n', start);
    std::string row(picture.substr(start, end == std::string_view::npos ? end : end - start));
    CutTrailingBlanks(row);
    rows.push_back(row);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return rows;
}

std::vector<std::string> ScreenRows(const Screen& screen, int first_row, int count, int left,
                                    int right) {
  std::vector<std::string> rows;
  // Rows below the bottom of the screen are left out, so the result can be shorter than `count`.
  for (int row = first_row; row < first_row + count && row <= kScreenRows; ++row) {
    std::string text = screen.ReadText(left, row, right - left + 1);
    CutTrailingBlanks(text);
    rows.push_back(cp437::ToUtf8(text));
  }
  return rows;
}

::testing::AssertionResult RowsShow(const Screen& screen, int first_row, std::string_view picture,
                                    int left, int right) {
  const std::vector<std::string> expected = PictureRows(picture);
  const int count = static_cast<int>(expected.size());
  std::vector<std::string> shown = ScreenRows(screen, first_row, count, left, right);
  // Pads with empty rows where the picture runs past the bottom of the screen; text expected there
  // is then reported as a difference, while a blank row matches.
  shown.resize(expected.size());
  return Compare(expected, shown, first_row, "Rows");
}

std::vector<std::string> AttributeRows(const Screen& screen, const AttributeLegend& legend,
                                       int first_row, int count, int left, int right) {
  std::vector<std::string> rows;
  for (int row = first_row; row < first_row + count && row <= kScreenRows; ++row) {
    std::string text;
    for (int column = left; column <= right; ++column) {
      const auto it = legend.find(screen.AttributeAt(column, row));
      // If the legend draws an attribute as a blank, its cells at the end of a row are cut below,
      // so the picture may omit them.
      text += it == legend.end() ? '?' : it->second;
    }
    CutTrailingBlanks(text);
    rows.push_back(text);
  }
  return rows;
}

::testing::AssertionResult AttributesShow(const Screen& screen, const AttributeLegend& legend,
                                          int first_row, std::string_view picture, int left,
                                          int right) {
  const std::vector<std::string> expected = PictureRows(picture);
  const int count = static_cast<int>(expected.size());
  std::vector<std::string> shown = AttributeRows(screen, legend, first_row, count, left, right);
  // As in RowsShow, gives Compare a row for each picture row.
  shown.resize(expected.size());
  return Compare(expected, shown, first_row, "Attributes");
}

}  // namespace zel::testing_support

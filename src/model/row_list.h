// The rows of a list window: a doubly linked list with the top row shown, the current row and
// its number.
#pragma once

#include <list>

namespace zel {

template <class Row>
struct RowList {
  using Rows = std::list<Row>;
  using Iterator = typename Rows::iterator;

  RowList() = default;
  // The iterators point into `lines`: a copy or a move would leave them in the other list.
  RowList(const RowList&) = delete;
  RowList& operator=(const RowList&) = delete;

  Rows lines;
  Iterator top = lines.end();
  Iterator current = lines.end();
  int current_number = 0;  // 1-based number of the current line, 0 when empty

  int Count() const { return static_cast<int>(lines.size()); }
  // No rows; top and current at the end of this list.
  void Clear() {
    lines.clear();
    top = current = lines.end();
    current_number = 0;
  }
};

}  // namespace zel

// The chart rules as plain loops over rows and columns, kept as the measure of the chart's
// indexed rules: same steps, same rows and columns changed at each step.
#pragma once

#include <cstdint>
#include <vector>

#include "minimize/prime_implicants.h"

namespace zel::testing {

// Reduces a prime implicant chart by brute force. The constructor makes a column for each
// configuration to be minimized and a row for each prime that covers one; Reduce then applies one
// of two sets of rules in passes. The rules share the row status, remaining and cover_count: while
// a column remains, its count is the number of open rows covering it. Each rule raises step first
// and takes it back when it changed nothing, so step counts only the calls that did something.
class ReferenceChart {
 public:
  ReferenceChart(int n, const std::vector<std::uint8_t>& outputs, std::uint8_t minimize_mask,
                 const std::vector<PrimeImplicant>& primes) {
    for (unsigned c = 0; c < (1u << n); ++c) {
      if (outputs[c] & minimize_mask) columns.push_back({c, -1, 0});
    }
    for (const PrimeImplicant& p : primes) {
      std::vector<char> cover(columns.size());
      bool any = false;
      for (std::size_t j = 0; j < columns.size(); ++j) {
        const unsigned c = columns[j].number;
        // The prime's ones must be set in the number and its zeros clear: ones 001 with zeros 100
        // cover 1 and 3 but not 5.
        cover[j] = (c & p.ones) == p.ones && (c & p.zeros) == 0;
        if (cover[j]) {
          any = true;
          ++columns[j].cover_count;
        }
      }
      if (any) rows.push_back({p.literals, -1, 0, cover});
    }
    remaining.assign(columns.size(), true);
  }

  struct Column {
    unsigned number;
    // -1 while the column remains; afterwards the step at which a selected row covered it or C
    // dropped it.
    int step;
    int cover_count;
  };
  struct Row {
    int literals;
    int step;
    int status;  // 0 open, 1 selected, 2 removed
    std::vector<char> cover;
  };
  std::vector<Column> columns;
  std::vector<Row> rows;
  std::vector<char> remaining;
  int step = 0;

  bool E() {
    ++step;
    bool found = false;
    for (std::size_t j = 0; j < columns.size(); ++j) {
      if (!remaining[j] || columns[j].cover_count != 1) continue;
      found = true;
      for (Row& row : rows) {
        if (row.status != 0 || !row.cover[j]) continue;
        row.status = 1;
        row.step = step;
        for (std::size_t k = 0; k < columns.size(); ++k) {
          if (!row.cover[k]) continue;
          remaining[k] = false;
          // A selected row may also cover columns that C dropped earlier; those keep the step at
          // which they went.
          if (columns[k].step == -1) columns[k].step = step;
        }
      }
    }
    if (!found) {
      --step;
      return false;
    }
    for (Row& row : rows) {
      bool left = false;
      for (std::size_t k = 0; k < columns.size(); ++k)
        left = left || (row.cover[k] && remaining[k]);
      // These rows do not go through Remove: they cover only columns that are gone, and E looks at
      // counts of remaining columns alone.
      if (row.status == 0 && !left) {
        row.status = 2;
        row.step = step;
      }
    }
    return true;
  }

  bool C() {
    ++step;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      for (std::size_t j = i + 1; j < columns.size(); ++j) {
        if (!remaining[i] || !remaining[j]) continue;
        bool a = true, b = true;
        for (const Row& row : rows) {
          if (row.cover[i] && !row.cover[j]) a = false;
          if (row.cover[j] && !row.cover[i]) b = false;
        }
        if (!a && !b) continue;
        // When every row covering j also covers i, covering j settles i, so i goes: with rows P
        // and Q on i and only P on j, b holds. Of two equal columns the lower one goes.
        const std::size_t gone = b ? i : j;
        remaining[gone] = false;
        columns[gone].step = step;
        return true;
      }
    }
    --step;
    return false;
  }

  // 1: a's restricted cover lies strictly within b's... returns -1 a within b, 1 b within a,
  // 0 equal, 2 neither.
  int Compare(const Row& a, const Row& b) const {
    bool a_in_b = true, b_in_a = true;
    for (std::size_t k = 0; k < columns.size(); ++k) {
      if (!remaining[k]) continue;
      if (a.cover[k] && !b.cover[k]) a_in_b = false;
      if (b.cover[k] && !a.cover[k]) b_in_a = false;
    }
    if (a_in_b && b_in_a) return 0;
    if (a_in_b) return -1;
    if (b_in_a) return 1;
    return 2;
  }

  void Remove(Row& row) {
    row.status = 2;
    row.step = step;
    for (std::size_t k = 0; k < columns.size(); ++k) {
      // This is what gives E new work: a column with two open rows drops to a count of 1 when one
      // of them is removed.
      if (row.cover[k]) --columns[k].cover_count;
    }
  }

  bool R() {
    ++step;
    bool removed = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].status != 0) continue;
      // The loop stops once r itself is removed, since a second Remove would lower its counts
      // twice. Rows with equal covers both stay under this rule.
      for (std::size_t s = r + 1; s < rows.size() && rows[r].status == 0; ++s) {
        if (rows[s].status != 0) continue;
        const int relation = Compare(rows[r], rows[s]);
        if (relation == -1) {
          Remove(rows[r]);
          removed = true;
        } else if (relation == 1) {
          Remove(rows[s]);
          removed = true;
        }
      }
    }
    if (!removed) --step;
    return removed;
  }

  bool L() {
    ++step;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].status != 0) continue;
      for (std::size_t s = r + 1; s < rows.size(); ++s) {
        if (rows[s].status != 0 || rows[r].literals == rows[s].literals) continue;
        Row& fewer = rows[r].literals < rows[s].literals ? rows[r] : rows[s];
        Row& more = rows[r].literals < rows[s].literals ? rows[s] : rows[r];
        const int relation = Compare(more, fewer);
        // Unlike in R, an equal cover is enough here, because the row that stays has fewer
        // literals. Only one row goes per call.
        if (relation == -1 || relation == 0) {
          Remove(more);
          return true;
        }
      }
    }
    --step;
    return false;
  }

  // Passes until no column remains or nothing changes; true when solved.
  bool Reduce(bool alternative) {
    for (;;) {
      bool changed = false;
      if (!alternative) {
        changed |= R();
        changed |= E();
      } else {
        changed |= E();
        changed |= C();
        changed |= L();
      }
      bool any = false;
      for (char left : remaining) any = any || left;
      if (!any) return true;
      if (!changed) return false;
    }
  }
};

}  // namespace zel::testing

// One small data set (CASEID, A, B, C, Y with don't cares and missing values) written in
// every file type, for tests that compare what each type builds.
#pragma once

#include <iterator>

#include "data/foreign_files.h"

namespace zel::test::same_data {

// Lies outside the codes 0 to 2, so it can't be taken for a value. A writer has to test for it
// before converting: in WriteNative, '0' + -1 would give the character '/' where '.' belongs.
constexpr int kMissing = -1;
struct Row {
  const char* id;
  int a, b, c, y;  // 0, 1, 2 (don't care) or kMissing
};
// K1, K2 and K8 share A=1, B=0, C=1 but have Y 1, 0 and 1, so one configuration collects three
// CaseIDs and both outcomes. K4 lacks B and K5 lacks Y. The longest id, "Case 9", has 6 characters
// and so fits the 8 bytes WriteGauss gives it.
inline const Row kRows[] = {
    {"K1", 1, 0, 1, 1},        {"K2", 1, 0, 1, 0},        {"K3", 0, 1, 2, 1},
    {"K4", 0, kMissing, 1, 0}, {"K5", 1, 1, 1, kMissing}, {"K6", 0, 0, 0, 0},
    {"K7", 2, 1, 0, 1},        {"K8", 1, 0, 1, 1},        {"Case 9", 1, 1, 0, 1},
};
// The order must match the index that Value() takes, since the writers pair names and columns by
// position.
inline const char* const kNames[] = {"A", "B", "C", "Y"};

inline int Value(const Row& row, int k) {
  return k == 0 ? row.a : k == 1 ? row.b : k == 2 ? row.c : row.y;
}

inline void WriteNative(const std::string& dir) {
  std::string names = "CASEID\r\nA\r\nB\r\nC\r\nY\r\n";
  std::string matrix;
  for (const Row& row : kRows) {
    matrix += std::string(row.id) + ",";
    for (int k = 0; k < 4; ++k) {
      const int v = Value(row, k);
      // A digit is one character, so the values need no separators: K4 becomes "K4,0.10".
      matrix += v == kMissing ? '.' : static_cast<char>('0' + v);
    }
    matrix += "\r\n";
  }
  WriteFile(dir + "same.zvn", names);
  WriteFile(dir + "same.zdm", matrix);
}

inline void WriteGauss(const std::string& dir) {
  WriteFile(dir + "same.dht", GaussHeader({"caseid", "A", "B", "C", "Y"}, 8));
  Bytes data;
  for (const Row& row : kRows) {
    PutField(data, row.id, 8);
    for (int k = 0; k < 4; ++k) {
      const int v = Value(row, k);
      if (v == kMissing) {
        // Stored low byte first, these eight bytes have all exponent bits set and a nonzero
        // fraction: a NaN, which no code 0 to 2 can equal.
        data.insert(data.end(), {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F});
      } else {
        PutDouble(data, v);
      }
    }
  }
  WriteFile(dir + "same.dat", data);
}

inline void WriteLotus(const std::string& dir) {
  Lotus sheet;
  sheet.Label(0, 0, "'CASEID");
  // Column 0 holds the CaseIDs, so variable k goes to column k + 1. Row 0 holds the names and the
  // cases start at row 1.
  for (std::uint16_t k = 0; k < 4; ++k) sheet.Label(k + 1, 0, std::string("'") + kNames[k]);
  std::uint16_t r = 1;
  for (const Row& row : kRows) {
    sheet.Label(0, r, std::string("'") + row.id);
    for (std::uint16_t k = 0; k < 4; ++k) {
      const int v = Value(row, k);
      // A missing value leaves its cell out altogether; the empty cell is what the reader has to
      // notice.
      if (v != kMissing) sheet.Integer(k + 1, r, static_cast<std::int16_t>(v));
    }
    ++r;
  }
  WriteFile(dir + "same.wk1", sheet.End());
}

inline void WriteStata(const std::string& dir) {
  // 128 + 11 is the code of a 12-character string, so it must change together with the width 12
  // given to PutField below.
  Bytes b = StataHeader({128 + 11, 'b', 'b', 'b', 'b'}, {"caseid", "a", "b", "c", "y"},
                        static_cast<std::uint32_t>(std::size(kRows)));
  for (const Row& row : kRows) {
    PutField(b, row.id, 12);
    for (int k = 0; k < 4; ++k) {
      const int v = Value(row, k);
      // 127 is the missing code of the byte type in this layout.
      b.push_back(static_cast<std::uint8_t>(v == kMissing ? 127 : v));
    }
  }
  WriteFile(dir + "same.dta", b);
}

inline void WritePortable(const std::string& dir) {
  Portable p;
  // Start announces five variables: CASEID, a string of width 12, and four numeric ones of width
  // 0.
  p.Start(5).Variable(12, "CASEID");
  for (const char* name : kNames) p.Variable(0, name);
  p.Raw("F");
  for (const Row& row : kRows) {
    p.Str(row.id);
    for (int k = 0; k < 4; ++k) {
      const int v = Value(row, k);
      if (v == kMissing) {
        p.Missing();
      } else {
        p.Num(v);
      }
    }
  }
  WriteFile(dir + "same.por", p.Text());
}

inline void WriteSystat(const std::string& dir) {
  Bytes b = SystatHeader({"CASEID$", "A", "B", "C", "Y"}, 2);
  for (const Row& row : kRows) {
    for (int k = 0; k < 4; ++k) {
      const int v = Value(row, k);
      // The numbers are written before the id although CASEID$ is named first, because a record
      // holds its numbers ahead of its strings.
      PutDouble(b, v == kMissing ? -1.0E37 : v);
    }
    std::string id = row.id;
    id.resize(12, ' ');
    PutField(b, id, 12);
    // Two more bytes close the record, giving 4 * 8 + 12 + 2 = 46 bytes per case.
    PutU16(b, 0);
  }
  WriteFile(dir + "same.sys", b);
}

// Writes same.zvn/.zdm, .dht/.dat, .wk1, .dta, .por and .sys into `dir`.
inline void WriteAll(const std::string& dir) {
  WriteNative(dir);
  WriteGauss(dir);
  WriteLotus(dir);
  WriteStata(dir);
  WritePortable(dir);
  WriteSystat(dir);
}

}  // namespace zel::test::same_data

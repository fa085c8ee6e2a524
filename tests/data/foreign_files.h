// Builders of small foreign data files for the reader tests, and a case recorder.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/case_sink.h"
#include "data/data_file_reader.h"
#include "data/data_set.h"
#include "model/function_record.h"
#include "truthtable/select_if_parser.h"

namespace zel::test {

using Bytes = std::vector<std::uint8_t>;

// Builds small GAUSS, Stata, SYSTAT, Lotus and portable files in memory, writes them to disk and
// opens them through the readers. The Put helpers append numbers low byte first on any host, and
// the binary headers and Lotus records are assembled from them. A test takes a folder from
// TestFolder, writes its files there and constructs an OpenedFile, which reads the variable names
// at once. Read then needs those names to turn model names into columns and to parse Select If
// text, and it sends the cases to a RecordingSink.
inline void PutU16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void PutU32(Bytes& b, std::uint32_t v) {
  PutU16(b, static_cast<std::uint16_t>(v & 0xFFFF));
  PutU16(b, static_cast<std::uint16_t>(v >> 16));
}
inline void PutSingle(Bytes& b, float v) { PutU32(b, std::bit_cast<std::uint32_t>(v)); }
inline void PutDouble(Bytes& b, double v) {
  // Low half first, so the eight bytes are little-endian: 1.0 becomes 00 00 00 00 00 00 F0 3F.
  const auto bits = std::bit_cast<std::uint64_t>(v);
  PutU32(b, static_cast<std::uint32_t>(bits));
  PutU32(b, static_cast<std::uint32_t>(bits >> 32));
}
// `text` in a field of `size` bytes, NUL-filled.
inline void PutField(Bytes& b, const std::string& text, std::size_t size) {
  // Text longer than the field is cut, and text that fills it exactly gets no NUL: "1male" in 8
  // bytes ends with three NULs, "Case1234" with none.
  for (std::size_t i = 0; i < size; ++i) {
    b.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
  }
}

// GAUSS header: signature, variable count, value size, names.
inline Bytes GaussHeader(const std::vector<std::string>& names, std::uint16_t value_size,
                         std::uint16_t signature = 0xDADA, int count = -1) {
  Bytes b;
  PutU16(b, signature);
  PutU32(b, 0);
  // An explicit `count` can disagree with the names that follow, which is how a test announces
  // three names and supplies two.
  PutU16(b, static_cast<std::uint16_t>(count < 0 ? names.size() : count));
  PutU16(b, 0);
  PutU16(b, 0);
  PutU16(b, value_size);
  // The words above take 14 bytes; zeros extend the header to 128, so name k (from 0) starts at
  // byte 128 + 8k.
  b.resize(128, 0);
  for (const std::string& name : names) PutField(b, name, 8);
  return b;
}

// Stata header of the early layout with the given type codes and names; no data.
inline Bytes StataHeader(const std::vector<std::uint8_t>& types,
                         const std::vector<std::string>& names, std::uint32_t observations) {
  // The parts must stay in this order, as they are found by position alone. With n variables the
  // result is 44 + 60n bytes long, so two variables give 164.
  Bytes b = {104, 2, 1, 0};
  PutU16(b, static_cast<std::uint16_t>(types.size()));
  PutU32(b, observations);
  PutField(b, "test data", 32);
  for (const std::uint8_t t : types) b.push_back(t);
  for (const std::string& name : names) PutField(b, name, 9);
  b.resize(b.size() + 2 * (types.size() + 1), 0);  // sort list
  for (std::size_t i = 0; i < types.size(); ++i) PutField(b, "%9.0g", 7);
  b.resize(b.size() + 9 * types.size(), 0);   // value-label names
  b.resize(b.size() + 32 * types.size(), 0);  // variable labels
  return b;
}

// SYSTAT header: precision 1 or 2 (or another word, then `comments` blocks follow).
inline Bytes SystatHeader(const std::vector<std::string>& names, std::uint16_t precision,
                          int comments = 0) {
  Bytes b;
  // The same four-word group is written a second time after comment blocks, so it is kept in one
  // place.
  auto words = [&](std::uint16_t p) {
    PutU16(b, 6);
    PutU16(b, static_cast<std::uint16_t>(names.size()));
    PutU16(b, 0);
    PutU16(b, p);
  };
  words(precision);
  if (comments > 0) {
    for (int i = 0; i < comments; ++i) {
      Bytes block(74, ' ');
      // Only the last block has '$' as its third byte, which marks where the comments end: two
      // blocks carry 'x' and then '$'.
      block[2] = i + 1 == comments ? '$' : 'x';
      b.insert(b.end(), block.begin(), block.end());
    }
    words(2);
  }
  PutU16(b, 0);
  for (const std::string& name : names) {
    PutField(b, name, 12);
    PutU16(b, 0);
  }
  return b;
}

// Lotus records.
inline void LotusRecordBytes(Bytes& b, std::uint16_t type, const Bytes& body) {
  // Type and body length come first, so a reader can step over a record it doesn't use. The length
  // is a 16-bit word, so a body must stay below 65536 bytes.
  PutU16(b, type);
  PutU16(b, static_cast<std::uint16_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
}
inline Bytes LotusCellHead(std::uint16_t column, std::uint16_t row) {
  // Five bytes that start every cell body here. Column and row count from 0, and row 0 holds the
  // variable names.
  Bytes body = {0xFF};
  PutU16(body, column);
  PutU16(body, row);
  return body;
}
// Chained calls append records in call order, after the type 0 record that the constructor writes.
// `bytes` never holds the closing type 1 record, so a test can use it directly as a sheet without
// an end.
struct Lotus {
  Bytes bytes;
  Lotus() {
    Bytes version;
    PutU16(version, 0x0406);
    LotusRecordBytes(bytes, 0, version);
  }
  Lotus& Label(std::uint16_t column, std::uint16_t row, const std::string& text) {
    Bytes body = LotusCellHead(column, row);
    // The caller supplies the alignment prefix as the first character of `text`, as in "'Alpha"; a
    // NUL closes the label.
    for (const char c : text) body.push_back(static_cast<std::uint8_t>(c));
    body.push_back(0);
    LotusRecordBytes(bytes, 15, body);
    return *this;
  }
  Lotus& Number(std::uint16_t column, std::uint16_t row, double v) {
    Bytes body = LotusCellHead(column, row);
    PutDouble(body, v);
    LotusRecordBytes(bytes, 14, body);
    return *this;
  }
  Lotus& Integer(std::uint16_t column, std::uint16_t row, std::int16_t v) {
    Bytes body = LotusCellHead(column, row);
    // The cast keeps the two's complement bits, so -3 is stored as FD FF.
    PutU16(body, static_cast<std::uint16_t>(v));
    LotusRecordBytes(bytes, 13, body);
    return *this;
  }
  Lotus& Formula(std::uint16_t column, std::uint16_t row, double v) {
    Bytes body = LotusCellHead(column, row);
    PutDouble(body, v);
    // This word gives the length of the three formula bytes after it; the stored result comes
    // before both.
    PutU16(body, 3);
    body.insert(body.end(), {0x01, 0x00, 0x03});
    LotusRecordBytes(bytes, 16, body);
    return *this;
  }
  Lotus& Blank(std::uint16_t column, std::uint16_t row) {
    LotusRecordBytes(bytes, 12, LotusCellHead(column, row));
    return *this;
  }
  Lotus& Other(std::uint16_t type, std::size_t length) {
    LotusRecordBytes(bytes, type, Bytes(length, 0x55));
    return *this;
  }
  Bytes End() {
    // Works on a copy, so more cells can be added afterwards and End called again.
    Bytes b = bytes;
    LotusRecordBytes(b, 1, {});
    return b;
  }
};

// Base-30 text of a number with up to `fraction_digits` digits after the point.
inline std::string Base30(double value, int fraction_digits = 6) {
  std::string text;
  if (value < 0) {
    text = "-";
    value = -value;
  }
  const char* digits = "0123456789ABCDEFGHIJKLMNOPQRST";
  // The value must be below 2^64 for this cast. Whole part and fraction are converted separately:
  // 45 gives "1F", and 0.5 gives "0.F".
  auto whole = static_cast<std::uint64_t>(value);
  double fraction = value - static_cast<double>(whole);
  std::string integer;
  // The body runs at least once, so zero gives "0" and not an empty text.
  do {
    integer.insert(integer.begin(), digits[whole % 30]);
    whole /= 30;
  } while (whole > 0);
  text += integer;
  if (fraction > 0) {
    text += '.';
    // Stops early when the fraction comes out exactly; otherwise further digits are cut off, not
    // rounded.
    for (int i = 0; i < fraction_digits && fraction > 0; ++i) {
      fraction *= 30;
      const int d = static_cast<int>(fraction);
      text += digits[d];
      fraction -= d;
    }
  }
  return text;
}

// A portable file: the fixed start, then the dictionary and data tokens, in 80-column
// lines ending in CR LF.
struct Portable {
  std::string tokens;
  Portable& Raw(const std::string& text) {
    tokens += text;
    return *this;
  }
  Portable& Num(double v) { return Raw(Base30(v) + "/"); }
  // The length is in base 30 and nothing closes the text, so "AGE" becomes "3/AGE" and a
  // 30-character text starts with "10/".
  Portable& Str(const std::string& s) {
    return Raw(Base30(static_cast<double>(s.size())) + "/" + s);
  }
  Portable& Missing() { return Raw("*."); }
  // Tag 1 product, 4 count, 5 precision.
  Portable& Start(int variables) {
    // Call this first: Text writes the tag 1 itself just ahead of the tokens, and the product
    // string here completes it.
    Str("TEST WRITER").Raw("4").Num(variables).Raw("5").Num(11);
    return *this;
  }
  Portable& Variable(int width, const std::string& name) {
    // Two equal format triples follow the name, so width 0 and "AGE" give "70/3/AGE5/8/2/5/8/2/".
    Raw("7").Num(width).Str(name);
    for (int i = 0; i < 2; ++i) Num(5).Num(8).Num(2);
    return *this;
  }
  std::string Text(bool end_mark = true) const {
    std::string head(200, ' ');
    head.replace(40, 20, "ASCII PORTABLE FILE ");
    // A 256-character table in which the standard characters start at position 64, so '0' stands
    // at 64 and 'A' at 74. Replacing as many characters as are inserted keeps the length, and with
    // it the place of what follows.
    std::string table(256, '0');
    const std::string standard =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz .<(+|&[]!$*);^-/";
    table.replace(64, standard.size(), standard);
    std::string all = head + table + "SPSSPORT" + "A8/20261222" + "6/120000" + "1" + tokens;
    // Without the end mark the last line is filled with blanks, so the data simply runs out.
    if (end_mark) all += "Z";
    while (all.size() % 80 != 0) all += end_mark ? 'Z' : ' ';
    std::string lines;
    // Lines are cut only after the padding, so each has 80 characters, not counting its CR LF.
    for (std::size_t i = 0; i < all.size(); i += 80) lines += all.substr(i, 80) + "\r\n";
    return lines;
  }
};

// A fresh folder under the build tree for one test's files.
inline std::string TestFolder(const std::string& name) {
  const std::filesystem::path dir =
      std::filesystem::path(ZEL_BINARY_DIR) / "reader_test_files" / name;
  // Clears what an earlier run or loop pass left behind. Tests that may run at the same time need
  // different names.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string() + "/";
}

inline void WriteFile(const std::string& path, const Bytes& bytes) {
  // Binary mode keeps line-end bytes as given, and opening truncates, so a test can rewrite one
  // path in a loop.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}
inline void WriteFile(const std::string& path, const std::string& text) {
  WriteFile(path, Bytes(text.begin(), text.end()));
}

struct RecordedCase {
  std::string values;
  std::string case_id;
};

// Accepts each case, so a read is never stopped from here. Cases of repeated reads into one sink
// add up.
class RecordingSink final : public CaseSink {
 public:
  ResultCode TakeCase(std::string_view values, std::string_view case_id) override {
    cases.push_back({std::string(values), std::string(case_id)});
    return kOk;
  }
  std::vector<RecordedCase> cases;
};

// A data set opened on one file, as the loader does it.
struct OpenedFile {
  // `data` points to this member, so an OpenedFile must not be copied or moved: the copy's data
  // would still refer to the first object's record.
  FunctionRecord record;
  DataSet data;
  ResultCode names_result = kOk;

  OpenedFile(const std::string& directory, const std::string& name, FileType type) {
    record.directory = directory;
    record.file_name = name;
    record.file_type = type;
    data.truth_table = &record;
    names_result = ReadVariableNames(data);
  }
  // Model variables by name (the last is the dependent one) and Select If text.
  ResultCode Read(const std::vector<std::string>& model, RecordingSink& sink,
                  const std::string& select_if = "") {
    // `model` must not be empty, or the subtraction wraps to 65535; {"A", "B", "Y"} stores 2.
    record.n = static_cast<std::uint16_t>(model.size() - 1);
    for (std::size_t i = 0; i < model.size(); ++i) {
      record.columns[i] = static_cast<std::uint16_t>(FindVariable(data, model[i]));
    }
    SelectIfFileView view;
    view.native = false;
    view.find_variable = [this](std::string_view name) { return FindVariable(data, name); };
    view.type_letter = [this](int k) { return data.Variable(k).type; };
    SelectIfParseResult parsed = ParseSelectIfText(view, select_if);
    // EXPECT and not ASSERT, because ASSERT needs a function returning void. A parse error is
    // reported and the read still goes on.
    EXPECT_EQ(parsed.error, "");
    // Replaced on each call, so conditions from an earlier Read don't carry over.
    record.select_if = parsed.conditions;
    return ReadCases(data, sink, false);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const DataVariable& v : data.variables) names.push_back(v.name);
    return names;
  }
  std::string Types() const {
    std::string types;
    // Type 0 is shown as '0', which keeps one visible character per variable.
    for (const DataVariable& v : data.variables) types.push_back(v.type == 0 ? '0' : v.type);
    return types;
  }
};

}  // namespace zel::test

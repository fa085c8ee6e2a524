// Stata files of the early layout: types, missing values, CaseIDs, Select If and errors.
#include <cmath>

#include "data/foreign_files.h"
#include "data/stata_format.h"

namespace zel::test {
namespace {

// String codes start at 128 for one character, so the width is the code minus 127.
constexpr std::uint8_t kStr3 = 128 + 2;  // string of 3 characters

// Variables B (byte), I (int), L (long), F (float), D (double), S (str3).
Bytes StataFile(std::uint32_t observations, const std::vector<Bytes>& records) {
  // The observation count is passed apart from the records, so a test can make the header disagree
  // with the data. The type codes must keep the order in which Record writes its fields.
  Bytes b =
      StataHeader({'b', 'i', 'l', 'f', 'd', kStr3}, {"b", "I", "L", "f", "D", "S"}, observations);
  for (const Bytes& r : records) b.insert(b.end(), r.begin(), r.end());
  return b;
}

// Fields follow one another without padding: 1 + 2 + 4 + 4 + 8 + 3 = 22 bytes. Negative numbers
// are stored in two's complement, so a byte of -5 becomes 0xFB.
Bytes Record(int b, int i, int l, float f, double d, const std::string& s) {
  Bytes r = {static_cast<std::uint8_t>(static_cast<std::int8_t>(b))};
  PutU16(r, static_cast<std::uint16_t>(i));
  PutU32(r, static_cast<std::uint32_t>(l));
  PutSingle(r, f);
  PutDouble(r, d);
  PutField(r, s, 3);
  return r;
}

TEST(StataReader, NamesTypesAndPositions) {
  const std::string dir = TestFolder("stata_names");
  WriteFile(dir + "x.dta", StataFile(0, {}));
  OpenedFile file(dir, "x.dta", kFileStata);
  ASSERT_EQ(file.names_result, kOk);
  // The header has "b" and "f" in lower case; the reader gives every name in capitals.
  EXPECT_EQ(file.Names(), (std::vector<std::string>{"B", "I", "L", "F", "D", "S"}));
  EXPECT_EQ(file.data.Variable(1).type, 'b');
  // Where char is signed, a code from 128 up turns negative, so the expected value needs the same
  // cast to compare equal.
  EXPECT_EQ(file.data.Variable(6).type, static_cast<char>(kStr3));
  // Each position is the one before plus the width of that type, counted from 1: the double starts
  // at 12 and takes 8 bytes, so the string starts at 20.
  const std::uint32_t positions[] = {1, 2, 4, 8, 12, 20};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(file.data.Variable(k).position, positions[k - 1]);
}

TEST(StataReader, ValuesAndMissingValuesOfEveryType) {
  const std::string dir = TestFolder("stata_values");
  // The second record holds the missing code of each numeric type, and 2^333 for the double; the
  // third adds 2^1023, which is missing as well. Strings have no such code and are judged by their
  // first character, so "1ab" gives 1.
  WriteFile(dir + "x.dta",
            StataFile(5, {Record(0, 1, 2, 1.4F, 0.5, "1ab"),
                          Record(127, 32767, 2147483647, 0x1p127F, 0x1p333, "2"),
                          Record(-1, 3, -2, 2.5F, 0x1p1023, "-"), Record(1, 0, 1, 0.49F, 1.5, "x"),
                          Record(2, 2, 0, 1.6F, -0.2, "")}));
  OpenedFile file(dir, "x.dta", kFileStata);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"B", "I", "L", "F", "D", "S"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 5U);
  // Numbers are rounded to whole ones, halves to even, and then 2 becomes '-' and anything outside
  // 0 to 2 becomes '.'. In the fourth record 0.49 gives 0 and 1.5 gives '-'; in the fifth 1.6
  // gives '-' and -0.2 gives 0.
  const char* expected[] = {"01-101", ".....-", "...-.-", "1010-.", "--0-0."};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(sink.cases[i].values, expected[i]) << i;
}

TEST(StataReader, ObservationCountDecides) {
  const std::string dir = TestFolder("stata_count");
  // Three records under a header that claims two: the third must stay unread.
  Bytes b = StataFile(
      2, {Record(1, 1, 1, 1, 1, "1"), Record(0, 0, 0, 0, 0, "0"), Record(1, 1, 1, 1, 1, "1")});
  WriteFile(dir + "more.dta", b);
  OpenedFile more(dir, "more.dta", kFileStata);
  RecordingSink sink;
  ASSERT_EQ(more.Read({"B", "I"}, sink), kOk);
  EXPECT_EQ(sink.cases.size(), 2U);

  // A header that claims more cases than the file holds ends with a read error.
  WriteFile(dir + "fewer.dta", StataFile(1000000, {Record(1, 1, 1, 1, 1, "1")}));
  OpenedFile fewer(dir, "fewer.dta", kFileStata);
  RecordingSink short_sink;
  EXPECT_EQ(fewer.Read({"B", "I"}, short_sink), kDiskReadError);
  // The one whole case reached the sink before the error, so a caller has to look at the result
  // code and not just at the cases.
  EXPECT_EQ(short_sink.cases.size(), 1U);
}

TEST(StataReader, CaseIds) {
  const std::string dir = TestFolder("stata_ids");
  const struct {
    std::uint8_t type;
    // Bytes as they lie in the file, low byte first: 0x39, 0x30 is 0x3039, or 12345. Their number
    // must equal the width of the type, or Y would be read from the wrong place.
    Bytes value;
    // An empty id stands for a missing number. Strings end at the first zero byte, so "x1" drops
    // the "zz" behind it, and they are cut to 12 characters.
    const char* id;
  } cases[] = {
      {'l', {0x39, 0x30, 0, 0}, "12345"},
      {'l', {0xFF, 0xFF, 0xFF, 0x7F}, ""},
      {'b', {0xFB}, "-5"},
      {'b', {0x7F}, ""},
      {'i', {0x00, 0x80}, "-32768"},
      {'i', {0xFF, 0x7F}, ""},
      {'f', {0, 0, 0x60, 0x40}, "4"},              // 3.5 rounds to 4
      {'f', {0, 0, 0, 0x7F}, ""},                  // 2^127 is missing
      {'d', {0, 0, 0, 0, 0, 0, 0xC0, 0x54}, ""},   // 2^333 is missing
      {'d', {0, 0, 0, 0, 0, 0, 0x04, 0x40}, "2"},  // 2.5 rounds to 2
      {'d', {0, 0, 0, 0, 0, 0, 0xE0, 0x7F}, ""},   // 2^1023 is missing
      {128 + 19, Bytes{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J',
                       'K', 'L', 'M', 'N', 0,   0,   0,   0,   0,   0},
       "ABCDEFGHIJKL"},
      {128 + 4, Bytes{'x', '1', 0, 'z', 'z'}, "x1"},
  };
  for (const auto& c : cases) {
    Bytes b = StataHeader({c.type, 'b'}, {"caseid", "Y"}, 1);
    b.insert(b.end(), c.value.begin(), c.value.end());
    // Y, a single byte with the value 1, completes the record.
    b.push_back(1);
    WriteFile(dir + "x.dta", b);
    OpenedFile file(dir, "x.dta", kFileStata);
    EXPECT_EQ(file.record.case_ids, 1);
    RecordingSink sink;
    ASSERT_EQ(file.Read({"Y", "Y"}, sink), kOk);
    ASSERT_EQ(sink.cases.size(), 1U);
    EXPECT_EQ(sink.cases[0].case_id, c.id) << c.id;
  }
}

TEST(StataReader, SelectIf) {
  const std::string dir = TestFolder("stata_select");
  // The values need their full type: 70000 does not fit in 16 bits, and -300 does not fit in a
  // byte.
  WriteFile(dir + "x.dta", StataFile(3, {Record(5, -300, 70000, 1.5F, 0.25, "abc"),
                                         Record(-5, 300, -70000, 2.5F, 0x1p1023, "ab"),
                                         Record(127, 0, 0, 0x1p127F, 1, "")}));
  OpenedFile file(dir, "x.dta", kFileStata);
  // A missing value fails comparisons, even <>: D<>1 rejects the second case, whose D is missing,
  // as well as the third, whose D is 1. An empty string behaves differently from a missing number:
  // S=. does not select it, and S<>abc does not either.
  const struct {
    const char* select_if;
    const char* kept;
  } cases[] = {
      {"B<0", "rkr"},   {"B=.", "rrk"},   {"I<=-300", "krr"}, {"L>=70000", "krr"},
      {"F=1.5", "krr"}, {"F=.", "rrk"},   {"D=.", "rkr"},     {"D<1", "krr"},
      {"D<>1", "krr"},  {"S=abc", "krr"}, {"S<>abc", "rkr"},  {"S=.", "rrr"},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    ASSERT_EQ(file.Read({"B", "I"}, sink, c.select_if), kOk) << c.select_if;
    ASSERT_EQ(sink.cases.size(), 3U);
    std::string kept;
    for (const auto& rc : sink.cases) kept += rc.values.empty() ? 'r' : 'k';
    EXPECT_EQ(kept, c.kept) << c.select_if;
  }
}

TEST(StataReader, HeaderErrors) {
  const std::string dir = TestFolder("stata_errors");
  std::vector<std::uint8_t> types255(255, 'b');
  std::vector<std::string> names255(255, "V");
  Bytes unknown_type = StataHeader({'b', 'x'}, {"A", "B"}, 0);
  Bytes cut = StataHeader({'b', 'b'}, {"A", "B"}, 0);
  // Keeps the 42 fixed bytes, both type codes and the first 9-byte name, so the file ends just
  // where the second name should start.
  cut.resize(42 + 2 + 9);
  const struct {
    const char* what;
    // The 256-variable file stops after its counts. The bytes 0, 1 are 256 with the low byte
    // first, and that must be refused before any type codes are looked for.
    Bytes file;
    ResultCode expected;
  } cases[] = {
      {"255 variables", StataHeader(types255, names255, 0), kOk},
      {"256 variables", Bytes{104, 2, 1, 0, 0, 1, 0, 0, 0, 0}, kTooManyVariables},
      {"unknown type code", unknown_type, kWrongFileSignature},
      {"names cut short", cut, kDiskReadError},
      {"header cut short", Bytes{104, 2, 1, 0, 1}, kDiskReadError},
  };
  for (const auto& c : cases) {
    WriteFile(dir + "x.dta", c.file);
    OpenedFile file(dir, "x.dta", kFileStata);
    EXPECT_EQ(file.names_result, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace zel::test

namespace zel::test {
namespace {

// The early reader is the fallback: a start that matches no later layout goes to it, even an empty
// one, and it then reports what is wrong. Version 104 alone does not decide, since the same
// version with the high byte first is left to the other reader. The tag "<stata_dta>" counts only
// when complete.
TEST(StataLayout, TheEarlyReaderKeepsItsLayoutAndLeavesTheLaterOnes) {
  const struct {
    Bytes head;
    bool early;
  } cases[] = {
      {{104, 2, 1, 0}, true},   // the early layout
      {{104, 1, 1, 0}, false},  // the same, high byte first
      {{105, 2, 1, 0}, false},
      {{108, 2}, false},
      {{113, 2}, false},
      {{115, 1}, false},
      {{'<', 's', 't', 'a', 't', 'a', '_', 'd', 't', 'a', '>'}, false},
      {{'<', 's', 't', 'a'}, true},  // too short for the tag
      {{0, 0, 0, 0}, true},
      {{}, true},
      {{104}, true},  // unknown: the early reader, which does not check
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsEarlyStataLayout(c.head), c.early) << int(c.head.empty() ? -1 : c.head[0]);
}

}  // namespace
}  // namespace zel::test

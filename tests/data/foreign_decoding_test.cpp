// The decoding shared by the foreign readers: rounding to codes, CaseIDs, names, base-30
// numbers, the Select If comparisons and the heap reserve.
#include <cmath>

#include "data/foreign_files.h"
#include "data/foreign_select_if.h"
#include "data/portable_text.h"
#include "data/value_decoding.h"
#include "system/memory.h"

namespace zel::test {
namespace {

// Tests the rules by which values from foreign files become codes, CaseIDs, names and Select If
// answers, then checks them through real readers. The first tests call the decoding functions
// directly with tables of inputs, so each rule stands alone. The last two write small Gauss,
// Systat and Stata files, open them with OpenedFile and collect the cases in a RecordingSink.
// Names must have been read with kOk before Read is called. A case that fails the condition still
// reaches the sink, with empty values.
TEST(ForeignDecoding, NumbersRoundHalfToEven) {
  // The number is rounded first and then mapped: 0.5 goes to 0, while 1.5 and 2.5 both go to 2.
  // -0.5 rounds to zero and counts as 0, but -0.6 becomes -1, which has no code and gives '.'.
  // NaN, the infinities and numbers too large for an integer also end as '.', so they must be
  // caught before any conversion to an integer type.
  const struct {
    double value;
    char code;
  } cases[] = {{0.5, '0'},    {1.5, '-'},        {2.5, '-'},      {3.0, '.'},   {0.49, '0'},
               {0.6, '1'},    {-0.4, '0'},       {-0.5, '0'},     {-0.6, '.'},  {1.4999, '1'},
               {2.49, '-'},   {NAN, '.'},        {INFINITY, '.'}, {1e300, '.'}, {-1e300, '.'},
               {0.0, '0'},    {-0.0, '0'},       {1.0, '1'},      {2.0, '-'},   {-1.0, '.'},
               {0x1p53, '.'}, {0x1p53 + 2, '.'}, {-0x1p62, '.'}};
  for (const auto& c : cases) EXPECT_EQ(CodeFromNumber(c.value, '-'), c.code) << c.value;
  // The second argument is the code to use for a two; the table above passes '-'.
  EXPECT_EQ(CodeFromNumber(2.0, '2'), '2');
}

TEST(ForeignDecoding, TextsByTheirFirstCharacter) {
  // Nothing after the first character counts, so 1abc is a 1. A leading blank is not skipped, so "
  // 1" is missing.
  const struct {
    const char* text;
    char code;
  } cases[] = {{"0", '0'}, {"1abc", '1'}, {"2", '-'}, {"-", '-'},
               {"", '.'},  {" 1", '.'},   {"x", '.'}};
  for (const auto& c : cases) EXPECT_EQ(CodeFromText(c.text, '-'), c.code) << c.text;
}

TEST(ForeignDecoding, CaseIds) {
  EXPECT_EQ(CaseIdFromRaw(RawValue::Integer(-42)), "-42");
  EXPECT_EQ(CaseIdFromRaw(RawValue::Double(2.5)), "2");
  EXPECT_EQ(CaseIdFromRaw(RawValue::Double(3.5)), "4");
  // Rounding gives a negative zero here, which must be written without its sign.
  EXPECT_EQ(CaseIdFromRaw(RawValue::Double(-0.2)), "0");
  // The number is written out in full, without an exponent, and then cut to twelve characters: 1
  // and the first eleven of its twenty zeros.
  EXPECT_EQ(CaseIdFromRaw(RawValue::Double(1e20)), "100000000000");
  EXPECT_EQ(CaseIdFromRaw(RawValue::Double(-3.0)), "-3");
  EXPECT_EQ(CaseIdFromRaw(RawValue::Double(-0.0)), "0");
  EXPECT_EQ(CaseIdFromRaw(RawValue::Double(0x1p53)), "900719925474");
  // The sign takes one of the twelve places, so only eleven digits of -1152921504606846976 remain.
  EXPECT_EQ(CaseIdFromRaw(RawValue::Double(-0x1p60)), "-11529215046");
  // NaN has no digits to show and gives the same empty id as a missing value.
  EXPECT_EQ(CaseIdFromRaw(RawValue::Double(NAN)), "");
  EXPECT_EQ(CaseIdFromRaw(RawValue::Single(7.0F)), "7");
  EXPECT_EQ(CaseIdFromRaw(RawValue::Text("twenty characters...")), "twenty chara");
  EXPECT_EQ(CaseIdFromRaw(RawValue::Missing()), "");
}

TEST(ForeignDecoding, NamesFromFields) {
  // The blank, the control byte 0x05 and the byte 0xC4 are dropped, and the rest is put in upper
  // case: seven characters remain.
  const std::uint8_t field[] = {'a', 'g', ' ', 0x05, 'e', 0xC4, '_', '9', 'x', 'y'};
  EXPECT_EQ(NameFromField(field, sizeof field), "AGE_9XY");
  const std::uint8_t long_name[] = {'v', 'e', 'r', 'y', 'l', 'o', 'n', 'g', 'n', 'a', 'm', 'e'};
  // Names are cut to eight characters.
  EXPECT_EQ(NameFromField(long_name, sizeof long_name), "VERYLONG");
  // A zero byte ends the name even when the field goes on, so the b is not read.
  const std::uint8_t cut[] = {'a', 0, 'b'};
  EXPECT_EQ(NameFromField(cut, sizeof cut), "A");
  // The optional third argument reports a trailing dollar sign, which is itself left out of the
  // name.
  bool dollar = false;
  const std::uint8_t string_name[] = {'s', 'e', 'x', '$', 0};
  EXPECT_EQ(NameFromField(string_name, sizeof string_name, &dollar), "SEX");
  EXPECT_TRUE(dollar);
}

TEST(ForeignDecoding, Base30Numbers) {
  // Digits run from 0 to 9 and on from A to T for 10 to 29, so U is refused. A sign after the
  // number starts a power of 30: 1+2 is 1 times 30 squared, or 900, and A.F-1 is (10 + 15/30) / 30
  // = 0.35. A sign with no digit after it is an error.
  const struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"0", true, 0},
      {"1", true, 1},
      {"T", true, 29},
      {"10", true, 30},
      {"-2", true, -2},
      {"0.F", true, 0.5},
      {"1.F", true, 1.5},
      {"1.3", true, 1.1},
      {"1+2", true, 900},
      {"1-1", true, 1.0 / 30},
      {"A.F-1", true, 10.5 / 30},
      {"", false, 0},
      {"-", false, 0},
      {"U", false, 0},
      {"1.2.3", false, 0},
      {"1+", false, 0},
      {".F", true, 0.5},
  };
  for (const auto& c : cases) {
    double value = -99;
    EXPECT_EQ(ParseBase30(c.text, value), c.ok) << c.text;
    // The value is compared only after a successful parse; nothing is promised about it on
    // failure.
    if (c.ok) {
      // Fractions such as 1/30 have no exact binary form, hence the tolerance.
      EXPECT_NEAR(value, c.value, 1e-12) << c.text;
    }
  }
  double half = 0;
  ASSERT_TRUE(ParseBase30("0.F", half));
  EXPECT_EQ(half, 0.5);  // exactly, so that it rounds to 0
}

// Fills each typed field with a different number, so a comparison that reads the wrong field for
// its column type gives the wrong answer. 300 does not fit a byte and 70000 does not fit 16 bits.
SelectIfCondition Condition(std::uint8_t op, const std::string& text = "") {
  SelectIfCondition c;
  c.op = op;
  c.column = 1;
  c.text_value = text;
  c.byte_value = -5;
  c.integer_value = 300;
  c.long_value = 70000;
  c.single_value = 1.5F;
  c.double_value = 0.25;
  return c;
}

TEST(ForeignSelectIf, ComparisonsByType) {
  // A missing value fails even <>, unless the condition's text is "." and so asks about
  // missingness; that question knows only = and <>. Texts are also compared only for equality: abb
  // < abc is false here. An empty text counts as missing, and texts are matched on their first
  // twelve characters, so abcdefghijklmn equals abcdefghijkl. A value whose kind does not suit the
  // column fails under every operator tried here.
  const struct {
    const char* what;
    char type;
    SelectIfCondition condition;
    RawValue value;
    bool holds;
  } cases[] = {
      {"byte <", 'b', Condition(kOperatorLess), RawValue::Integer(-6), true},
      {"byte = low bits", 'b', Condition(kOperatorEqual), RawValue::Integer(-5), true},
      {"int >=", 'i', Condition(kOperatorGreaterOrEqual), RawValue::Integer(300), true},
      {"int >", 'i', Condition(kOperatorGreater), RawValue::Integer(300), false},
      {"long <>", 'l', Condition(kOperatorNotEqual), RawValue::Integer(70000), false},
      {"single =", 'f', Condition(kOperatorEqual), RawValue::Single(1.5F), true},
      {"single <=", 'f', Condition(kOperatorLessOrEqual), RawValue::Single(1.6F), false},
      {"double >", 'd', Condition(kOperatorGreater), RawValue::Double(0.3), true},
      {"missing fails <>", 'd', Condition(kOperatorNotEqual), RawValue::Missing(), false},
      {"missing test =", 'd', Condition(kOperatorEqual, "."), RawValue::Missing(), true},
      {"missing test <>", 'd', Condition(kOperatorNotEqual, "."), RawValue::Missing(), false},
      {"not missing <>", 'd', Condition(kOperatorNotEqual, "."), RawValue::Double(1), true},
      {"missing test <", 'd', Condition(kOperatorLess, "."), RawValue::Missing(), false},
      {"text =", 'c', Condition(kOperatorEqual, "abc"), RawValue::Text("abc"), true},
      {"text <>", 'c', Condition(kOperatorNotEqual, "abc"), RawValue::Text("abd"), true},
      {"text <", 'c', Condition(kOperatorLess, "abc"), RawValue::Text("abb"), false},
      {"empty text", 'c', Condition(kOperatorNotEqual, "abc"), RawValue::Text(""), false},
      {"text 12", 'c', Condition(kOperatorEqual, "abcdefghijkl"), RawValue::Text("abcdefghijklmn"),
       true},
      {"text in a number column", 'd', Condition(kOperatorNotEqual), RawValue::Text("x"), false},
      {"number in a text column", 'c', Condition(kOperatorNotEqual, "x"), RawValue::Double(1),
       false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ForeignConditionHolds(c.type, c.condition, c.value), c.holds) << c.what;
  }
}

// A single value compares with the condition's value read as a single: 1.1 stored in
// single precision equals 1.1, although as doubles the two differ.
TEST(ForeignReaders, SinglesCompareAsSingles) {
  const std::string dir = TestFolder("single_select");
  const float values[] = {1.1F, 0.1F, 2.0F};
  // Gauss keeps its header in a separate .dht file, so these bytes hold only data; the Systat and
  // Stata buffers start with theirs.
  Bytes gauss;
  Bytes systat = SystatHeader({"A", "Y"}, 1);
  Bytes stata = StataHeader({'f', 'f'}, {"A", "Y"}, 3);
  for (const float v : values) {
    PutSingle(gauss, v);
    PutSingle(gauss, 1.0F);
    PutSingle(systat, v);
    PutSingle(systat, 1.0F);
    PutU16(systat, 0);
    PutSingle(stata, v);
    PutSingle(stata, 1.0F);
  }
  WriteFile(dir + "x.dht", GaussHeader({"A", "Y"}, 4));
  WriteFile(dir + "x.dat", gauss);
  WriteFile(dir + "x.sys", systat);
  WriteFile(dir + "x.dta", stata);
  const struct {
    const char* select_if;
    const char* kept;
  } cases[] = {
      {"A=1.1", "krr"}, {"A>1.1", "rrk"}, {"A<=1.1", "kkr"}, {"A=0.1", "rkr"}, {"A<>0.1", "krk"},
  };
  const struct {
    const char* name;
    FileType type;
  } files[] = {{"x.dat", kFileGauss}, {"x.sys", kFileSystat}, {"x.dta", kFileStata}};
  for (const auto& f : files) {
    OpenedFile file(dir, f.name, f.type);
    ASSERT_EQ(file.names_result, kOk) << f.name;
    ASSERT_EQ(file.Types(), "ff") << f.name;
    for (const auto& c : cases) {
      // A new sink for each condition, because recorded cases pile up.
      RecordingSink sink;
      ASSERT_EQ(file.Read({"A", "Y"}, sink, c.select_if), kOk) << f.name;
      std::string kept;
      for (const auto& rc : sink.cases) kept += rc.values.empty() ? 'r' : 'k';
      EXPECT_EQ(kept, c.kept) << f.name << " " << c.select_if;
    }
  }
}

TEST(ForeignReaders, StopAtTheHeapReserve) {
  const std::string dir = TestFolder("heap_reserve");
  WriteFile(dir + "x.dht", GaussHeader({"A", "Y"}, 8));
  Bytes data;
  for (int i = 0; i < 1000; ++i) {
    PutDouble(data, 1);
    PutDouble(data, 0);
  }
  WriteFile(dir + "x.dat", data);
  {
    // One byte short of the reserve is enough to refuse the file while it is being opened, before
    // any names are given.
    ScopedMemoryBudget budget(kMemoryReserve - 1);
    OpenedFile file(dir, "x.dat", kFileGauss);
    EXPECT_EQ(file.names_result, kOutOfMemory);
  }
  // Opened again outside the budget's scope, so that only the reading of cases meets the next
  // limit.
  OpenedFile file(dir, "x.dat", kFileGauss);
  ASSERT_EQ(file.names_result, kOk);
  RecordingSink sink;
  {
    // A little above the reserve the read can start, but 1000 cases cannot all be stored.
    ScopedMemoryBudget budget(kMemoryReserve + 100 * 14);
    EXPECT_EQ(file.Read({"A", "Y"}, sink), kOutOfMemory);
  }
  // The read stops part way, and the cases delivered before that stay in the sink; a caller that
  // gets kOutOfMemory must expect a partial list.
  EXPECT_GT(sink.cases.size(), 0U);
  EXPECT_LT(sink.cases.size(), 1000U);
  RecordingSink all;
  // The same opened file can be read again after the failure and starts from its first case.
  EXPECT_EQ(file.Read({"A", "Y"}, all), kOk);
  EXPECT_EQ(all.cases.size(), 1000U);
}

}  // namespace
}  // namespace zel::test

// GAUSS data sets: header and data file, names, types, codes, CaseIDs and errors.
#include <cmath>

#include "data/foreign_files.h"

namespace zel::test {
namespace {

// Checks the GAUSS reader on header and data pairs built byte by byte. A test writes a .dht from
// GaussHeader and a .dat from raw values or GaussDoubles, which lays rows end to end with no
// separators, then opens either file and compares what reaches the sink. The expected value
// strings have one character per variable of the file, in file order, with '.' for a missing or
// unusable value and for a variable outside the model. A case rejected by Select If still arrives,
// with empty values.
Bytes GaussDoubles(const std::vector<std::vector<double>>& rows) {
  Bytes b;
  for (const auto& row : rows) {
    for (const double v : row) PutDouble(b, v);
  }
  return b;
}

// Variables are numbered from 1 and positions are 1-based byte offsets in a record: the third
// 8-byte value starts at 2 * 8 + 1 = 17. "Age" has a capital, so it stays numeric.
TEST(GaussReader, NamesTypesAndPositions) {
  const std::string dir = TestFolder("gauss_names");
  WriteFile(dir + "survey.dht", GaussHeader({"caseid", "Age", "sex", "OUT"}, 8));
  WriteFile(dir + "survey.dat", Bytes{});
  OpenedFile file(dir, "survey.dat", kFileGauss);
  ASSERT_EQ(file.names_result, kOk);
  EXPECT_EQ(file.Names(), (std::vector<std::string>{"CASEID", "AGE", "SEX", "OUT"}));
  // Lower-case names are character variables.
  EXPECT_EQ(file.Types(), "cdcd");
  EXPECT_EQ(file.data.Variable(3).position, 17U);
  EXPECT_EQ(file.record.case_ids, 1);
}

// Size 3 matches no known type, yet the names are still read and the type stays 0. The second
// variable starts one past the first value, at byte 3, 5, 9 or 4.
TEST(GaussReader, ValueSizeGivesTheType) {
  const struct {
    std::uint16_t size;
    char type;
  } cases[] = {{2, 'i'}, {4, 'f'}, {8, 'd'}, {3, '0'}};
  for (const auto& c : cases) {
    const std::string dir = TestFolder("gauss_size");
    WriteFile(dir + "x.dht", GaussHeader({"A", "B"}, c.size));
    OpenedFile file(dir, "x.dht", kFileGauss);
    ASSERT_EQ(file.names_result, kOk);
    EXPECT_EQ(file.Types(), std::string(2, c.type)) << c.size;
    EXPECT_EQ(file.data.Variable(2).position, c.size + 1U);
  }
}

TEST(GaussReader, DoublesRoundHalfToEven) {
  const std::string dir = TestFolder("gauss_doubles");
  WriteFile(dir + "x.dht", GaussHeader({"A", "B", "Y"}, 8));
  // A NaN with its low half zero, different from the bits of NAN; both must come out as missing.
  Bytes missing = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
  // A half goes to the even neighbour: 1.5 and 2.5 both give 2, and 0.5 gives 0. Rounding comes
  // before the range check, so -0.4 counts as 0, while 3.0 and 1e300 become '.'.
  Bytes data = GaussDoubles({{0.4, 0.6, 1}, {1.5, 3.0, 0}, {2.5, 0.5, -0.4}, {NAN, 1e300, 1}});
  data.insert(data.end(), missing.begin(), missing.end());
  PutDouble(data, 1);
  PutDouble(data, 1);
  WriteFile(dir + "x.dat", data);
  // The picked name differs in case from the file on disk and must still find it.
  OpenedFile file(dir, "X.DAT", kFileGauss);
  ASSERT_EQ(file.names_result, kOk);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"A", "B", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 5U);
  const char* expected[] = {"011", "2.0", "200", "..1", ".11"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(sink.cases[i].values, expected[i]) << i;
  EXPECT_EQ(file.data.cases_read, 5U);
}

TEST(GaussReader, OnlyModelVariablesAreDecoded) {
  const std::string dir = TestFolder("gauss_model");
  WriteFile(dir + "x.dht", GaussHeader({"A", "B", "C", "Y"}, 8));
  WriteFile(dir + "x.dat", GaussDoubles({{1, 1, 0, 1}}));
  OpenedFile file(dir, "x.dat", kFileGauss);
  RecordingSink sink;
  // Model order doesn't change the result: B is outside the model and shows as '.', so A=1, C=0,
  // Y=1 reads "1.01".
  ASSERT_EQ(file.Read({"C", "A", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 1U);
  EXPECT_EQ(sink.cases[0].values, "1.01");
}

TEST(GaussReader, IntegersSinglesAndTheirMissingValues) {
  const std::string dir = TestFolder("gauss_int");
  WriteFile(dir + "i.dht", GaussHeader({"A", "Y"}, 2));
  Bytes ints;
  // Three records of two values: (0, 1), (2, -32768) and (7, -1). -32768 is the missing value; 7
  // and -1 are out of range, and all three give '.'.
  for (const int v : {0, 1, 2, -32768, 7, -1}) PutU16(ints, static_cast<std::uint16_t>(v));
  WriteFile(dir + "i.dat", ints);
  OpenedFile file(dir, "i.dat", kFileGauss);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"A", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 3U);
  EXPECT_EQ(sink.cases[0].values, "01");
  EXPECT_EQ(sink.cases[1].values, "2.");
  EXPECT_EQ(sink.cases[2].values, "..");

  WriteFile(dir + "f.dht", GaussHeader({"A", "Y"}, 4));
  Bytes singles;
  PutSingle(singles, 1.4F);
  // The missing value of a single has its own four-byte NaN pattern; 1.4 before it rounds to 1.
  singles.insert(singles.end(), {0xF8, 0xFF, 0xFF, 0x7F});
  WriteFile(dir + "f.dat", singles);
  OpenedFile singles_file(dir, "f.dat", kFileGauss);
  RecordingSink single_sink;
  ASSERT_EQ(singles_file.Read({"A", "Y"}, single_sink), kOk);
  ASSERT_EQ(single_sink.cases.size(), 1U);
  EXPECT_EQ(single_sink.cases[0].values, "1.");
}

TEST(GaussReader, CharacterValuesAndCaseIds) {
  const std::string dir = TestFolder("gauss_chars");
  WriteFile(dir + "x.dht", GaussHeader({"caseid", "sex", "Y"}, 8));
  Bytes data;
  // Character values fill the same 8 bytes as a double, so text and numbers can alternate within a
  // record.
  auto text = [&](const std::string& s) { PutField(data, s, 8); };
  text("Case1234");
  text("1male");
  PutDouble(data, 1);
  // The CaseID ends at the first unprintable byte, so the "zz" behind it is dropped.
  text("ab\x01zz");
  text("-");
  PutDouble(data, 0);
  data.insert(data.end(), {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F});
  text("x");
  PutDouble(data, 1);
  WriteFile(dir + "x.dat", data);
  OpenedFile file(dir, "x.dat", kFileGauss);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"SEX", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 3U);
  // The leading '.' is the CaseID column, which is not a model variable. Only the first character
  // of a text value counts: "1male" gives 1, "-" gives 2 and "x" gives '.'.
  EXPECT_EQ(sink.cases[0].values, ".11");
  EXPECT_EQ(sink.cases[0].case_id, "Case1234");
  EXPECT_EQ(sink.cases[1].values, ".20");
  EXPECT_EQ(sink.cases[1].case_id, "ab");  // printable characters from the start
  EXPECT_EQ(sink.cases[2].values, "..1");
  EXPECT_EQ(sink.cases[2].case_id, "");  // missing
}

TEST(GaussReader, NumericCaseIdsAreWholeNumbers) {
  const std::string dir = TestFolder("gauss_ids");
  WriteFile(dir + "x.dht", GaussHeader({"CASEID", "Y"}, 8));
  WriteFile(dir + "x.dat", GaussDoubles({{17.5, 1}, {-3, 1}, {123456789012345.0, 0}}));
  OpenedFile file(dir, "x.dat", kFileGauss);
  RecordingSink sink;
  // The file has no other numeric variable, so Y serves as both the independent and the dependent
  // one.
  ASSERT_EQ(file.Read({"Y", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 3U);
  // 17.5 rounds to the even neighbour 18; the fraction is not cut off.
  EXPECT_EQ(sink.cases[0].case_id, "18");
  EXPECT_EQ(sink.cases[1].case_id, "-3");
  EXPECT_EQ(sink.cases[2].case_id, "123456789012");  // first 12 characters
}

TEST(GaussReader, IntegerCaseIdsInDecimal) {
  const std::string dir = TestFolder("gauss_int_ids");
  WriteFile(dir + "x.dht", GaussHeader({"CASEID", "Y"}, 2));
  Bytes data;
  // -32767 is the lowest value that is still a number, one above the missing code.
  for (const int v : {300, 1, -32767, 0, -32768, 1}) PutU16(data, static_cast<std::uint16_t>(v));
  WriteFile(dir + "x.dat", data);
  OpenedFile file(dir, "x.dat", kFileGauss);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"Y", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 3U);
  EXPECT_EQ(sink.cases[0].case_id, "300");
  EXPECT_EQ(sink.cases[1].case_id, "-32767");
  EXPECT_EQ(sink.cases[2].case_id, "");  // -32768 is missing
}

TEST(GaussReader, PickedHeaderOrDataReadTheSame) {
  const std::string dir = TestFolder("gauss_pick");
  WriteFile(dir + "Panel.DHT", GaussHeader({"A", "Y"}, 8));
  WriteFile(dir + "Panel.dat", GaussDoubles({{1, 0}, {0, 1}}));
  // The extensions differ in case, so the companion has to be found without regard to case from
  // either side.
  for (const char* picked : {"Panel.DHT", "Panel.dat"}) {
    OpenedFile file(dir, picked, kFileGauss);
    ASSERT_EQ(file.names_result, kOk) << picked;
    RecordingSink sink;
    ASSERT_EQ(file.Read({"A", "Y"}, sink), kOk) << picked;
    ASSERT_EQ(sink.cases.size(), 2U);
    EXPECT_EQ(sink.cases[0].values, "10");
    EXPECT_EQ(sink.cases[1].values, "01");
  }
}

TEST(GaussReader, HeaderErrors) {
  const std::string dir = TestFolder("gauss_errors");
  const struct {
    // `what` names the row in a failure message. 255 variables are the most accepted, and a header
    // that ends too early is a read error, not a wrong signature.
    const char* what;
    Bytes header;
    ResultCode expected;
  } cases[] = {
      {"no signature", GaussHeader({"A"}, 8, 0xDADB), kWrongFileSignature},
      {"255 variables", GaussHeader(std::vector<std::string>(255, "V"), 8), kOk},
      {"256 variables", GaussHeader(std::vector<std::string>(256, "V"), 8), kTooManyVariables},
      {"names cut short", GaussHeader({"A", "B"}, 8, 0xDADA, 3), kDiskReadError},
      {"header cut short", Bytes{0xDA, 0xDA, 0, 0, 0, 0, 2, 0}, kDiskReadError},
      {"empty header", Bytes{}, kDiskReadError},
  };
  for (const auto& c : cases) {
    WriteFile(dir + "x.dht", c.header);
    // No x.dat is ever written here, which shows that reading the names needs the header alone.
    OpenedFile file(dir, "x.dat", kFileGauss);
    EXPECT_EQ(file.names_result, c.expected) << c.what;
  }
  std::filesystem::remove(dir + "x.dht");
  OpenedFile missing(dir, "x.dat", kFileGauss);
  EXPECT_EQ(missing.names_result, kFileNotFound);
}

TEST(GaussReader, IncompleteLastRecordIsAReadError) {
  const std::string dir = TestFolder("gauss_short");
  WriteFile(dir + "x.dht", GaussHeader({"A", "Y"}, 8));
  Bytes data = GaussDoubles({{1, 1}, {0, 0}});
  // Each record has 16 bytes, so 29 of 32 remain: one whole case is delivered before the error.
  data.erase(data.end() - 3, data.end());
  WriteFile(dir + "x.dat", data);
  OpenedFile file(dir, "x.dat", kFileGauss);
  RecordingSink sink;
  EXPECT_EQ(file.Read({"A", "Y"}, sink), kDiskReadError);
  EXPECT_EQ(sink.cases.size(), 1U);
  // Read opens the data file each time, so removing it after the names were read shows up only
  // now.
  std::filesystem::remove(dir + "x.dat");
  RecordingSink none;
  EXPECT_EQ(file.Read({"A", "Y"}, none), kFileNotFound);
}

TEST(GaussReader, SelectIfComparesByType) {
  const std::string dir = TestFolder("gauss_select");
  WriteFile(dir + "x.dht", GaussHeader({"AGE", "name", "Y"}, 8));
  Bytes data;
  auto row = [&](double age, const std::string& name, double y) {
    PutDouble(data, age);
    PutField(data, name, 8);
    PutDouble(data, y);
  };
  row(30, "Ann", 1);
  row(45, "Bob", 0);
  // The third case has a missing age and an empty name.
  data.insert(data.end(), {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F});
  PutField(data, "", 8);
  PutDouble(data, 1);
  WriteFile(dir + "x.dat", data);
  OpenedFile file(dir, "x.dat", kFileGauss);
  const struct {
    const char* select_if;
    // A missing age fails both "AGE>40" and "AGE<>30" and matches only "AGE=.". An empty name
    // fails even "NAME<>Bob". Conditions joined by a comma are alternatives: "AGE=30,NAME=Bob"
    // keeps both of the first two cases.
    const char* kept;  // one letter per case: k kept, r rejected
  } cases[] = {
      {"AGE>40", "rkr"},   {"AGE<>30", "rkr"},   {"AGE=.", "rrk"},           {"AGE<>.", "kkr"},
      {"NAME=Bob", "rkr"}, {"NAME<>Bob", "krr"}, {"AGE=30,NAME=Bob", "kkr"},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    ASSERT_EQ(file.Read({"AGE", "Y"}, sink, c.select_if), kOk) << c.select_if;
    ASSERT_EQ(sink.cases.size(), 3U);
    std::string kept;
    for (const auto& rc : sink.cases) kept += rc.values.empty() ? 'r' : 'k';
    EXPECT_EQ(kept, c.kept) << c.select_if;
  }
}

}  // namespace
}  // namespace zel::test

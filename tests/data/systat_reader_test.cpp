// SYSTAT data files: header, comments, names, the record layout, codes and errors.
#include "data/foreign_files.h"
#include "data/systat_format.h"

namespace zel::test {
namespace {

// The length of one case record as the dictionary gives it.
std::size_t RecordLength(const Bytes& file) {
  ByteInput input(std::make_unique<MemoryByteSource>(file));
  ForeignDictionary dictionary;
  // An EXPECT does not stop the helper, so a header that fails to parse is reported here and a
  // length is still returned to the caller's own check.
  EXPECT_EQ(ReadSystatDictionary(input, dictionary), kOk);
  return dictionary.record_length;
}

TEST(SystatReader, NamesTypesAndPositions) {
  const std::string dir = TestFolder("systat_names");
  const Bytes header = SystatHeader({"caseid$", "Age", "SEX$", "y"}, 1);
  WriteFile(dir + "x.sys", header);
  OpenedFile file(dir, "x.sys", kFileSystat);
  ASSERT_EQ(file.names_result, kOk);
  // The $ that marks a text variable is dropped and the letters are raised to capitals, while the
  // order of the header stays.
  EXPECT_EQ(file.Names(), (std::vector<std::string>{"CASEID", "AGE", "SEX", "Y"}));
  EXPECT_EQ(file.Types(), "cfcf");
  // Numbers first, then strings.
  EXPECT_EQ(file.data.Variable(2).position, 1U);
  // Positions count from 1. The singles take 4 bytes each, AGE 1-4 and Y 5-8; the strings take 12
  // each, CASEID 9-20 and SEX 21-32. Two closing bytes make the record 34 long.
  EXPECT_EQ(file.data.Variable(4).position, 5U);
  EXPECT_EQ(file.data.Variable(1).position, 9U);
  EXPECT_EQ(file.data.Variable(3).position, 21U);
  EXPECT_EQ(RecordLength(header), 34U);
  EXPECT_EQ(file.record.case_ids, 1);
}

TEST(SystatReader, ValuesPassingABlockSkipTwoBytes) {
  // 33 singles: the 33rd value passes the first 128 bytes, so 2 bytes follow it.
  std::vector<std::string> names;
  for (int i = 1; i <= 33; ++i) names.push_back("V" + std::to_string(i));
  names.push_back("S$");
  const std::string dir = TestFolder("systat_blocks");
  const Bytes header = SystatHeader(names, 1);
  WriteFile(dir + "x.sys", header);
  OpenedFile file(dir, "x.sys", kFileSystat);
  ASSERT_EQ(file.names_result, kOk);
  EXPECT_EQ(file.data.Variable(32).position, 125U);
  EXPECT_EQ(file.data.Variable(33).position, 129U);
  // V33 fills bytes 129-132 and the skipped pair 133-134, so S starts at 135. Its 12 bytes end at
  // 146, and the closing pair gives 148.
  EXPECT_EQ(file.data.Variable(34).position, 135U);
  EXPECT_EQ(RecordLength(header), 148U);
}

TEST(SystatReader, CommentLinesComeFirst) {
  const std::string dir = TestFolder("systat_comments");
  WriteFile(dir + "x.sys", SystatHeader({"A", "B"}, 0, 3));
  OpenedFile file(dir, "x.sys", kFileSystat);
  ASSERT_EQ(file.names_result, kOk);
  EXPECT_EQ(file.Names(), (std::vector<std::string>{"A", "B"}));
  // The second argument of SystatHeader picks the storage: 0 gives doubles here, where 1 gave
  // singles above.
  EXPECT_EQ(file.Types(), "dd");
}

TEST(SystatReader, ValuesMissingAndCaseIds) {
  const std::string dir = TestFolder("systat_values");
  Bytes b = SystatHeader({"CASEID$", "A", "B", "Y"}, 2);
  // Appends one case in stored order, not header order: the three doubles, then CASEID cut or
  // padded to 12 bytes, then two closing bytes, 38 in all.
  auto record = [&](double a, double bb, double y, const std::string& id) {
    PutDouble(b, a);
    PutDouble(b, bb);
    PutDouble(b, y);
    std::string padded = id;
    padded.resize(12, ' ');
    PutField(b, padded, 12);
    PutU16(b, 0);
  };
  record(0.2, 1.5, 1, "K1");
  record(-1.0E36, -5, 0, "K2");
  record(-2.0E36, 2.5, 1, "a very long identifier");
  WriteFile(dir + "x.sys", b);
  OpenedFile file(dir, "x.sys", kFileSystat);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"A", "B", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 3U);
  // CASEID's own code is the leading dot; then 0.2 gives 0, 1.5 gives a dash and 1 stays 1.
  EXPECT_EQ(sink.cases[0].values, ".0-1");
  EXPECT_EQ(sink.cases[0].case_id, "K1");
  EXPECT_EQ(sink.cases[1].values, "...0");
  EXPECT_EQ(sink.cases[2].values, "..-1");
  EXPECT_EQ(sink.cases[2].case_id, "a very long");  // 12 bytes, padding dropped

  RecordingSink selected;
  // The comma means "or": K1 passes by its CaseID, the other two because A is missing, at exactly
  // -1.0E36 as well as below it.
  ASSERT_EQ(file.Read({"A", "Y"}, selected, "A=.,CASEID=K1"), kOk);
  std::string kept;
  for (const auto& rc : selected.cases) kept += rc.values.empty() ? 'r' : 'k';
  EXPECT_EQ(kept, "kkk");
  RecordingSink by_b;
  ASSERT_EQ(file.Read({"A", "Y"}, by_b, "B<0"), kOk);
  kept.clear();
  for (const auto& rc : by_b.cases) kept += rc.values.empty() ? 'r' : 'k';
  // The -5 of K2 has the code of a missing value, yet Select If compares the number itself, so
  // only that case passes.
  EXPECT_EQ(kept, "rkr");
}

TEST(SystatReader, SinglesAndTheirMissingLimit) {
  const std::string dir = TestFolder("systat_singles");
  Bytes b = SystatHeader({"A", "Y"}, 1);
  // As a single, -1.0E36 is stored as about -9.9999996E35, slightly above the double of that name,
  // so a limit compared only in double precision would let it through as a number.
  const float pairs[][2] = {{0.2F, 1.0F}, {-1.0E36F, 1.5F}, {-5.0F, -1.0E37F}};
  for (const auto& pair : pairs) {
    PutSingle(b, pair[0]);
    PutSingle(b, pair[1]);
    PutU16(b, 0);
  }
  WriteFile(dir + "x.sys", b);
  OpenedFile file(dir, "x.sys", kFileSystat);
  ASSERT_EQ(file.Types(), "ff");
  RecordingSink sink;
  ASSERT_EQ(file.Read({"A", "Y"}, sink, "A<>.,Y=."), kOk);
  // Rejected cases still reach the sink, with empty values, so the count stays at three.
  ASSERT_EQ(sink.cases.size(), 3U);
  EXPECT_EQ(sink.cases[0].values, "01");
  EXPECT_EQ(sink.cases[1].values, "");  // A missing, Y not
  EXPECT_EQ(sink.cases[2].values, "..");
  RecordingSink all;
  ASSERT_EQ(file.Read({"A", "Y"}, all), kOk);
  ASSERT_EQ(all.cases.size(), 3U);
  EXPECT_EQ(all.cases[1].values, ".-");
}

TEST(SystatReader, Errors) {
  const std::string dir = TestFolder("systat_errors");
  Bytes cut_record = SystatHeader({"A"}, 1);
  PutSingle(cut_record, 1);
  PutU16(cut_record, 0);
  // The second record has its value but not its closing two bytes, so the names read well and the
  // error comes only with the cases.
  PutSingle(cut_record, 1);
  Bytes no_dollar = SystatHeader({"A"}, 0, 1);
  no_dollar.resize(8 + 10);
  const struct {
    const char* what;
    Bytes file;
    ResultCode names;
    ResultCode cases;
  } cases[] = {
      {"255 variables", SystatHeader(std::vector<std::string>(255, "V"), 1), kOk, kOk},
      {"256 variables", SystatHeader(std::vector<std::string>(256, "V"), 1), kTooManyVariables,
       kTooManyVariables},
      {"incomplete record", cut_record, kOk, kDiskReadError},
      {"comments without end", no_dollar, kDiskReadError, kDiskReadError},
      {"short header", Bytes{1, 0, 2}, kDiskReadError, kDiskReadError},
  };
  for (const auto& c : cases) {
    WriteFile(dir + "x.sys", c.file);
    OpenedFile file(dir, "x.sys", kFileSystat);
    EXPECT_EQ(file.names_result, c.names) << c.what;
    RecordingSink sink;
    file.record.n = 0;
    // A header without any case reads as kOk, and after failed names the read is expected to
    // return the same error again.
    EXPECT_EQ(ReadCases(file.data, sink, false), c.cases) << c.what;
  }
}

}  // namespace
}  // namespace zel::test

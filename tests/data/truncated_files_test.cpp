// Every file cut short at every length reads to an error code or to the cases it still
// holds whole: never to garbage cases.
#include "data/foreign_files.h"
#include "system/binary_file.h"

namespace zel::test {
namespace {

// When the names can't be read, cases keeps kOk and read stays empty, so both codes must be
// checked to know whether reading failed.
struct Outcome {
  ResultCode names = kOk;
  ResultCode cases = kOk;
  std::vector<RecordedCase> read;
};

Outcome ReadWhole(const std::string& dir, const std::string& name, FileType type,
                  const std::vector<std::string>& model) {
  Outcome outcome;
  OpenedFile file(dir, name, type);
  outcome.names = file.names_result;
  if (outcome.names != kOk) return outcome;
  RecordingSink sink;
  outcome.cases = file.Read(model, sink);
  // Copied even when Read failed, so that cases delivered before the error are checked as well.
  outcome.read = sink.cases;
  return outcome;
}

// True also for an empty part, which is what a file cut inside its header gives. Both the codes
// and the CaseID must match, so a case with a shortened id does not pass.
bool IsPrefixOf(const std::vector<RecordedCase>& part, const std::vector<RecordedCase>& whole) {
  if (part.size() > whole.size()) return false;
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (part[i].values != whole[i].values || part[i].case_id != whole[i].case_id) return false;
  }
  return true;
}

// One file to cut and what its format can notice. GAUSS needs a companion because its header and
// data are two files, and just one of them is cut at a time.
struct Sample {
  const char* what;
  FileType type;
  std::string name;
  Bytes bytes;
  std::vector<std::string> model;
  bool whole_records_may_end;  // a cut between two records is a shorter, sound file
  std::string companion_name;  // written whole beside the cut file
  Bytes companion;
  std::size_t sound_from = SIZE_MAX;  // cuts at least this long still hold every case
};

// A portable file is whole once its end mark is there: the length up to its first "Z".
std::size_t AfterEndMark(const Bytes& bytes) {
  // Starts from the end, because a 'Z' may also occur in names or labels further up. It steps back
  // over the closing run of Z and line ends, then forward to the first Z: "1/ZZZ\r\n" goes back to
  // index 2 and gives length 3.
  std::size_t i = bytes.size();
  while (i > 0 && (bytes[i - 1] == 'Z' || bytes[i - 1] == '\r' || bytes[i - 1] == '\n')) --i;
  while (i < bytes.size() && bytes[i] != 'Z') ++i;
  return i + 1;
}

std::vector<Sample> Samples() {
  std::vector<Sample> samples;
  Bytes gauss_data;
  // Two cases of three doubles, 48 bytes. A cut at 24 leaves one whole case, which a reader can't
  // tell from a shorter file.
  for (const double v : {1.0, 0.0, 1.0, 1.0, 0.0, 2.0}) PutDouble(gauss_data, v);
  Bytes gauss_header = GaussHeader({"CASEID", "A", "Y"}, 8);
  samples.push_back(
      {"GAUSS data", kFileGauss, "g.dat", gauss_data, {"A", "Y"}, true, "g.dht", gauss_header});
  // Here the header is the file that is cut, with the data whole beside it, so every cut must be
  // an error.
  samples.push_back(
      {"GAUSS header", kFileGauss, "h.dht", gauss_header, {"A", "Y"}, false, "h.dat", gauss_data});

  Bytes systat = SystatHeader({"ID$", "A", "Y"}, 1);
  // Each record has 4 + 4 + 12 + 2 = 22 bytes, and the header holds no case count to compare with.
  for (int i = 0; i < 3; ++i) {
    PutSingle(systat, static_cast<float>(i % 2));
    PutSingle(systat, 1);
    PutField(systat, "C" + std::to_string(i), 12);
    PutU16(systat, 0);
  }
  samples.push_back({"SYSTAT", kFileSystat, "s.sys", systat, {"A", "Y"}, true, "", {}});

  // The sheet closes with an end record, so a cut at any length loses it and must be noticed.
  Lotus sheet;
  sheet.Label(0, 0, "'CASEID").Label(1, 0, "'A").Label(2, 0, "'Y");
  for (std::uint16_t row = 1; row <= 3; ++row) {
    sheet.Label(0, row, "'R" + std::to_string(row)).Integer(1, row, 1).Number(2, row, 0.0);
  }
  samples.push_back({"Lotus", kFileLotus, "l.wk1", sheet.End(), {"A", "Y"}, false, "", {}});

  for (const char* name : {"readstat/early.dta", "readstat/missing.por", "real/sample.por"}) {
    std::vector<std::uint8_t> bytes;
    // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
    // function that returns one.
    EXPECT_EQ(ReadWholeFile(std::string(ZEL_FIXTURES_DIR) + "/" + name, bytes), kOk);
    const bool stata = std::string(name).ends_with(".dta");
    const bool sample = std::string(name).ends_with("sample.por");
    samples.push_back({name,
                       stata ? kFileStata : kFileSpssExport,
                       stata ? "x.dta" : "x.por",
                       bytes,
                       sample ? std::vector<std::string>{"MYNUM", "MYLABL", "MYORD"}
                              : std::vector<std::string>{"A", "B", "Y"},
                       false,
                       "",
                       {},
                       stata ? SIZE_MAX : AfterEndMark(bytes)});
  }
  return samples;
}

TEST(TruncatedFiles, EndWithAnErrorOrWithWholeCasesOnly) {
  for (const Sample& sample : Samples()) {
    const std::string dir = TestFolder("truncated");
    // Written once, before the loop, and left whole while the other file is replaced at every
    // length.
    if (!sample.companion_name.empty()) WriteFile(dir + sample.companion_name, sample.companion);
    WriteFile(dir + sample.name, sample.bytes);
    const Outcome whole = ReadWhole(dir, sample.name, sample.type, sample.model);
    ASSERT_EQ(whole.names, kOk) << sample.what;
    ASSERT_EQ(whole.cases, kOk) << sample.what;
    ASSERT_FALSE(whole.read.empty()) << sample.what;
    // Starts at an empty file and stops one byte short of the full one, which was read above for
    // comparison.
    for (std::size_t length = 0; length < sample.bytes.size(); ++length) {
      WriteFile(dir + sample.name, Bytes(sample.bytes.begin(), sample.bytes.begin() + length));
      const Outcome cut = ReadWhole(dir, sample.name, sample.type, sample.model);
      const bool failed = cut.names != kOk || cut.cases != kOk;
      // Holds whether or not an error was reported: cases delivered before a failure must be right
      // too.
      EXPECT_TRUE(IsPrefixOf(cut.read, whole.read)) << sample.what << " cut at " << length;
      // Must be tested first. Portable samples also have whole_records_may_end false, and the next
      // branch would demand an error for cuts that lose nothing but filler after the end mark.
      if (length >= sample.sound_from) {
        EXPECT_FALSE(failed) << sample.what << " cut at " << length;
        EXPECT_EQ(cut.read.size(), whole.read.size()) << sample.what << " cut at " << length;
      } else if (!sample.whole_records_may_end) {
        EXPECT_TRUE(failed) << sample.what << " cut at " << length;
      } else if (!failed) {
        // A cut that reads without error must have lost at least one case; an equal count would
        // mean that an incomplete record was passed on as whole.
        EXPECT_LT(cut.read.size(), whole.read.size()) << sample.what << " cut at " << length;
      }
    }
  }
}

}  // namespace
}  // namespace zel::test

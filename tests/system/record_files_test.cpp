// Text files by lines and binary files in records, with a full disk and short files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/file_contents.h"
#include "support/scratch_dir.h"
#include "system/binary_file.h"
#include "system/text_file.h"

namespace zel {
namespace {

using testing_support::FileContents;
using testing_support::ScratchDir;

// Text is read and written by lines and binary data by records, and the bytes on disk are compared
// with what went through the classes. The text reader strips line ends and stops at Ctrl-Z, while
// BinaryFile counts positions, sizes and transfers in records of the length given to Open. Writes
// may be held in a buffer, so a disk error can surface in a write or only in Close, and callers
// have to look at both results.
TEST(TextFile, ReadsLinesEndingInLfCrLfOrNothingAndStopsAtCtrlZ) {
  ScratchDir dir;
  std::ofstream(dir.File("t.txt"), std::ios::binary) << "one\r\ntwo\n\nlast";
  std::vector<std::string> lines;
  ASSERT_EQ(ReadTextLines(dir.File("t.txt"), lines), kOk);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "last"}));
  std::ofstream(dir.File("z.txt"), std::ios::binary) << "a\r\nb\r\n\x1a";
  ASSERT_EQ(ReadTextLines(dir.File("z.txt"), lines), kOk);
  // The vector still held four lines from the first file, so reading must replace its contents,
  // not add to them.
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
  std::ofstream(dir.File("e.txt"), std::ios::binary) << "";
  ASSERT_EQ(ReadTextLines(dir.File("e.txt"), lines), kOk);
  EXPECT_TRUE(lines.empty());
}

TEST(TextFile, ReaderCountsLinesAndSeesTheEnd) {
  ScratchDir dir;
  std::ofstream(dir.File("t.txt"), std::ios::binary) << "x\ny\n";
  TextFileReader reader;
  ASSERT_EQ(reader.Open(dir.File("t.txt")), kOk);
  std::string line;
  bool at_end = false;
  EXPECT_FALSE(reader.AtEnd());
  ASSERT_EQ(reader.ReadLine(line, at_end), kOk);
  ASSERT_EQ(reader.ReadLine(line, at_end), kOk);
  EXPECT_EQ(line, "y");
  // Reading the last line does not set the flag; only a further ReadLine that finds nothing does.
  // AtEnd already knows it beforehand, and the empty attempt is not counted as a line.
  EXPECT_FALSE(at_end);
  EXPECT_TRUE(reader.AtEnd());
  ASSERT_EQ(reader.ReadLine(line, at_end), kOk);
  EXPECT_TRUE(at_end);
  EXPECT_EQ(reader.LineNumber(), 2);
}

TEST(TextFile, WriterReplacesOrAppends) {
  ScratchDir dir;
  TextFileWriter writer;
  ASSERT_EQ(writer.Open(dir.File("o.txt")), kOk);
  EXPECT_EQ(writer.WriteLine("first"), kOk);
  EXPECT_EQ(writer.Close(), kOk);
  ASSERT_EQ(writer.Open(dir.File("o.txt"), TextFileWriter::Mode::kAppend), kOk);
  writer.SetLineEnd("\r\n");
  EXPECT_EQ(writer.Write("sec"), kOk);
  EXPECT_EQ(writer.WriteLine("ond"), kOk);
  EXPECT_EQ(writer.Close(), kOk);
  EXPECT_EQ(FileContents(dir.File("o.txt")), "first\nsecond\r\n");
  // Opening in the default mode empties the file even when nothing is written afterwards.
  ASSERT_EQ(writer.Open(dir.File("o.txt")), kOk);
  EXPECT_EQ(writer.Close(), kOk);
  EXPECT_EQ(FileContents(dir.File("o.txt")), "");
}

TEST(TextFile, AFullDiskIsReportedNotSwallowed) {
  TextFileWriter writer;
  // /dev/full opens normally and fails each write with "no space left", so the error can only come
  // from writing or closing.
  ASSERT_EQ(writer.Open("/dev/full"), kOk);
  ResultCode code = kOk;
  for (int i = 0; i < 10000 && code == kOk; ++i) code = writer.WriteLine("a line of output");
  ResultCode closed = writer.Close();
  EXPECT_EQ(code == kOk ? closed : code, kDiskFull);
  EXPECT_EQ(closed, kDiskFull);  // closing tells it again
}

TEST(BinaryFile, RecordsWithSeekPositionAndSize) {
  ScratchDir dir;
  BinaryFile file;
  ASSERT_EQ(file.Open(dir.File("b.bin"), BinaryFile::Mode::kCreate, 10), kOk);
  std::string data = "0123456789abcdefghijABCDEFGHIJ";
  // The count is in records: 3 stands for 30 bytes here, and Position and Size answer 3 as well.
  ASSERT_EQ(file.Write(data.data(), 3), kOk);
  EXPECT_EQ(file.Position(), 3u);
  std::uint64_t size = 0;
  ASSERT_EQ(file.Size(size), kOk);
  EXPECT_EQ(size, 3u);
  ASSERT_EQ(file.Seek(1), kOk);
  char record[10];
  // Record 1 starts at byte 10, giving "abcdefghij". The file has not been closed since the write,
  // so data still in a buffer must already be visible to reads.
  ASSERT_EQ(file.ReadExact(record, 1), kOk);
  EXPECT_EQ(std::string(record, 10), "abcdefghij");
  EXPECT_EQ(file.Position(), 2u);
  // Overwrite the first record in place, then read the last.
  ASSERT_EQ(file.Seek(0), kOk);
  ASSERT_EQ(file.Write("XXXXXXXXXX", 1), kOk);
  ASSERT_EQ(file.Seek(2), kOk);
  ASSERT_EQ(file.ReadExact(record, 1), kOk);
  EXPECT_EQ(std::string(record, 10), "ABCDEFGHIJ");
  EXPECT_TRUE(file.AtEnd());
  // ReadExact treats a missing record as an error, whereas Read reports success with a smaller
  // count.
  EXPECT_EQ(file.ReadExact(record, 1), kDiskReadError);
  EXPECT_EQ(file.Close(), kOk);
  EXPECT_EQ(FileContents(dir.File("b.bin")), "XXXXXXXXXXabcdefghijABCDEFGHIJ");
}

TEST(BinaryFile, ShortReadDeliversWholeRecordsOnly) {
  ScratchDir dir;
  std::ofstream(dir.File("s.bin"), std::ios::binary) << std::string(25, 'q');
  BinaryFile file;
  ASSERT_EQ(file.Open(dir.File("s.bin"), BinaryFile::Mode::kRead, 10), kOk);
  char buffer[40];
  // The 9 is a value Read cannot deliver here, so an untouched count would be noticed. Of 25 bytes
  // two records of 10 are whole; the last 5 bytes are neither counted nor passed over by Position.
  std::size_t done = 9;
  ASSERT_EQ(file.Read(buffer, 4, done), kOk);
  EXPECT_EQ(done, 2u);
  EXPECT_EQ(file.Position(), 2u);
}

TEST(BinaryFile, LargeFilesGoThroughTheBufferIntact) {
  ScratchDir dir;
  std::vector<std::uint8_t> bytes(300000);
  // i * 7 alone repeats every 256 bytes and would hide blocks swapped or shifted by that distance.
  // Adding i / 256 changes each block: byte 0 is 0, byte 256 is 1.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  ASSERT_EQ(WriteWholeFile(dir.File("big.bin"), bytes), kOk);
  std::vector<std::uint8_t> back;
  ASSERT_EQ(ReadWholeFile(dir.File("big.bin"), back), kOk);
  EXPECT_EQ(back, bytes);
  // Records of 128 bytes read one by one agree too.
  BinaryFile file;
  ASSERT_EQ(file.Open(dir.File("big.bin"), BinaryFile::Mode::kRead, 128), kOk);
  std::uint8_t record[128];
  std::size_t n = 0;
  std::size_t done = 0;
  while (file.Read(record, 1, done) == kOk && done == 1) {
    ASSERT_EQ(record[5], bytes[n * 128 + 5]);
    ++n;
  }
  // 300000 / 128 gives 2343 whole records; the 96 bytes left over end the loop with a count of 0.
  EXPECT_EQ(n, bytes.size() / 128);
}

TEST(BinaryFile, FailuresGiveDosNumbers) {
  ScratchDir dir;
  BinaryFile file;
  EXPECT_EQ(file.Open(dir.File("none.bin"), BinaryFile::Mode::kRead), kFileNotFound);
  EXPECT_EQ(file.Open(dir.File("no/none.bin"), BinaryFile::Mode::kCreate), kPathNotFound);
  EXPECT_EQ(file.Open(dir.Dir(), BinaryFile::Mode::kRead), kAccessDenied);
  char c = 0;
  // The failed opens above leave the object closed, and it can still be opened afterwards.
  EXPECT_EQ(file.Write(&c, 1), kFileNotOpen);
  ASSERT_EQ(file.Open("/dev/full", BinaryFile::Mode::kReadWrite), kOk);
  std::vector<char> block(200000, 'x');
  // No record length was given to Open, and passing block.size() as the count fits the block only
  // with one-byte records.
  ResultCode code = file.Write(block.data(), block.size());
  ResultCode closed = file.Close();
  EXPECT_EQ(code == kOk ? closed : code, kDiskFull);
}

}  // namespace
}  // namespace zel

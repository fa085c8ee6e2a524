// The layout the editors write, and that it reads back.
#include "data/native_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "data/data_file_reader.h"
#include "model/function_record.h"
#include "support/bounded_child.h"
#include "support/file_contents.h"
#include "support/small_tmpfs.h"
#include "system/file_replacement.h"

namespace zel {
namespace {

using testing_support::FileContents;
using testing_support::FilesIn;

// Checks that a data set is saved as a pair, a names file (.ZVN) and a matrix (.ZDM), and that the
// two change together or not at all. WriteNativeDataFile does it in one call; NativeDataFileWriter
// takes Open, then WriteCase for each case, then Commit, and without Commit it leaves no file. The
// fixture reads a pair back by names first and cases second, into a CollectingSink. Failures are
// brought about by injected faults, small disks, permissions, planted links and a killed child
// process, after which the tests compare file contents and directory listings.
class CollectingSink : public CaseSink {
 public:
  // Copies both views into strings, because a view need not stay valid once the call returns.
  ResultCode TakeCase(std::string_view values, std::string_view case_id) override {
    values_.emplace_back(values);
    ids_.emplace_back(case_id);
    return kOk;
  }
  std::vector<std::string> values_;
  std::vector<std::string> ids_;
};

// Gives each test a directory named after it, so that tests do not see each other's files, and a
// record and data set to read pairs back with.
class NativeWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    directory_ =
        std::filesystem::path(ZEL_BINARY_DIR) / "test_files" / "native_writer" / info->name();
    // Files left by an earlier run would otherwise turn up in the directory listings that the
    // tests compare.
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    // The trailing slash is needed: paths are made by appending a file name directly to dir_.
    dir_ = directory_.string() + "/";
  }
  // Reads the names of the pair `name` in the test's directory into data_.
  ResultCode ReadNames(const std::string& name) {
    // Starts from a fresh record, so that nothing found by an earlier read, such as case_ids,
    // carries over.
    record_ = FunctionRecord();
    record_.directory = dir_;
    record_.file_type = kFileNative;
    record_.file_name = name;
    ClearDataSet(data_);
    // Must come after ClearDataSet, which sets truth_table to null.
    data_.truth_table = &record_;
    return ReadVariableNames(data_);
  }
  std::filesystem::path directory_;
  std::string dir_;
  FunctionRecord record_;
  DataSet data_;
};

TEST_F(NativeWriterTest, WritesCaseidFirstThenTheModelNamesAndOneLinePerCase) {
  const std::vector<std::string> names = {"A", "B", "OUT"};
  const std::vector<NativeCase> cases = {{"K1", "10-"}, {"K2", "011"}};
  // One file of the pair is named and both are written; it may be the .ZDM, as here, or the .ZVN,
  // as in the next test.
  ASSERT_EQ(WriteNativeDataFile(dir_, "NEW.ZDM", true, names, cases), kOk);
  EXPECT_EQ(FileContents(directory_ / "NEW.ZVN"), "CASEID\r\nA\r\nB\r\nOUT\r\n");
  EXPECT_EQ(FileContents(directory_ / "NEW.ZDM"), "K1,10-\r\nK2,011\r\n");
  // No temporary file stays behind.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory_)) {
    ++files;
  }
  EXPECT_EQ(files, 2);
}

TEST_F(NativeWriterTest, WithoutCaseIdsOnlyTheCodes) {
  ASSERT_EQ(WriteNativeDataFile(dir_, "NEW.ZVN", false, {"A", "B"}, {{"", "10"}, {"", "0."}}), kOk);
  EXPECT_EQ(FileContents(directory_ / "NEW.ZVN"), "A\r\nB\r\n");
  EXPECT_EQ(FileContents(directory_ / "NEW.ZDM"), "10\r\n0.\r\n");
}

TEST_F(NativeWriterTest, WhatIsWrittenReadsBack) {
  const std::vector<std::string> names = {"INCOME L", "AGE", "VOTE"};
  const std::vector<NativeCase> cases = {{"R1", "10-"}, {"ROW 2", "0.1"}, {"", "111"}};
  ASSERT_EQ(WriteNativeDataFile(dir_, "BACK.ZDM", true, names, cases), kOk);

  ASSERT_EQ(ReadNames("BACK.ZDM"), kOk);
  // The CASEID line makes the first column the CaseIDs and is not counted as a variable: the names
  // file has four lines, the data set three variables.
  EXPECT_EQ(record_.case_ids, 1);
  ASSERT_EQ(data_.VariableCount(), 3);
  EXPECT_EQ(data_.Variable(1).name, "INCOME L");
  CollectingSink sink;
  ASSERT_EQ(ReadCases(data_, sink, false), kOk);
  EXPECT_EQ(sink.values_, (std::vector<std::string>{"10-", "0.1", "111"}));
  // CaseIDs come back padded with blanks on the right, and the empty one as blanks alone, so the
  // expected texts carry the blanks too.
  EXPECT_EQ(sink.ids_,
            (std::vector<std::string>{"R1            ", "ROW 2         ", "            "}));
}

TEST_F(NativeWriterTest, AnExistingCompanionIsReplacedInItsOwnCase) {
  std::ofstream(directory_ / "old.zvn") << "X\r\n";
  // The existing companion is found although its name is in lower case. On a file system that
  // tells case apart, writing OLD.ZVN instead would leave two names files for one matrix.
  ASSERT_EQ(WriteNativeDataFile(dir_, "OLD.ZDM", false, {"A"}, {{"", "1"}}), kOk);
  EXPECT_EQ(FileContents(directory_ / "old.zvn"), "A\r\n");
  EXPECT_FALSE(std::filesystem::exists(directory_ / "OLD.ZVN"));
}

TEST_F(NativeWriterTest, AFailureIsReportedAndLeavesNoHalfFile) {
  const std::string missing = dir_ + "no/such/directory/";
  EXPECT_EQ(WriteNativeDataFile(missing, "NEW.ZDM", false, {"A"}, {{"", "1"}}), kPathNotFound);

  // The names file cannot be written (the second write, after the matrix's): the matrix must
  // not be replaced either.
  std::ofstream(directory_ / "PAIR.ZDM", std::ios::binary) << "old\r\n";
  {
    // The fault ends with this block, so it cannot reach writes made later.
    ScopedReplaceFault full(ReplaceStep::kWrite, 2, kDiskFull);
    EXPECT_EQ(WriteNativeDataFile(dir_, "PAIR.ZDM", false, {"A"}, {{"", "1"}}), kDiskFull);
  }
  EXPECT_EQ(FileContents(directory_ / "PAIR.ZDM"), "old\r\n");
  // The listing shows that neither a temporary nor a names file without its matrix's data was
  // left.
  EXPECT_EQ(FilesIn(dir_), (std::vector<std::string>{"PAIR.ZDM"}));
}

TEST_F(NativeWriterTest, ACaseIdWithACommaOrALineEndReadsBackWhole) {
  NativeDataFileWriter writer;
  ASSERT_EQ(writer.Open(dir_, "IDS.ZVN", true, {"A", "OUT"}), kOk);
  // A comma separates the CaseID from the codes, and a line end closes the case, so either inside
  // a CaseID would break the line. Each such character becomes one semicolon, which is why CR LF
  // turns into two.
  ASSERT_EQ(writer.WriteCase("Smith, J", "10"), kOk);
  ASSERT_EQ(writer.WriteCase("two\r\nlines", "01"), kOk);
  ASSERT_EQ(writer.WriteCase("Plain", "11"), kOk);
  ASSERT_EQ(writer.Commit(), kOk);
  // Counts CaseIDs, not characters: three characters were replaced, in two CaseIDs.
  EXPECT_EQ(writer.ChangedCaseIds(), 2);
  EXPECT_EQ(FileContents(directory_ / "IDS.ZDM"), "Smith; J,10\r\ntwo;;lines,01\r\nPlain,11\r\n");

  ASSERT_EQ(ReadNames("IDS.ZVN"), kOk);
  CollectingSink sink;
  ASSERT_EQ(ReadCases(data_, sink, false), kOk);
  EXPECT_EQ(sink.values_, (std::vector<std::string>{"10", "01", "11"}));
  // The semicolon stays: reading does not bring the comma back.
  EXPECT_EQ(sink.ids_[0], "Smith; J      ");
}

TEST_F(NativeWriterTest, ANamesFileThatCannotBePutInPlaceBringsTheOldMatrixBack) {
  std::ofstream(directory_ / "OLD.ZDM", std::ios::binary) << "old\r\n";
  std::filesystem::create_directories(directory_ / "OLD.ZVN");  // a directory in its place
  // A file cannot be renamed over a directory. The matrix is put in place before the names file,
  // so by then the old matrix has already been replaced and has to be restored.
  EXPECT_EQ(WriteNativeDataFile(dir_, "OLD.ZDM", false, {"A"}, {{"", "1"}}), kAccessDenied);
  EXPECT_EQ(FileContents(directory_ / "OLD.ZDM"), "old\r\n");
  EXPECT_EQ(FilesIn(dir_), (std::vector<std::string>{"OLD.ZDM", "OLD.ZVN"}));
}

TEST_F(NativeWriterTest, AnUncommittedPairLeavesNothing) {
  {
    // The inner block destroys the writer before the check; its destructor has to remove what Open
    // and WriteCase put on the disk.
    NativeDataFileWriter writer;
    ASSERT_EQ(writer.Open(dir_, "GONE.ZVN", false, {"A"}), kOk);
    ASSERT_EQ(writer.WriteCase("", "1"), kOk);
  }
  EXPECT_TRUE(FilesIn(dir_).empty());
}

// A full disk and a write-protected one: the disk's own error, the old pair as it was, no
// temporary file left.
TEST(NativeWriterOnASmallDisk, AFullDiskLeavesTheOldPairAsItWas) {
  ZEL_MOUNT_SMALL_TMPFS(disk, 64);
  ASSERT_EQ(WriteNativeDataFile(disk.Dir(), "PAIR.ZVN", false, {"A", "OUT"}, {{"", "10"}}), kOk);
  // Fills the disk after the first pair is saved, so that there is an old pair to keep.
  disk.Fill();
  // At four bytes a line, CR LF included, this matrix takes 20000 bytes, far more than a few bytes
  // left in a partly used block could hold.
  std::vector<NativeCase> many(5000, NativeCase{"", "01"});
  EXPECT_EQ(WriteNativeDataFile(disk.Dir(), "PAIR.ZVN", false, {"A", "OUT"}, many), kDiskFull);
  EXPECT_EQ(FileContents(disk.File("PAIR.ZVN")), "A\r\nOUT\r\n");
  EXPECT_EQ(FileContents(disk.File("PAIR.ZDM")), "10\r\n");
  EXPECT_EQ(FilesIn(disk.Dir()), (std::vector<std::string>{"PAIR.ZDM", "PAIR.ZVN", "filler"}));
  // A new pair on the full disk: no file at all.
  EXPECT_EQ(WriteNativeDataFile(disk.Dir(), "NEW.ZVN", false, {"A", "OUT"}, many), kDiskFull);
  EXPECT_EQ(FilesIn(disk.Dir()), (std::vector<std::string>{"PAIR.ZDM", "PAIR.ZVN", "filler"}));
}

TEST(NativeWriterOnASmallDisk, AWriteProtectedDiskIsReportedAndNothingChanges) {
  ZEL_MOUNT_SMALL_TMPFS(disk, 64);
  ASSERT_EQ(WriteNativeDataFile(disk.Dir(), "PAIR.ZVN", false, {"A", "OUT"}, {{"", "10"}}), kOk);
  // Made read-only after the first save, which needs to write. Replacing a pair and creating one
  // are both tried below, and both must give kWriteProtected rather than the kAccessDenied of a
  // directory without permission.
  ASSERT_TRUE(disk.MakeReadOnly());
  EXPECT_EQ(WriteNativeDataFile(disk.Dir(), "PAIR.ZVN", false, {"A", "OUT"}, {{"", "01"}}),
            kWriteProtected);
  EXPECT_EQ(WriteNativeDataFile(disk.Dir(), "NEW.ZVN", false, {"A", "OUT"}, {{"", "01"}}),
            kWriteProtected);
  EXPECT_EQ(FileContents(disk.File("PAIR.ZDM")), "10\r\n");
  EXPECT_EQ(FilesIn(disk.Dir()), (std::vector<std::string>{"PAIR.ZDM", "PAIR.ZVN"}));
}

TEST_F(NativeWriterTest, ADirectoryWithoutWritePermissionIsAccessDenied) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root writes where permissions forbid it; the read-only disk test covers "
                    "a directory that cannot be written";
  }
  std::ofstream(directory_ / "OLD.ZDM", std::ios::binary) << "1\r\n";
  // Read and execute permission let the files be listed and opened, but no entry can be created or
  // renamed in the directory.
  std::filesystem::permissions(
      directory_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const ResultCode result = WriteNativeDataFile(dir_, "OLD.ZDM", false, {"A"}, {{"", "0"}});
  // Given back at once, since the next run's SetUp could not delete files from a directory without
  // write permission.
  std::filesystem::permissions(directory_, std::filesystem::perms::owner_all);
  EXPECT_EQ(result, kAccessDenied);
  EXPECT_EQ(FileContents(directory_ / "OLD.ZDM"), "1\r\n");
  EXPECT_EQ(FilesIn(dir_), (std::vector<std::string>{"OLD.ZDM"}));
}

// Runs `body` as the user nobody in a child; its exit code.
constexpr uid_t kNobody = 65534;
// The group is changed first: once the user is no longer root, the process may not change it. Exit
// code 90 tells a failed change of user from the 0 or 1 that the body gives. The child keeps the
// test process itself root.
int AsNobody(const std::function<int()>& body) {
  return testing_support::RunInBoundedChild(
      [&] { return setgid(kNobody) == 0 && setuid(kNobody) == 0 ? body() : 90; }, 5000);
}

// Another user plants links in a shared folder (1777, as /tmp): under the names the editors
// once wrote their temporaries to, and under the names of a new pair. Root's files they point
// at stay as they were; the old pair is replaced by plain files, the new one refused.
TEST_F(NativeWriterTest, LinksPlantedByAnotherUserInASharedFolderRedirectNothing) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to plant the links as another user";
  const std::string shared = dir_ + "shared/";
  std::filesystem::create_directory(shared);
  ::chmod(dir_.c_str(), 0755);
  ::chmod(shared.c_str(), 01777);
  // Owned by root with mode 0600, these cannot be changed by the other user directly, so a change
  // could come only from a root write that followed a link.
  for (const char* name : {"secret.zvn", "secret.zdm"}) {
    std::ofstream(dir_ + name, std::ios::binary) << "root's own\n";
    ::chmod((dir_ + name).c_str(), 0600);
  }
  // Saved before the links are planted, so OLD has plain files of its own while NEW will consist
  // of links alone.
  ASSERT_EQ(WriteNativeDataFile(shared, "OLD.ZDM", false, {"A"}, {{"", "1"}}), kOk);
  ASSERT_EQ(AsNobody([&] {
              // symlink gives 0 on success and -1 on failure, so one failure leaves this nonzero.
              // The test stops then, as the rest would prove nothing without the links.
              int failed = 0;
              failed |= symlink((dir_ + "secret.zvn").c_str(), (shared + "OLD.ZVN.$$$").c_str());
              failed |= symlink((dir_ + "secret.zdm").c_str(), (shared + "OLD.ZDM.$$$").c_str());
              failed |= symlink((dir_ + "secret.zvn").c_str(), (shared + "NEW.ZVN").c_str());
              failed |= symlink((dir_ + "secret.zdm").c_str(), (shared + "NEW.ZDM").c_str());
              return failed == 0 ? 0 : 1;
            }),
            0);

  EXPECT_EQ(WriteNativeDataFile(shared, "OLD.ZDM", false, {"B"}, {{"", "0"}}), kOk);
  EXPECT_EQ(FileContents(shared + "OLD.ZVN"), "B\r\n");
  EXPECT_EQ(FileContents(shared + "OLD.ZDM"), "0\r\n");
  EXPECT_FALSE(std::filesystem::is_symlink(shared + "OLD.ZVN"));
  EXPECT_FALSE(std::filesystem::is_symlink(shared + "OLD.ZDM"));

  EXPECT_EQ(WriteNativeDataFile(shared, "NEW.ZDM", false, {"B"}, {{"", "0"}}), kAccessDenied);
  for (const char* name : {"secret.zvn", "secret.zdm"}) {
    EXPECT_EQ(FileContents(dir_ + name), "root's own\n");
    struct stat st {};
    ASSERT_EQ(::stat((dir_ + name).c_str(), &st), 0);
    // The mask keeps the permission and special bits and drops the file type that st_mode also
    // holds.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
  }
  // The four planted links are still there: the refused save removed none, and the successful one
  // did not use the names ending in .$$$.
  EXPECT_EQ(FilesIn(shared), (std::vector<std::string>{"NEW.ZDM", "NEW.ZVN", "OLD.ZDM",
                                                       "OLD.ZDM.$$$", "OLD.ZVN", "OLD.ZVN.$$$"}));
}

TEST_F(NativeWriterTest, APairRootSavesKeepsItsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  ASSERT_EQ(WriteNativeDataFile(dir_, "THEIRS.ZDM", false, {"A"}, {{"", "1"}}), kOk);
  for (const char* name : {"THEIRS.ZVN", "THEIRS.ZDM"}) {
    ASSERT_EQ(::chown((dir_ + name).c_str(), kNobody, kNobody), 0);
    ::chmod((dir_ + name).c_str(), 0664);
  }
  // A file put in place by a rename is a new file and would belong to root, so owner, group and
  // mode have to be carried over from the old one.
  ASSERT_EQ(WriteNativeDataFile(dir_, "THEIRS.ZDM", false, {"B"}, {{"", "0"}}), kOk);
  for (const char* name : {"THEIRS.ZVN", "THEIRS.ZDM"}) {
    struct stat st {};
    ASSERT_EQ(::stat((dir_ + name).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody) << name;
    EXPECT_EQ(st.st_gid, kNobody) << name;
    EXPECT_EQ(st.st_mode & 07777, 0664u) << name;
  }
}

// The writer killed between the two renames (the commit's third: marker, matrix, names): a new
// matrix beside the old names is on the disk with the marker; the next read of the pair, or
// the next save, finishes the commit first.
TEST_F(NativeWriterTest, APairCommitStoppedBetweenItsRenamesIsFinishedByTheNextReadOrSave) {
  // Each way of finishing the commit needs its own interrupted pair, so the directory is emptied
  // and the pair made again for both.
  for (const bool by_save : {false, true}) {
    SCOPED_TRACE(by_save ? "save" : "read");
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    ASSERT_EQ(WriteNativeDataFile(dir_, "PAIR.ZDM", false, {"OLD"}, {{"", "1"}}), kOk);
    const int code = testing_support::RunInBoundedChild(
        [&] {
          // Set inside the child, because the fault kills the process it fires in. If it did not
          // fire, the child would return 0 and the check of the exit code would fail.
          SetReplaceFault(ReplaceStep::kRename, 3, kStopProcess);
          WriteNativeDataFile(dir_, "PAIR.ZDM", false, {"NEW1", "NEW2"}, {{"", "10"}});
          return 0;
        },
        5000);
    ASSERT_EQ(code, testing_support::kChildKilledBySignal);
    ASSERT_EQ(FileContents(dir_ + "PAIR.ZDM"), "10\r\n");
    ASSERT_EQ(FileContents(dir_ + "PAIR.ZVN"), "OLD\r\n");  // the moment the marker is for
    ASSERT_TRUE(std::filesystem::exists(dir_ + ".PAIR.ZDM.zel-committing"));

    if (by_save) {
      // Open alone finishes the old commit, before a case is written. This writer is never
      // committed and is destroyed at the end of the block, so its own name A does not reach the
      // disk.
      NativeDataFileWriter writer;
      ASSERT_EQ(writer.Open(dir_, "PAIR.ZDM", false, {"A"}), kOk);
      EXPECT_EQ(FileContents(dir_ + "PAIR.ZVN"), "NEW1\r\nNEW2\r\n");
    } else {
      // Reading the names finishes the commit first: the old file held one name, the new one two.
      ASSERT_EQ(ReadNames("PAIR.ZDM"), kOk);
      ASSERT_EQ(data_.VariableCount(), 2);
      EXPECT_EQ(data_.Variable(2).name, "NEW2");
    }
    EXPECT_EQ(FileContents(dir_ + "PAIR.ZDM"), "10\r\n");
    // The marker and the temporary names file are gone, so a further read finds nothing left to
    // finish.
    EXPECT_EQ(FilesIn(dir_), (std::vector<std::string>{"PAIR.ZDM", "PAIR.ZVN"}));
  }
}

TEST(NativeLayout, LinesOfTheTwoFiles) {
  EXPECT_EQ(NativeNamesText(false, {}), "");
  EXPECT_EQ(NativeNamesText(true, {"A"}), "CASEID\r\nA\r\n");
  // The names text carries CR LF after each line, but a matrix line comes without its line end.
  // Without CaseIDs the ID is left out together with its comma.
  EXPECT_EQ(NativeMatrixLine(true, {"ID", "01"}), "ID,01");
  EXPECT_EQ(NativeMatrixLine(false, {"ID", "01"}), "01");
  EXPECT_EQ(NativeMatrixLine(true, {"A,B", "01"}), "A;B,01");
}

}  // namespace
}  // namespace zel

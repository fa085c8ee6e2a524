// File services with real failures: DOS error numbers, companions, masks, stamps, listings.
#include "system/file_services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cerrno>
#include <ctime>
#include <fstream>

#include "support/scratch_dir.h"
#include "system/dos_error.h"
#include "system/text_file.h"

namespace zel {
namespace {

using testing_support::ScratchDir;

// These tests run the path, file and directory services against a real file system, so the codes
// they expect come from failures the system itself reports. Tests that need files build them in a
// ScratchDir, mostly through Touch, which writes a single byte unless given a text. Touch reports
// no failure of its own; a file it could not write shows up in the expectations that follow. Path
// parts, masks and errno mapping are checked on plain values without touching the disk.
void Touch(const std::string& path, const std::string& text = "x") { std::ofstream(path) << text; }

TEST(DosError, MapsSystemErrors) {
  struct Case {
    int error;
    ResultCode code;
  };
  // The mapping is many to one: EACCES, EISDIR and EPERM all become 5. An errno of 0 has to stay
  // 0, so that success is not turned into a failure.
  for (Case c :
       {Case{ENOENT, 2}, Case{ENOTDIR, 3}, Case{EACCES, 5}, Case{EISDIR, 5}, Case{EPERM, 5},
        Case{ENOSPC, 101}, Case{EROFS, 150}, Case{EMFILE, 4}, Case{EIO, 152}, Case{0, 0}})
    EXPECT_EQ(DosErrorFromErrno(c.error), c.code) << "errno " << c.error;
}

TEST(FileServices, ExistenceIsForFilesNotDirectories) {
  ScratchDir dir;
  Touch(dir.File("A.ZDM"));
  EXPECT_TRUE(FileExists(dir.File("A.ZDM")));
  EXPECT_FALSE(FileExists(dir.File("B.ZDM")));
  EXPECT_FALSE(FileExists(dir.Dir()));
  EXPECT_TRUE(DirectoryExists(dir.Dir()));
  EXPECT_FALSE(FileExists(""));
}

TEST(FileServices, OpeningFailuresGiveDosNumbers) {
  ScratchDir dir;
  TextFileReader reader;
  EXPECT_EQ(reader.Open(dir.File("missing.txt")), kFileNotFound);
  // The system reports ENOENT both for a missing file and for a missing directory on the way to
  // it, and the table above turns ENOENT into 2. Getting the path code here therefore takes a look
  // at the directory as well as at errno.
  EXPECT_EQ(reader.Open(dir.File("nodir/missing.txt")), kPathNotFound);
  EXPECT_EQ(reader.Open(dir.Dir()), kAccessDenied);  // a directory as a file name
  TextFileWriter writer;
  EXPECT_EQ(writer.Open(dir.File("nodir/out.txt")), kPathNotFound);
  EXPECT_EQ(writer.Open(dir.Dir()), kAccessDenied);
  Touch(dir.File("plain"));
  EXPECT_EQ(writer.Open(dir.File("plain/out.txt")), kPathNotFound);  // a file used as directory
}

TEST(FileServices, WritingIntoAReadOnlyDirectoryIsAccessDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  ScratchDir dir;
  // Mode 0555 takes away writing but keeps reading and searching, so it is the creation of the
  // file that is refused, not the lookup of its path.
  ASSERT_EQ(chmod(dir.Dir().c_str(), 0555), 0);
  TextFileWriter writer;
  EXPECT_EQ(writer.Open(dir.File("out.txt")), kAccessDenied);
}

TEST(FileServices, Erase) {
  ScratchDir dir;
  Touch(dir.File("b.txt"));
  EXPECT_TRUE(FileExists(dir.File("b.txt")));
  EXPECT_EQ(EraseFile(dir.File("b.txt")), kOk);
  EXPECT_FALSE(FileExists(dir.File("b.txt")));
  EXPECT_EQ(EraseFile(dir.File("b.txt")), kFileNotFound);
  EXPECT_EQ(EraseFile(dir.File("gone/b.txt")), kPathNotFound);
  EXPECT_EQ(EraseFile(dir.Dir()), kAccessDenied);
}

TEST(FileServices, CompanionFileIsFoundRegardlessOfCase) {
  ScratchDir dir;
  Touch(dir.File("x.zdm"));
  Touch(dir.File("X.ZVN"));
  Touch(dir.File("other.zvn"));
  // The result carries the spelling found on disk, not the one built from the arguments. In the
  // next call even the main file's name differs in case from the existing one.
  EXPECT_EQ(FindCompanionFile(dir.File("x.zdm"), ".ZVN"), dir.File("X.ZVN"));
  EXPECT_EQ(FindCompanionFile(dir.File("X.ZDM"), ".zvn"), dir.File("X.ZVN"));
  EXPECT_EQ(FindCompanionFile(dir.File("y.zdm"), ".ZVN"), "");
  EXPECT_EQ(FindFileIgnoringCase(dir.Dir(), "OTHER.ZVN"), dir.File("other.zvn"));
  EXPECT_EQ(FindFileIgnoringCase(dir.File("nodir") + "/", "x.zdm"), "");
}

TEST(FileServices, PathParts) {
  EXPECT_EQ(DirectoryOf("/a/b/c.zdm"), "/a/b/");
  EXPECT_EQ(DirectoryOf("c.zdm"), "");
  EXPECT_EQ(FileNameOf("/a/b/c.zdm"), "c.zdm");
  EXPECT_EQ(ExtensionOf("/a/b.d/c.zdm"), ".zdm");
  EXPECT_EQ(ExtensionOf("/a/b.d/c"), "");
  // A leading dot belongs to the name, and a dot in a directory name, as in b.d above, does not
  // start an extension.
  EXPECT_EQ(ExtensionOf(".profile"), "");
  EXPECT_EQ(ChangeExtension("/a/c.zdm", ".ZVN"), "/a/c.ZVN");
  EXPECT_EQ(ChangeExtension("/a/c", ".ZVN"), "/a/c.ZVN");
}

TEST(FileServices, MasksMatchLikeDosWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* mask;
    bool match;
  };
  // As in DOS, "*.*" also takes names without a dot, while "*." takes only those. "x.dat.bak"
  // fails "*.dat" because the mask has to cover the whole name.
  for (Case c :
       {Case{"DATA.ZDM", "*.ZDM", true}, Case{"data.zdm", "*.ZDM", true},
        Case{"DATA.ZVN", "*.ZDM", false}, Case{"ABC.WK1", "A?C.*", true},
        Case{"ABBC.WK1", "A?C.*", false}, Case{"README", "*.*", true},
        Case{"README", "READ*.*", true}, Case{"x.dat", "*", true},
        Case{"x.dat.bak", "*.dat", false}, Case{"README", "*.", true}, Case{"x.dat", "*.", false}})
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.match) << c.name << " ~ " << c.mask;
}

TEST(FileServices, DosStampIsPackedFromLocalModificationTime) {
  std::tm local{};
  local.tm_year = 1996 - 1900;
  local.tm_mon = 4;  // May
  local.tm_mday = 17;
  local.tm_hour = 13;
  local.tm_min = 45;
  local.tm_sec = 31;
  // With -1 mktime works out itself whether daylight saving time applies; a fixed 0 would move the
  // hour in zones that observe it in May.
  local.tm_isdst = -1;
  std::time_t t = std::mktime(&local);
  // The date half is 16 << 9 | 5 << 5 | 17 = 8369 and the time half 13 << 11 | 45 << 5 | 15 =
  // 28079. Seconds are stored in units of two, so 31 becomes 15.
  std::uint32_t expected = (((1996 - 1980) << 9 | 5 << 5 | 17) << 16) | (13 << 11 | 45 << 5 | 15);
  EXPECT_EQ(PackDosDateTime(t), expected);

  ScratchDir dir;
  Touch(dir.File("f"));
  utimbuf times{t, t};
  ASSERT_EQ(utime(dir.File("f").c_str(), &times), 0);
  std::uint32_t stamp = 0;
  EXPECT_EQ(FileDateTime(dir.File("f"), stamp), kOk);
  EXPECT_EQ(stamp, expected);
  EXPECT_EQ(FileDateTime(dir.File("none"), stamp), kFileNotFound);
  EXPECT_EQ(PackDosDateTime(0), (1u << 5 | 1u) << 16);  // before 1980: the earliest DOS date
}

TEST(FileServices, DirectoryListingIsSortedWithoutDotEntries) {
  ScratchDir dir;
  Touch(dir.File("b.zdm"));
  Touch(dir.File("A.ZVN"), "12345");
  std::filesystem::create_directory(dir.File("sub"));
  std::vector<DirectoryEntry> entries;
  ASSERT_EQ(ReadDirectory(dir.Dir(), entries), kOk);
  // A count of three shows that "." and ".." were left out, and it guards the indexing below.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "A.ZVN");
  EXPECT_EQ(entries[0].size, 5u);
  EXPECT_EQ(entries[1].name, "b.zdm");
  EXPECT_EQ(entries[2].name, "sub");
  EXPECT_TRUE(entries[2].is_directory);
  // For a listing the missing thing is the directory itself, hence the path code and not the file
  // code.
  EXPECT_EQ(ReadDirectory(dir.File("nodir"), entries), kPathNotFound);
}

TEST(FileServices, CurrentDirectoryEndsWithSlashAndProgramPathIsThisTest) {
  std::string cwd;
  ASSERT_EQ(CurrentDirectory(cwd), kOk);
  EXPECT_EQ(cwd.back(), '/');
  EXPECT_TRUE(DirectoryExists(cwd));
  std::string self = ProgramPath();
  EXPECT_EQ(FileNameOf(self), "zel_tests_system");
  EXPECT_TRUE(FileExists(self));
}

}  // namespace
}  // namespace zel

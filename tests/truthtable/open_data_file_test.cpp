// Screen tests of opening a data file: picking it, a missing file, the file type by
// extension or by the File Type? window, and the changed-file warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/default_settings.h"
#include "model/function_record.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"
#include "truthtable/open_data_file_dialog.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Each test first queues all the keys and typed text, then calls Run, which plays them through the
// dialogs. An answer to a later window must therefore already be in the queue, in the order in
// which the windows appear.
class OpenDataFileTest : public ScreenTest {
 protected:
  void SetUp() override {
    dir_ = scratch_.Dir();
    for (const char* name : {"STRIKES.ZVN", "STRIKES.ZDM"}) {
      fs::copy_file(fs::path(ZEL_FIXTURES_DIR) / "truthtable" / name, fs::path(dir_) / name);
    }
    // The native data file under another extension and without a names file beside it, for the
    // tests in which the extension does not tell the type.
    fs::copy_file(fs::path(dir_) / "STRIKES.ZDM", fs::path(dir_) / "survey.txt");
    // Stored in mixed case on purpose: a test types "same.csv" and must still find this file.
    fs::copy_file(fs::path(ZEL_FIXTURES_DIR) / "csv" / "same.csv", fs::path(dir_) / "Same.Csv");
    fs::copy_file(fs::path(ZEL_FIXTURES_DIR) / "modern" / "same.zsav",
                  fs::path(dir_) / "same.zsav");
    data.truth_table = &record;
    directory = dir_;
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Choose(const std::string& name) {
    // Ctrl-Y goes first so that the name replaces the file mask standing in the field and is not
    // added to it.
    Keys({keys::CtrlKey('y')});
    Type(name);
    Keys({keys::kEnter});
  }
  ResultCode Run() { return OpenDataFile(console, data, settings, directory, nullptr); }

  testing_support::ScratchDir scratch_;
  std::string dir_;
  std::string directory;
  Settings settings = DefaultSettings();
  DataSet data;
  FunctionRecord record;
};

TEST_F(OpenDataFileTest, PickingANativeFileLoadsItsNames) {
  Choose("strikes.zvn");  // either file of the pair, in any case
  EXPECT_EQ(Run(), kOk) << AllSeen();
  // The record takes the spelling found on disk, not the lower case that was typed.
  EXPECT_EQ(record.file_name, "STRIKES.ZVN");
  EXPECT_EQ(record.directory, dir_);
  EXPECT_EQ(record.file_type, kFileNative);
  EXPECT_NE(record.file_date_time, 0U);
  ASSERT_EQ(data.VariableCount(), 6);
  EXPECT_EQ(data.Variable(6).name, "STRIKE");
  EXPECT_EQ(data.truth_table, &record);
  EXPECT_TRUE(Saw("Select A File"));
  EXPECT_TRUE(Saw("*.ZDM"));
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(OpenDataFileTest, CancelAndTheMaskKeptForNextTime) {
  Keys({keys::CtrlKey('y')});
  Type("*.*");
  // Enter on a mask lists the matching files and leaves the window open, so Esc is still needed to
  // leave it.
  Keys({keys::kEnter, keys::kEsc});
  EXPECT_EQ(Run(), kCancelled);
  // The mask is stored even though the dialog was cancelled, while the record stays without a
  // file.
  EXPECT_EQ(settings.LastFileMask(), "*.*");
  EXPECT_EQ(record.file_name, "");
  EXPECT_TRUE(Saw("survey.txt"));
}

TEST_F(OpenDataFileTest, MissingFileAgainOrCancel) {
  Choose("NOPE.ZDM");
  // Alt-A goes back to the file window, so a second choice has to follow in the queue.
  Keys({keys::kAltA});
  Choose("STRIKES.ZDM");
  EXPECT_EQ(Run(), kOk);
  EXPECT_TRUE(Saw(" Cannot Find Your Selection!  "));
  EXPECT_TRUE(Saw(" NOPE.ZDM "));
  EXPECT_EQ(record.file_name, "STRIKES.ZDM");

  // The second run starts with the record filled by the first. Cancelling must empty its name,
  // directory and type again, not leave STRIKES.ZDM behind.
  seen.clear();
  Choose("NOPE.ZDM");
  Keys({keys::kAltC});
  EXPECT_EQ(Run(), kCancelled);
  EXPECT_EQ(record.file_name, "");
  EXPECT_EQ(record.directory, "");
  EXPECT_EQ(record.file_type, 0);
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(OpenDataFileTest, DirectoryPickedAsAFileIsNotAFile) {
  // The name exists on disk and has a native extension, so neither a check for existence nor one
  // of the extension would stop it; only a check for a regular file does.
  fs::create_directories(dir_ + "FOLDER.ZDM");
  Choose(dir_ + "FOLDER.ZDM");
  Keys({keys::kAltC});
  EXPECT_EQ(Run(), kCancelled) << AllSeen();
  EXPECT_EQ(data.VariableCount(), 0);
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(OpenDataFileTest, UnknownExtensionAsksTheType) {
  Choose("survey.txt");
  // Alt-Z marks the native type in the File Type? window and Alt-O accepts it.
  Keys({keys::kAltZ, keys::kAltO});
  EXPECT_EQ(Run(), kOk);
  EXPECT_TRUE(Saw("Select the File Type for survey.txt"));
  EXPECT_EQ(record.file_type, kFileNative);
  EXPECT_EQ(data.VariableCount(), 6);  // no names file: X1..X6 from the first line
  EXPECT_EQ(data.Variable(1).name, "X1");

  ClearDataSet(data);
  // The data set is pointed at the record again after it is cleared, since the test expects the
  // results of Run in this record.
  data.truth_table = &record;
  Choose("survey.txt");
  Keys({keys::kAltC});
  EXPECT_EQ(Run(), kCancelled);
  EXPECT_EQ(data.VariableCount(), 0);  // nothing read
  // The first half left the native type in the record; cancelling the type window takes it back to
  // 0.
  EXPECT_EQ(record.file_type, 0);
}

TEST_F(OpenDataFileTest, DelimitedTextAndSpssSystemFilesOpenWithoutAsking) {
  // Kept for the comparison at the end, which shows that opening these files changes nothing in
  // the settings.
  const Settings before = settings;
  const struct {
    const char* typed;
    FileType type;
    const char* caseid;
  } files[] = {{"same.csv", kFileDelimitedText, "CASEID"},
               {"SAME.ZSAV", kFileSpssSystem, "CASEID"}};
  for (const auto& f : files) {
    ClearDataSet(data);
    data.truth_table = &record;
    // Without this the second file would be checked against the stamp of the first, and the
    // changed-file warning would take keys that are not in the queue.
    record.file_date_time = 0;
    seen.clear();
    Choose(f.typed);
    EXPECT_EQ(Run(), kOk) << f.typed << AllSeen();
    EXPECT_FALSE(Saw("File Type?")) << f.typed;
    EXPECT_EQ(record.file_type, f.type) << f.typed;
    ASSERT_EQ(data.VariableCount(), 5) << f.typed;
    EXPECT_EQ(data.Variable(1).name, f.caseid);
    EXPECT_EQ(record.case_ids, 1);
    EXPECT_EQ(data.Variable(5).name, "Y");
  }
  EXPECT_TRUE(settings == before);  // no extension list learnt them
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(OpenDataFileTest, PortableFilesOpenWithoutAskingWhateverTheListsHold) {
  fs::copy_file(fs::path(ZEL_FIXTURES_DIR) / "readstat" / "missing.por",
                fs::path(dir_) / "MISSING.por");
  // The native list claims .POR too. The fixed extension must win, or the file would go to the
  // native reader.
  settings.SetExtensions(1, ".ZVN .ZDM .POR");
  Choose("MISSING.por");
  EXPECT_EQ(Run(), kOk) << AllSeen();
  EXPECT_FALSE(Saw("File Type?"));
  EXPECT_EQ(record.file_type, kFileSpssExport);
  EXPECT_GT(data.VariableCount(), 0);
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(OpenDataFileTest, AskingMarksTheTypeTheFilesSignatureNames) {
  // A portable file under a name no list knows: Ok takes the marked type.
  fs::copy_file(fs::path(ZEL_FIXTURES_DIR) / "readstat" / "missing.por",
                fs::path(dir_) / "panel.dat");
  Choose("panel.dat");
  // No type key is sent before Ok, so the type in the record is the one the window had marked by
  // itself.
  Keys({keys::kAltO});
  EXPECT_EQ(Run(), kOk) << AllSeen();
  EXPECT_TRUE(Saw("Select the File Type for panel.dat"));
  EXPECT_EQ(record.file_type, kFileSpssExport);
  EXPECT_GT(data.VariableCount(), 0);

  // A text file has no signature: the program's own type is marked.
  ClearDataSet(data);
  data.truth_table = &record;
  Choose("survey.txt");
  Keys({keys::kAltO});
  EXPECT_EQ(Run(), kOk) << AllSeen();
  EXPECT_EQ(record.file_type, kFileNative);
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(OpenDataFileTest, NamesEqualWhenCutAreMadeUniqueAndListedOnce) {
  for (const char* file : {"csv/long_names.csv", "modern/long_names.sav"}) {
    const fs::path source = fs::path(ZEL_FIXTURES_DIR) / file;
    fs::copy_file(source, fs::path(dir_) / source.filename());
    ClearDataSet(data);
    data.truth_table = &record;
    record.file_date_time = 0;
    seen.clear();
    Choose(source.filename().string());
    // Alt-O closes the warning about the new names, which appears during the load.
    Keys({keys::kAltO});
    EXPECT_EQ(Run(), kOk) << file << AllSeen();
    EXPECT_TRUE(Saw("Warning")) << file;
    EXPECT_TRUE(Saw(" The names of 2 columns of " + source.filename().string() + " ")) << AllSeen();
    EXPECT_TRUE(Saw(" are the same in their first 8 characters; ")) << file;
    EXPECT_TRUE(Saw("   income_2019  INCOME_2 ")) << file;
    // Both names cut to eight characters give INCOME_2. The first column keeps it, and the second
    // cannot take the number 2, since that gives INCOME_2 again, so it becomes INCOME_3.
    EXPECT_TRUE(Saw("   income_2020  INCOME_3 ")) << file;
    EXPECT_TRUE(Saw(" Alt-V in the Build Dialog Shows each Name ")) << file;
    ASSERT_EQ(data.VariableCount(), 4) << file;
    EXPECT_EQ(data.Variable(4).name, "INCOME_3") << file;
  }
  // Together these two lines show that the script fitted exactly: no key was left over, and none
  // was missing.
  EXPECT_EQ(terminal.RemainingEvents(), 0U);
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(OpenDataFileTest, ALongListOfNewNamesScrolls) {
  // Thirty columns that all begin "question": more than a box can hold.
  std::ofstream csv(fs::path(dir_) / "wide.csv");
  for (int k = 1; k <= 30; ++k) csv << (k > 1 ? "," : "") << "question_" << k;
  csv << "\n";
  for (int k = 1; k <= 30; ++k) csv << (k > 1 ? "," : "") << k % 2;
  csv << "\n";
  // Closing writes out what is still buffered; otherwise Run could read an incomplete file.
  csv.close();
  Choose("wide.csv");
  // Ctrl-PgDn brings the end of the list into view, and Esc then closes the box so that loading
  // goes on.
  Keys({keys::kCtrlPgDn, keys::kEsc});
  EXPECT_EQ(Run(), kOk) << AllSeen();
  EXPECT_TRUE(Saw(" The names of 30 columns of wide.csv ")) << AllSeen();
  EXPECT_TRUE(Saw("   question_1   QUESTION ")) << AllSeen();
  EXPECT_TRUE(Saw("   question_30  QUESTI30 ")) << AllSeen();  // only after scrolling
  EXPECT_TRUE(Saw("Esc=Close and Go On"));
  ASSERT_EQ(data.VariableCount(), 30);
  // The number takes as many places as it needs within the eight characters: column 10 keeps six
  // letters, QUESTI, and adds 10.
  EXPECT_EQ(data.Variable(10).name, "QUESTI10");
  EXPECT_EQ(terminal.RemainingEvents(), 0U);
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(OpenDataFileTest, ExtensionOfTwoTypesGetsTheHigher) {
  // Lower case in the list matches as well, so .ZDM now belongs to types 1 and 5, and the file
  // goes to the reader for type 5.
  settings.SetExtensions(5, ".XPT .zdm");
  Choose("STRIKES.ZDM");
  Keys({keys::kAltC});  // whatever the error window of that reader offers
  const ResultCode result = Run();
  EXPECT_EQ(record.file_type, kFileSpssExport);
  EXPECT_NE(result, kOk);  // a native file is no export file
  EXPECT_TRUE(Saw(" ZEL has detected an Error Loading STRIKES.ZDM ")) << AllSeen();
  // The error window names the type that was tried, here the export type and not the native one.
  EXPECT_TRUE(Saw(" Please be sure that this is a Xport "));
}

TEST_F(OpenDataFileTest, ChangedFileWarningDeclined) {
  record.file_date_time = 1;  // built from an older version of the file
  Choose("STRIKES.ZDM");
  Keys({keys::kAltC});
  EXPECT_EQ(Run(), kChangedFileDeclined);
  EXPECT_TRUE(Saw(" CHANGED since the Truth Table was created. "));
  // The question comes before the names are read, so a refusal leaves the data set without
  // variables.
  EXPECT_EQ(data.VariableCount(), 0);
}

}  // namespace
}  // namespace zel

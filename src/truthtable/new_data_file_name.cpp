// The name of a new native data file pair.
#include "truthtable/new_data_file_name.h"

#include "data/data_set.h"
#include "system/file_services.h"

namespace zel {
namespace {

// "NEW.ZDM" and "NEW" give "NEW"; ".ZVN" (an extension alone) gives nothing.
std::string WithoutExtension(const std::string& file_name) {
  // Only the last extension goes: "A.B.ZDM" gives "A.B". Without a dot rfind gives npos, and
  // substr then takes the whole name.
  return file_name.substr(0, file_name.rfind('.'));
}

// A failure becomes an empty string, so callers have no result code to look at.
std::string CurrentDirectoryOrEmpty() {
  std::string directory;
  return CurrentDirectory(directory) == kOk ? directory : std::string();
}

}  // namespace

std::string ProposedDataFileName(const FunctionRecord& record) {
  return WithoutExtension(FileNameOf(record.file_name));
}

// The checks run from the text to the disk, and name is written only after the last one, so a
// refusal leaves it as it was.
std::vector<std::string> ReadNewDataFileName(std::string_view typed, const FunctionRecord& record,
                                             NewDataFileName& name) {
  std::string text(typed);
  const std::size_t first = text.find_first_not_of(' ');
  text = first == std::string::npos ? std::string() : text.substr(first);
  // For an all-blank entry the search gives npos, npos + 1 wraps to 0, and erasing from 0 leaves
  // the text empty.
  text.erase(text.find_last_not_of(' ') + 1);
  if (text.empty()) return {" Please Enter a Name for the New Data File. "};
  if (text.find_first_of("*?") != std::string::npos) {
    return {" A File Name cannot hold the Wildcards * or ?. ",
            " Please Enter the Name of One File. "};
  }
  std::string directory = DirectoryOf(text);
  const std::string file_name = FileNameOf(text);
  const std::string base = WithoutExtension(file_name);
  if (directory.empty()) {
    directory = record.directory.empty() ? CurrentDirectoryOrEmpty() : record.directory;
  } else if (directory.front() != '/') {
    // Joined without a separator, so the current directory must end with '/': "/data/" and "sub/"
    // give "/data/sub/".
    directory = CurrentDirectoryOrEmpty() + directory;
  }
  // "sub/" has no file name, and "sub" may be an existing directory typed without its slash; both
  // are refused here.
  if (file_name.empty() || DirectoryExists(directory + file_name)) {
    return {" This is the Name of a Directory: ", " " + text + " ",
            " Please Enter a Name for the New Data File. "};
  }
  // An extension alone, such as ".ZVN", has a file name but no base, so the test above lets it
  // through.
  if (base.empty()) return {" Please Enter a Name for the New Data File. "};
  if (!DirectoryExists(directory)) {
    return {" Cannot Find the Directory ", " " + directory + " "};
  }
  name.directory = directory;
  name.name = base;
  return {};
}

bool NewDataFileExists(const NewDataFileName& name) {
  return !FindFileIgnoringCase(name.directory, name.name + ".ZVN").empty() ||
         !FindFileIgnoringCase(name.directory, name.name + ".ZDM").empty();
}

// Call this only once the pair is written: it replaces the record's old file and column layout,
// which can't be recovered from the record afterwards.
void UseNewDataFile(FunctionRecord& record, const NewDataFileName& name) {
  record.directory = name.directory;
  record.file_name = name.name + ".ZVN";
  record.file_type = kFileNative;
  // Any nonzero value becomes 1, so the field is a plain yes or no afterwards.
  record.case_ids = record.case_ids != 0 ? 1 : 0;
  record.file_date_time = 0;  // another file: its stamp is taken when it is read
  for (std::uint16_t i = 0; i < record.columns.size(); ++i) {
    // Index n is the dependent variable, hence <=: with n = 3 the columns become 1, 2, 3, 4 and
    // the remaining entries 0.
    record.columns[i] = i <= record.n ? static_cast<std::uint16_t>(i + 1) : 0;
  }
  record.missing_columns.fill(0);
  record.missing_mask = 0;
}

}  // namespace zel

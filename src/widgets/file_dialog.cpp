// The file and directory dialog.
#include "widgets/file_dialog.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "system/file_services.h"
#include "system/text_layout.h"
#include "widgets/dialog_button.h"
#include "widgets/dialog_form.h"
#include "widgets/list_control.h"
#include "widgets/static_text.h"
#include "widgets/text_field.h"

namespace zel {

namespace {

// Results of one pass of the form.
constexpr int kCancelButton = 0;
// Run's loop switches on these results. kAcceptFile and kEnterDirectory read the current item of
// their list, kAcceptName reads the text of the name field.
constexpr int kAcceptName = 11;  // Ok, or Enter in the name field
constexpr int kAcceptFile = 12;  // Enter or a double click in the file list
constexpr int kEnterDirectory = 13;
constexpr int kHelp = 14;

// A directory written whole, normalised, with a trailing "/".
std::string NormalDirectory(const std::string& directory) {
  // The path is normalised as text alone, without looking at the disk. This is how "../" goes up:
  // "/a/b/" plus "../" is "/a/b/../", which becomes "/a/".
  std::string normal = std::filesystem::path(directory).lexically_normal().string();
  // An empty path normalises to an empty string, and back() below needs at least one character.
  if (normal.empty()) normal = "./";
  if (normal.back() != '/') normal += '/';
  return normal;
}

// A path typed in the name field, taken against the current directory.
std::string Resolve(const std::string& current, const std::string& typed) {
  // A relative name is simply appended, so `current` must end with "/": "sub" against "/a/" gives
  // "/a/sub".
  if (!typed.empty() && typed.front() == '/') return typed;
  return current + typed;
}

bool IsHidden(const std::string& name) { return !name.empty() && name.front() == '.'; }

bool HasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

}  // namespace

FileDialog::FileDialog(std::string directory, std::string mask)
    : directory_(std::move(directory)), mask_(std::move(mask)) {
  if (mask_.empty()) mask_ = "*.*";
}

void FileDialog::SetHints(std::string name_hint, std::string files_hint,
                          std::string directories_hint, std::string ok_hint,
                          std::string cancel_hint) {
  name_hint_ = std::move(name_hint);
  files_hint_ = std::move(files_hint);
  directories_hint_ = std::move(directories_hint);
  ok_hint_ = std::move(ok_hint);
  cancel_hint_ = std::move(cancel_hint);
}

std::string FileDialog::FileName() const { return FileNameOf(path_); }

DialogChoice FileDialog::Run(Console& console) {
  // The working directory is read only when no start was given. If that fails, "./" stands in, so
  // front() below has a character to look at.
  if (directory_.empty() && CurrentDirectory(directory_) != kNoDosError) directory_ = "./";
  // A relative start is put behind the working directory; when that cannot be read, it stays
  // relative.
  if (directory_.front() != '/') {
    std::string current;
    if (CurrentDirectory(current) == kNoDosError) directory_ = current + directory_;
  }
  directory_ = NormalDirectory(directory_);

  // The form and its controls live outside the loop below, so the typed text, the list positions
  // and the focus outlast each Run of the form.
  DialogForm form(8, 3, 73, 22, title_);
  if (has_colours_) form.SetColours(colours_);
  // Paths are kept whole: the field takes far more than it shows.
  TextField& name = form.Add<TextField>(10, 2, "Name:", 50, 4096);
  name.SetHint(name_hint_);
  StaticText& where = form.Add<StaticText>(4, 3, "");
  ListControl& files = form.Add<ListControl>(3, 5, 34, 16, "Files");
  files.SetHint(files_hint_);
  files.SetPressOnEnter(true);
  files.SetResult(kAcceptFile);
  ListControl& directories = form.Add<ListControl>(37, 5, 62, 16, "Directories");
  directories.SetHint(directories_hint_);
  directories.SetPressOnEnter(true);
  directories.SetResult(kEnterDirectory);
  DialogButton& ok = form.Add<DialogButton>(16, 18, "   ~O~k   ", keys::kAltO, kAcceptName);
  ok.SetHint(ok_hint_);
  DialogButton& cancel = form.Add<DialogButton>(40, 18, " ~C~ancel ", keys::kAltC, kCancelButton);
  cancel.SetHint(cancel_hint_);
  form.SetEscapeResult(kCancelButton);
  // F1 is bound only when there is a help function, so the kHelp case never calls an empty one.
  if (help_) form.AddEndKey(keys::kF1, kHelp);
  // Enter in the name field gives the same result as the Ok button, so both take the kAcceptName
  // path.
  name.SetKeyHook([](DialogForm& f, KeyCode key) {
    if (key != keys::kEnter) return false;
    f.End(kAcceptName);
    return true;
  });
  // Moving through the files shows the highlighted one in the name field.
  files.SetCursorHook([&name](ListControl& list) {
    // The list calls this only when its highlight really moves, so filling the list leaves the
    // mask in the name field.
    if (list.Current() > 0) name.SetProposal(list.Item(list.Current()));
  });

  // Fills both lists from directory_ and mask_, so it has to run after either of them changes.
  auto list_directory = [&] {
    std::vector<DirectoryEntry> entries;
    // An unreadable directory shows no entries, but "../" is still added below, so the user can
    // leave it.
    if (ReadDirectory(directory_, entries) != kNoDosError) entries.clear();
    std::vector<std::string> file_names;
    std::vector<std::string> directory_names;
    if (directory_ != "/") directory_names.push_back("../");
    for (const DirectoryEntry& entry : entries) {
      // This drops "." and ".." too, so the "../" added above is not listed twice.
      if (IsHidden(entry.name)) continue;
      // The mask applies to files only; subdirectories are listed whatever their names.
      if (entry.is_directory)
        directory_names.push_back(entry.name + "/");
      else if (MatchesMask(entry.name, mask_))
        file_names.push_back(entry.name);
    }
    files.SetItems(std::move(file_names));
    directories.SetItems(std::move(directory_names));
    std::string shown = directory_;
    // At most 58 characters are shown, and the end of the path is the part kept: of 70 characters
    // the first 15 go, and "..." plus the last 55 make 58.
    if (shown.size() > 58) shown = "..." + shown.substr(shown.size() - 55);
    where.SetText("~Directory:~ " + shown);
    // Enter on the untouched mask goes through the wildcard branch of kAcceptName and just lists
    // the directory again.
    name.SetProposal(mask_);
  };
  auto change_directory = [&](const std::string& directory) {
    directory_ = NormalDirectory(directory);
    list_directory();
  };
  list_directory();

  for (;;) {
    const int result = form.Run(console);
    switch (result) {
      case kHelp:
        help_(console);
        break;
      case kEnterDirectory:
        // Current() is 0 in an empty list, as in a root without subdirectories. The items already
        // end with "/".
        if (directories.Current() > 0)
          change_directory(directory_ + directories.Item(directories.Current()));
        // The focus stays on the directories, so the user can walk on through the tree with Enter.
        form.SetFocus(directories);
        break;
      case kAcceptFile:
        // With no file to take, the break leaves only the switch, and the form is shown again.
        if (files.Current() > 0) {
          path_ = directory_ + files.Item(files.Current());
          return DialogChoice::kAccepted;
        }
        break;
      case kAcceptName: {
        const std::string typed(Trimmed(name.Text()));
        // An emptied field is no answer: listing again puts the mask back into it.
        if (typed.empty()) {
          list_directory();
          break;
        }
        const std::string path = Resolve(directory_, typed);
        // A trailing "/" always means a directory, so a missing one beeps instead of being
        // accepted as a file name. An existing directory is entered even without the slash.
        if (path.back() == '/' || DirectoryExists(path)) {
          if (DirectoryExists(path))
            change_directory(path);
          else
            console.Beep();
          break;
        }
        const std::string directory = DirectoryOf(path);
        const std::string file = FileNameOf(path);
        if (HasWildcard(file)) {
          if (DirectoryExists(directory)) {
            mask_ = file;
            change_directory(directory);
          } else {
            console.Beep();
          }
          break;
        }
        // directory_ follows the typed path, so Directory() and Path() agree after the dialog
        // closes.
        directory_ = NormalDirectory(directory);
        path_ = directory_ + file;
        // Names match without regard to case, as they did on the original system.
        if (!FileExists(path_)) {
          // The search runs only when the exact spelling does not exist. If it finds nothing, the
          // typed name stands, so a new file can be named.
          const std::string found = FindFileIgnoringCase(directory_, file);
          if (!found.empty()) path_ = found;
        }
        return DialogChoice::kAccepted;
      }
      // Cancel and Esc both end here with kCancelButton. path_ is left alone, but directory_ and
      // mask_ keep what the user browsed to.
      default:
        return DialogChoice::kDismissed;
    }
  }
}

}  // namespace zel

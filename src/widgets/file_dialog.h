// The file and directory dialog: a name field that takes a file name, a directory (ending
// with "/") or a mask ("*.ZDM", matched without regard to case), a list of the files of the
// directory that match the mask, a list of its subdirectories (with "../" to go up), and the
// buttons Ok and Cancel. Ok answers the chosen path, which need not exist: the caller checks.
#pragma once

#include <functional>
#include <string>

#include "terminal/console.h"
#include "system/dialog_choice.h"
#include "widgets/widget_colours.h"

namespace zel {

class FileDialog {
 public:
  // `directory` is where the dialog starts (the working directory when empty), `mask` the
  // mask it lists first ("*.*" when empty).
  FileDialog(std::string directory, std::string mask);

  void SetTitle(std::string title) { title_ = std::move(title); }
  // Row 25 while each part has the focus.
  void SetHints(std::string name_hint, std::string files_hint, std::string directories_hint,
                std::string ok_hint, std::string cancel_hint);
  // F1 calls this (a help window), then the dialog goes on.
  void SetHelp(std::function<void(Console&)> help) { help_ = std::move(help); }
  void SetColours(const WidgetColours& colours) {
    colours_ = colours;
    has_colours_ = true;
  }

  // kAccepted (Ok, Enter on a name or a file) or kDismissed (Cancel, Esc).
  DialogChoice Run(Console& console);

  // After kAccepted: the whole path, its directory (ending with "/") and its name.
  const std::string& Path() const { return path_; }
  const std::string& Directory() const { return directory_; }
  std::string FileName() const;
  // The mask in force when the dialog closed (kept for the next time).
  const std::string& Mask() const { return mask_; }

 private:
  std::string title_ = "Select A File";
  std::string directory_;
  std::string mask_;
  std::string path_;
  std::string name_hint_, files_hint_, directories_hint_, ok_hint_, cancel_hint_;
  std::function<void(Console&)> help_;
  WidgetColours colours_;
  bool has_colours_ = false;
};

}  // namespace zel

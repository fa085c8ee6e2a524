// The base of the full-screen editors and the function viewer: the menu bar and the keys they
// all have (F1, Alt-S, Alt-P, Alt-W, Alt-X) in one place, with what differs between them as
// choices. Every other key goes to the editor's own Command.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "data/data_set.h"
#include "editors/editor_listing.h"
#include "editors/new_data_file_screen.h"
#include "log/data_file_window.h"
#include "terminal/console.h"
#include "ui/list_window.h"
#include "ui/menu_bar_row.h"
#include "ui/output_destination.h"
#include "widgets/menu_bar.h"
#include "widgets/widget_colours.h"

namespace zel {

// An editor's listing lines, written to the destination of Save or Print.
inline ListingLineWriter WriterTo(OutputDestination& out) {
  return [&out](std::string_view line) { return out.WriteLine(line); };
}

// What an editor needs from the program around it.
struct EditorSettings {
  // Shows a help topic (F1).
  std::function<void(std::uint32_t topic_offset)> help;
  // The program's output name: Save proposes it and the name used goes back (none: the
  // window's own).
  std::string* output_name = nullptr;
};

// Where the editors differ in their shared keys.
struct SharedEditorKeys {
  // F1 shows this topic, then the editor draws itself again.
  std::uint32_t help_topic = 0;
  // The rows the Save (Alt-S) and Print (Alt-P) dialogs cover: by default the editor below
  // the menu bar and above the status line.
  int listing_top = 2;
  int listing_bottom = 24;
  // Alt-S and Alt-P do nothing while the list has no line.
  bool listing_needs_lines = false;
  // Alt-W describes the data file of this data set; none: Alt-W is not one of the keys.
  const DataSet* which_file = nullptr;
  // What a right click stands for (a key of the editor's own, or itself).
  KeyCode right_click = keys::kRightClick;
  // Alt-X first asks here about changes not saved as a data file (none: MayLeave decides).
  NewDataFileScreen* saving = nullptr;
  // When the user stays after that question: the whole window is drawn again, or only what
  // the editor draws after a shared dialog.
  bool redraw_after_staying = false;
};

template <class Row>
class EditorWindow : public ListWindow<Row> {
 public:
  using Line = typename ListWindow<Row>::Line;

  // A click on row 1, "/" and the menu keys go through the menus; the shared keys are done
  // here; the rest is the editor's.
  void HandleKey(KeyCode key, Line current) final {
    Console& console = this->GetConsole();
    if (key == keys::kRightClick) key = keys_.right_click;
    key = TranslateKey(key);
    key = MenuBarCommand(console, bar_, menus_, key);
    if (key == keys::kNone || SharedKey(key)) return;
    Command(key, current);
  }

 protected:
  // `bar`: the colours of the menu bar row and of row 25.
  EditorWindow(Console& console, const LogColours& bar, MenuBar menus, EditorSettings settings,
               SharedEditorKeys keys)
      : ListWindow<Row>(console),
        bar_(bar),
        menus_(std::move(menus)),
        settings_(std::move(settings)),
        keys_(keys) {
    Share();
  }
  EditorWindow(Console& console, RowList<Row>& rows, const LogColours& bar, MenuBar menus,
               EditorSettings settings, SharedEditorKeys keys)
      : ListWindow<Row>(console, rows),
        bar_(bar),
        menus_(std::move(menus)),
        settings_(std::move(settings)),
        keys_(keys) {
    Share();
  }

  MenuBar& Menus() { return menus_; }

  // What a key stands for before the menus see it (the viewer's double click); by default
  // itself.
  virtual KeyCode TranslateKey(KeyCode key) { return key; }
  // Every key that is neither a menu nor a shared key, with the current line.
  virtual void Command(KeyCode key, Line current) = 0;
  // What the editor draws again after Save, Print or Which File closed.
  virtual void AfterSharedDialog() = 0;
  // Alt-X, when there is no data file to ask about: true lets the editor end; false keeps it
  // open, and the editor has drawn again what its question covered.
  virtual bool MayLeave() { return true; }

 private:
  void Share() {
    this->SetOutputTitle("ZEL 3.0");
    this->ShareOutputName(settings_.output_name);
  }

  bool SharedKey(KeyCode key) {
    switch (key) {
      case keys::kF1:
        if (settings_.help) settings_.help(keys_.help_topic);
        this->DrawWindow();
        return true;
      case keys::kAltS:
      case keys::kAltP:
        if (keys_.listing_needs_lines && this->LineCount() == 0) return true;
        if (key == keys::kAltS) {
          this->SaveOutputDialog(1, keys_.listing_top, kScreenColumns, keys_.listing_bottom);
        } else {
          this->PrintOutputDialog(1, keys_.listing_top, kScreenColumns, keys_.listing_bottom);
        }
        AfterSharedDialog();
        return true;
      case keys::kAltW:
        if (keys_.which_file == nullptr) return false;
        this->GetScreen().Fill(1, kScreenRows, kScreenColumns, kScreenRows, bar_.bar);
        ShowDataFileWindow(this->GetConsole(), *keys_.which_file);
        AfterSharedDialog();
        return true;
      case keys::kAltX:
        if (Leaves()) this->EndRun(keys::kAltX);
        return true;
      default:
        return false;
    }
  }

  bool Leaves() {
    if (keys_.saving == nullptr) return MayLeave();
    if (keys_.saving->Leave()) return true;
    if (keys_.redraw_after_staying) {
      this->DrawWindow();
    } else {
      AfterSharedDialog();
    }
    return false;
  }

  LogColours bar_;
  MenuBar menus_;
  EditorSettings settings_;
  SharedEditorKeys keys_;
};

}  // namespace zel

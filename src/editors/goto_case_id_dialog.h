// The GOTO CASEID dialog of the editors that hold CaseIDs: the CaseID to find and the search
// settings. An editor builds it once when it opens and keeps it until it closes.
#pragma once

#include <string>
#include <string_view>

#include "editors/case_id_search.h"
#include "terminal/console.h"
#include "widgets/dialog_form.h"

namespace zel {

class RadioGroup;
class TextField;

// The answers of the dialog; any other way of closing it (Esc) gives neither.
inline constexpr int kGotoCaseIdOk = 3;
inline constexpr int kGotoCaseIdCancel = 4;

class GotoCaseIdDialog {
 public:
  GotoCaseIdDialog();

  // Shows the last CaseID and the settings of `state`, starting in the CaseID field. Ok
  // (kGotoCaseIdOk) puts the field's text and the three choices into `state`; otherwise
  // `state` stays as it was.
  int Run(Console& console, CaseIdSearchState& state);

 private:
  DialogForm form_;
  TextField* case_id_ = nullptr;
  RadioGroup* case_rule_ = nullptr;
  RadioGroup* direction_ = nullptr;
  RadioGroup* match_ = nullptr;
};

// Runs a search showing "Searching..." at column 3 of row 25 meanwhile; the text is blanked
// again afterwards.
template <class Search>
auto WithSearchingMessage(Console& console, Search search) {
  constexpr std::string_view kSearching = "Searching...";
  Screen& screen = console.screen();
  screen.WritePlain(3, kScreenRows, kSearching);
  console.Refresh();
  auto found = search();
  screen.WritePlain(3, kScreenRows, std::string(kSearching.size(), ' '));
  return found;
}

}  // namespace zel

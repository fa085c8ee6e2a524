// The GOTO CASEID dialog.
#include "editors/goto_case_id_dialog.h"

#include "widgets/dialog_button.h"
#include "widgets/radio_group.h"
#include "widgets/text_field.h"

namespace zel {

GotoCaseIdDialog::GotoCaseIdDialog() : form_(21, 6, 60, 19, "GOTO CASEID") {
  // The form's own movement is the dialog's: Enter, Right and Down go on and Left and Up
  // back, except where the text field or a radio group takes them.
  case_id_ = &form_.Add<TextField>(17, 2, "CaseID:", static_cast<int>(kCaseIdFieldLength),
                                   static_cast<int>(kCaseIdFieldLength));
  case_rule_ = &form_.Add<RadioGroup>(3, 4, "Case:");
  case_rule_->AddItem("~I~gnore", keys::kAltI);
  case_rule_->AddItem("~S~ensitive", keys::kAltS);
  direction_ = &form_.Add<RadioGroup>(21, 4, "Direction:");
  direction_->AddItem("~F~orward", keys::kAltF);
  direction_->AddItem("~B~ackward", keys::kAltB);
  match_ = &form_.Add<RadioGroup>(3, 8, "Match:");
  match_->AddItem("~E~xact", keys::kAltE);
  match_->AddItem("~P~artial", keys::kAltP);
  form_.Add<DialogButton>(23, 9, "   ~O~k   ", keys::kAltO, kGotoCaseIdOk);
  form_.Add<DialogButton>(23, 11, " ~C~ancel ", keys::kAltC, kGotoCaseIdCancel);
  form_.SetEscapeResult(0);
}

int GotoCaseIdDialog::Run(Console& console, CaseIdSearchState& state) {
  case_id_->SetText(state.last_case_id);
  case_rule_->SetSelected(static_cast<int>(state.settings.case_rule));
  direction_->SetSelected(static_cast<int>(state.settings.direction));
  match_->SetSelected(static_cast<int>(state.settings.match));
  form_.SetFocus(0);
  const int result = form_.Run(console);
  if (result != kGotoCaseIdOk) return result;
  state.last_case_id = case_id_->Text().substr(0, kCaseIdFieldLength);
  // A group always has one choice, so each setting is 1 or 2.
  state.settings.case_rule = static_cast<CaseRule>(case_rule_->Selected());
  state.settings.direction = static_cast<SearchDirection>(direction_->Selected());
  state.settings.match = static_cast<MatchRule>(match_->Selected());
  return result;
}

}  // namespace zel

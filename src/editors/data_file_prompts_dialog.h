// The questions of the editors that save new data files: whether to replace a file that
// exists, and what to do with unsaved changes on leaving. Both are "Warning" boxes shown
// after the two-tone warning beep.
#pragma once

#include "terminal/console.h"

namespace zel {

enum class FileExistsChoice { kNewName, kReplace, kCancel };
// New Name, and closing the box any other way, bring the name dialog back.
FileExistsChoice FileExistsPrompt(Console& console);

// "New File" when nothing was saved yet, "Save" when a file was written before.
enum class LeavePromptForm { kNewFile, kSave };
enum class LeaveChoice { kSave, kEdit, kQuit };  // kSave: New File or Save
// Edit, and closing the box any other way, return to the editor.
LeaveChoice LeavePrompt(Console& console, LeavePromptForm form);

// 800 Hz for 150 ms, then 600 Hz for 100 ms, as the terminal can give it.
void WarningBeep(Console& console);

}  // namespace zel

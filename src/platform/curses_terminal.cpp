// The ncursesw terminal back end.
#include "platform/curses_terminal.h"

namespace zel {

CursesTerminal::~CursesTerminal() { Close(); }
bool CursesTerminal::Open() { return false; }
void CursesTerminal::Show(const Screen&) {}
bool CursesTerminal::Poll(InputEvent&, int) { return false; }
void CursesTerminal::Beep() {}
void CursesTerminal::Close() { open_ = false; }

}  // namespace zel

// The text browser: asks for a file name and lets the user look through the file.
#pragma once

#include "ui/output_window.h"

namespace zel {

// The "Browse Text File" dialog (starting with the window's output file name) and the
// browser in the rectangle (frame included). A file that cannot be opened gives the output
// error box with code 2, too little memory for it code 1.
void BrowseTextFile(OutputWindow& window, int x1, int y1, int x2, int y2);

}  // namespace zel

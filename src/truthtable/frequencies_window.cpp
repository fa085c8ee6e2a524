// The Frequencies window.
#include "truthtable/frequencies_window.h"

#include "truthtable/reading_texts.h"
#include "widgets/message_box.h"

namespace zel {

// Puts the lines of FrequencyLines in a one-button box and drops the result, as there is nothing
// to choose.
void ShowFrequencies(Console& console, const DataSet& data) {
  MessageBox box("Frequencies", FrequencyLines(data));
  box.AddButton("   ~O~k   ", keys::kAltO, 1);
  box.Run(console);
}

}  // namespace zel

// The main screen's menus: items, hot letters, command keys, hints and separators.
#include "app/log_menus.h"

#include <string>

#include "ui/menu_bar_row.h"

namespace zel {

// Builds the bar in two stages: MakeMainMenuTitles supplies the titles, then items are added to
// each menu by its index, in the order they are to be listed. An item couples a label, whose hot
// letter stands between tildes, with a key code and a hint. The log window hands the code of a
// chosen item to LogCommands::Run, just as it does a key pressed directly, so a code that Run does
// not know would make an item that does nothing.
MenuBar MakeLogMenuBar(const LogColours& colours) {
  MenuBar bar = MakeMainMenuTitles(colours);
  const int file = kFileMenu;
  const int edit = kEditMenu;
  const int methods = kMethodsMenu;

  bar.AddItem(file, " ~O~pen data file ", keys::kAltO,
              "Open a Data File and Begin Building a Truth Table");
  bar.AddItem(file, " set file t~Y~pes ", keys::kAltY,
              "Enter the File Extensions Used by Different Types of Data Files");
  // The final true goes with the last item of a group; here it closes the data file entries before
  // the output entries begin.
  bar.AddItem(file, " ~N~ew data file  ", keys::kAltN,
              "Create a New Data File using ZEL's Data Editor", true);
  bar.AddItem(file, " ~S~ave output    ", keys::kAltS, "Save Log to an Output File");
  bar.AddItem(file, " ~P~rint output   ", keys::kAltP, "Print Log");
  bar.AddItem(file, " ~B~rowse file    ", keys::kAltB, "Browse Any ASCII Text File", true);
  bar.AddItem(file, " ~W~hich File?    ", keys::kAltW,
              "Describe the Data File for the Current Function", true);
  bar.AddItem(file, " e~X~it ZEL       ", keys::kAltX, "Exit the ZEL Program");

  bar.AddItem(edit, " view f~U~nction     ", keys::kAltU,
              "View Summary of Configurations and Data Cases Implied by Current Function");
  bar.AddItem(edit, " view ~T~ruth Table  ", keys::kAltT,
              "Edit the Truth Table associated with the Current Function");
  bar.AddItem(edit, " edit ~R~aw Data     ", keys::kAltR,
              "Edit the Raw Data Matrix associated with the Current Function");
  bar.AddItem(edit, " edit ~H~ypothesis   ", keys::kAltH,
              "Create or Edit a Hypothesis for the Current Minimized Truth Table Function");
  bar.AddItem(edit, " ~L~abel function    ", keys::kAltL,
              "Create or Edit a Note for the Current Function", true);
  bar.AddItem(edit, " ~D~elete function   ", keys::kAltD,
              "Delete the Current Function from the Log");
  bar.AddItem(edit, " mark ~I~ntersection ", 'I',
              "Mark/Clear the Current Function for Use when Computing the Next Intersection");

  bar.AddItem(methods, " compute ~A~ssumptions   ", keys::kAltA,
              "Minimize Don't Cares used by the Current Minimized Truth Table Function");
  bar.AddItem(methods, " compute ~C~omplement    ", keys::kAltC,
              "Compute the Complement of a Minimized Truth Table Function or Hypothesis");
  bar.AddItem(methods, " compute ~I~ntersection  ", keys::kAltI,
              "Minimize the Intersection of Marked Functions (To Mark: Highlight, Press I)");
  bar.AddItem(methods, " minimi~Z~e Truth Table  ", keys::kAltZ,
              "Select Configurations and then Minimize the Current Truth Table");
  bar.AddItem(methods, " select ~V~ariables      ", keys::kAltV,
              "Build a Truth Table by Selecting Variables from the Current Data File", true);
  // Here alone the hot letter and the command key differ: M picks the item in the open menu, while
  // the code is that of Alt-J, which is why the hint spells the key out.
  bar.AddItem(methods, " ~M~ap of Function      ", keys::kAltJ,
              "Show the Configurations of the Current Function as a Map (Alt-J)");
  return bar;
}

}  // namespace zel

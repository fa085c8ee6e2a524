// Stata files of every layout and SPSS system files (.sav, .zsav), read through the ReadStat
// library (Debian's libreadstat-dev). Nothing else includes the library's header.
#pragma once

#include "data/byte_input.h"
#include "data/foreign_case_loop.h"
#include "data/foreign_dictionary.h"

namespace zel {

enum class ReadStatFormat { kStata, kSpssSystem };

// The variables: names cut to 8 characters (the file's own kept as the long name, and
// required to differ), type letters ('b', 'i', 'l', 'f', 'd' by storage, 'c' for strings),
// positions 1, 2, ... 305 above 255 variables, 304 for a file the library cannot read,
// 301 when it runs out of memory, the file's own read error otherwise.
ResultCode ReadReadStatDictionary(ByteInput& file, ReadStatFormat format,
                                  ForeignDictionary& dictionary);

// Hands every case to `step`. Only the variables the step needs are decoded; system-missing,
// Stata's extended missing values and SPSS user-missing values are missing; strings lose
// their trailing blanks. A file shorter than its header says is a read error.
ResultCode FeedReadStatCases(ByteInput& file, ReadStatFormat format,
                             const ForeignDictionary& dictionary, ForeignCaseStep& step);

}  // namespace zel

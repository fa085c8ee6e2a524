// The file-type dialog.
#include "app/file_types_dialog.h"

namespace zel {

ResultCode EditFileTypes(Console& /*console*/, Settings& /*settings*/) { return kCancelled; }

}  // namespace zel

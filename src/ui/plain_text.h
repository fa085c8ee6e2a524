// Screen text made plain ASCII for listings: box lines become - | + =, arrows letters.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// Each code-page-437 character of `line` replaced by its plain form.
std::string ToPlainText(std::string_view line);

}  // namespace zel

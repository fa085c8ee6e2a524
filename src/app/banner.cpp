// The start-up banner.
#include "app/banner.h"

#include "system/cp437.h"

namespace zel {

void ShowBanner(Console& console, const StartupState& state) {
  Screen& screen = console.screen();
  bool mono = console.IsMonochrome();
  // The desktop: light shade in blue on a colour display while the banner is up; the
  // monochrome set's desktop is the light shade anyway.
  screen.Fill(1, 1, kScreenColumns, kScreenRows, mono ? 0x07 : 0x01, cp437::kLightShade);
  Attribute box = mono ? 0x07 : 0x17;
  Attribute bright = mono ? 0x0F : 0x1F;
  screen.Box(8, 5, 73, 18, box, BoxStyle::kDouble);
  screen.Shadow(8, 5, 73, 18);
  screen.Write(12, 7, bright, "ZEL 3.0");
  screen.SetCursorShape(CursorShape::kHidden);
  console.Refresh();
  if (!state.skip_banner_wait) console.Delay(kBannerMilliseconds);
  // The colour set's normal background again.
  screen.Fill(1, 1, kScreenColumns, kScreenRows, mono ? 0x07 : 0x17,
              mono ? cp437::kLightShade : ' ');
  console.Refresh();
}

}  // namespace zel

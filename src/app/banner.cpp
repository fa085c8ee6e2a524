// The start-up banner.
#include "app/banner.h"

#include "system/cp437.h"
#include "widgets/widget_colours.h"

namespace zel {

void ShowBanner(Console& console, const StartupState& state) {
  Screen& screen = console.screen();
  const bool mono = console.IsMonochrome();
  const BannerColours colours = BannerColoursFor(mono);
  // The desktop: light shade while the banner is up.
  screen.Fill(1, 1, kScreenColumns, kScreenRows, colours.shade, cp437::kLightShade);
  screen.Box(8, 5, 73, 18, colours.box, BoxStyle::kDouble);
  screen.Shadow(8, 5, 73, 18);
  screen.Write(12, 7, colours.bright, "ZEL 3.0");
  screen.SetCursorShape(CursorShape::kHidden);
  console.Refresh();
  if (!state.skip_banner_wait) console.Delay(kBannerMilliseconds);
  // The main screen's desktop again.
  const LogColours desktop = LogColoursFor(mono);
  screen.Fill(1, 1, kScreenColumns, kScreenRows, desktop.desktop, desktop.desktop_character);
  console.Refresh();
}

}  // namespace zel

// The banner: program or context name and version, large, centred in window 2.
#include <cstdio>
#include <string>

#include "platform/graphics.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

// Measures the text at size 2 before placing it, and clears the window first because that sets the
// TextRegion WriteHot lays its text out in.
long double BannerVersion = 2;

void DrawBanner(const std::string& name) {
  char version[32];
  std::snprintf(version, sizeof version, "%4.2Lf", BannerVersion);
  std::string text = name.substr(0, 20) + " ver " + version;
  gfx::SetTextStyle(gfx::Direction::Horizontal, 2);
  ClearWindow(2);
  const ScreenWindowRecord& w = ScreenWindow[2];
  int x = (w.width1 - gfx::TextWidth(text)) / 2;
  int y = (w.height1 - gfx::TextHeight(text)) / 2;
  // A text as wide as the window gives x = 0 and is left out.
  if (x > 0) {
    gfx::MoveTo(x, y);
    WriteHot(text);
  }
  gfx::SetTextStyle(gfx::Direction::Horizontal, 1);
}

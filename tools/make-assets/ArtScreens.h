// Whole pictures and text sheets: the title, the scrolling background panels,
// the launch base, the ending pictures, banners with words, and the digit sheets.
#pragma once

#include "Canvas.h"

enum StripId : int { STRIP_COUNTRYSIDE, STRIP_SEA, STRIP_FORTRESS, stripCount };
enum BannerId : int { BANNER_CONGRATULATIONS, BANNER_RANKING, BANNER_CONTINUE, bannerCount };
enum ClosingId : int { CLOSING_HOMEWARD, CLOSING_THE_END, closingCount };

void DrawDigitSheet(Canvas& canvas, int variant);
void DrawHudSheet(Canvas& canvas, int variant);
void DrawTitle(Canvas& canvas, int variant);
void DrawStrip(Canvas& canvas, int variant);
void DrawLaunchBase(Canvas& canvas, int variant);
void DrawBanner(Canvas& canvas, int variant);
void DrawClosingPicture(Canvas& canvas, int variant);

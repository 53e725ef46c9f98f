#include <cstdlib>
#include <cstring>

#include "engine/ErrorMessages.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "platform/Surfaces.h"
#include "platform/Text.h"

namespace {

constexpr const char* minchoFaceName = "標準明朝";
constexpr const char* gothicFaceName = "標準ゴシック";
constexpr int shiftJisCharSet = 128;
// Height 0 asks for the default size: that of the game's own lines.
constexpr int defaultCellHeight = 12;

plat::TextFont* textFont = nullptr;
plat::Surface* textTarget = nullptr;  // the back buffer while text is drawn
uint32_t textPixel = 0;
uint32_t backgroundPixel = 0;
bool textTransparent = false;

plat::TextFont* OpenDescribedFont() {
    const int face = std::strcmp(fontBlock->faceName, minchoFaceName) == 0 ? plat::faceMincho : plat::faceGothic;
    int style = 0;
    if (fontBlock->weight >= 600) style |= plat::textBold;
    if (fontBlock->italic != 0) style |= plat::textItalic;
    if (fontBlock->underline != 0) style |= plat::textUnderline;
    const int cellHeight = fontBlock->height != 0 ? std::abs(fontBlock->height) : defaultCellHeight;
    return plat::OpenTextFont(face, cellHeight, style);
}

}  // namespace

void kvDraw::BeginText(int face, int height, int angle, int weight, int italic, int underline) {
    kvDraw::EndText();  // whatever an earlier begin left open
    // Before the display is set up, or after shut-down, text draws nothing.
    if (fontBlock == nullptr) return;
    if (face == 0) std::strcpy(fontBlock->faceName, minchoFaceName);
    if (face == 1) std::strcpy(fontBlock->faceName, gothicFaceName);
    fontBlock->height = height;
    fontBlock->escapement = angle * 10;
    fontBlock->orientation = 0;
    fontBlock->weight = weight == 1 ? 700 : (weight == 0 ? 400 : 0);
    fontBlock->italic = italic;
    fontBlock->underline = underline;
    fontBlock->charSet = shiftJisCharSet;

    textFont = OpenDescribedFont();
    if (textFont == nullptr && fontMissingShown == 0) {
        fontMissingShown = 1;
        kvSystem::ErrorBox("kvDraw::BeginText", msgNoFont, 0);
    }
    textTarget = plat::IsSurfaceLost(backBuffer) ? nullptr : backBuffer;
}

void kvDraw::SetTextColors(ColorRef text, ColorRef background, int transparent) {
    textPixel = PixelOfColorRef(text);
    backgroundPixel = PixelOfColorRef(background);
    textTransparent = transparent != 0;
}

void kvDraw::TextOut(int x, int y, const char* text) {
    if (textFont == nullptr || textTarget == nullptr) return;
    plat::DrawText(textTarget, textFont, x, y, text, textPixel, backgroundPixel, textTransparent);
}

void kvDraw::EndText() {
    textFont = nullptr;
    textTarget = nullptr;
}

void kvDraw::PutText(int x, int y, const char* text) {
    kvDraw::BeginText(1, 12, 0, 0, 0, 0);
    kvDraw::SetTextColors(0xFFFFFF, 0x800000, 0);
    kvDraw::TextOut(x, y, text);
    kvDraw::EndText();
}

// The height of a palette's caption bar, shared by its layout and its painting.
#pragma once

namespace widgetry {
constexpr int kPaletteCaptionHeight = 15;
} // namespace widgetry

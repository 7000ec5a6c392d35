// The pictures of symbol palettes: a symbol's graphic drawn centred and in proportion into
// a picture of the palette's size, and the strip that a fill draws its pictures into.
#pragma once

#include "drawdocs/symbol_palette.h"

namespace symbol_pictures {

// The screen's planes and bits per pixel, which do not change while the program runs.
struct ScreenFormat {
    int planes;
    int bits;
};
const ScreenFormat& Screen();

// The memory DC's pictures filled with the button face.
void FillFace(HDC memory, int width, int height);
// The graphic drawn into the picture at x of the memory DC's bitmap (filled with the face
// before): the symbol centred, keeping its proportions, with the y axis up.
void DrawPicture(HDC memory, int x, int width, int height, DWORD graphic);

} // namespace symbol_pictures

// The pictures of a fill drawn side by side into one strip, handed to the tool bar whole:
// adding them one by one would copy the growing strip at every picture.
class CSymbolPalette::PictureStrip {
public:
    PictureStrip(CSymbolPalette& palette, int capacity)
        : palette_(palette), capacity_(capacity), count_(0), memory_(CreateCompatibleDC(nullptr)),
          strip_(capacity > 0 ? CreateBitmap(capacity * palette.m_nImageWidth, palette.m_nImageHeight,
                                             UINT(symbol_pictures::Screen().planes), UINT(symbol_pictures::Screen().bits), nullptr)
                              : nullptr),
          old_(memory_ != nullptr && strip_ != nullptr ? SelectObject(memory_, strip_) : nullptr) {
        // One fill for the whole strip: filling picture by picture costs more than drawing.
        if (old_ != nullptr)
            symbol_pictures::FillFace(memory_, capacity_ * palette_.m_nImageWidth, palette_.m_nImageHeight);
    }
    ~PictureStrip() {
        if (old_ != nullptr)
            SelectObject(memory_, old_);
        if (memory_ != nullptr)
            DeleteDC(memory_);
        if (strip_ != nullptr)
            DeleteObject(strip_);
    }
    PictureStrip(const PictureStrip&) = delete;
    PictureStrip& operator=(const PictureStrip&) = delete;

    bool Add(DWORD graphic) {
        if (old_ == nullptr || graphic == 0 || count_ >= capacity_)
            return false;
        symbol_pictures::DrawPicture(memory_, count_ * palette_.m_nImageWidth, palette_.m_nImageWidth, palette_.m_nImageHeight, graphic);
        ++count_;
        return true;
    }
    // The strip becomes the tool bar's pictures, one button each.
    void Finish() {
        palette_.SetButtons(nullptr, count_);
        if (count_ == 0 || old_ == nullptr)
            return;
        SelectObject(memory_, old_);
        old_ = nullptr;
        palette_.SetBitmap(strip_);
        strip_ = nullptr;
        for (int i = 0; i < count_; ++i)
            palette_.SetButtonInfo(i, 0, TBBS_BUTTON, i);
    }

private:
    CSymbolPalette& palette_;
    int capacity_;
    int count_;
    HDC memory_;
    HBITMAP strip_;
    HGDIOBJ old_;
};


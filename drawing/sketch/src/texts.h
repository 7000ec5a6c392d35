// Texts: their geometry with the stroke font or a TrueType face, the TrueType fonts, the
// drawing of both, and the routines of the text object (type 9).
#pragma once

#include <string>

#include "sketch_internal.h"

namespace sketch {

// Style bits of a text.
constexpr DWORD kTxtSizeMask = 0x7;
constexpr DWORD kTxtWeightMask = 0x18, kTxtBold = 0x8;
constexpr DWORD kTxtUnderline = 0x100, kTxtOpaque = 0x200, kTxtItalic = 0x400, kTxtStrike = 0x800;
constexpr DWORD kTxtHAlignMask = 0x3000, kTxtCentre = 0x1000, kTxtRight = 0x2000;
constexpr DWORD kTxtVAlignMask = 0x30000, kTxtMiddle = 0x10000, kTxtTop = 0x20000, kTxtBottom = 0x30000;
constexpr DWORD kTxtFontMask = 0x700000;
constexpr DWORD kTxtExplicitSize = 0x800000;
constexpr int kTxtCharacteristic = 43;
constexpr int kTxtRecordSize = 47;

// The longest string a text keeps: every path that reads a stored text reads this much, and
// creation refuses longer ones, so that no path cuts what another keeps whole.
constexpr int kTextMaxLength = 299;

// Radians in a tenth of a degree, as the engine rounds it.
constexpr double kDegreeTenth = 0.001745329;

inline int textFont(DWORD style) { return int((style & kTxtFontMask) >> 20); }
inline bool isRightAngle(short angle) { return angle % 900 == 0; }

// The geometry of one text (what a record holds besides its string).
struct TextPlacement {
    POINT at{};
    short angle = 0;
    DWORD style = 0;
    LONG height = 0;
    float expansion = 0.75f;
};
TextPlacement placementOf(const BYTE* record);

// The string of a text from the drawing's string table (empty when the atom has none).
std::string textString(const BYTE* header, WORD atom);

// Geometry (0 on success, 1 after a trace). The lines are two points each; outputs may be null.
int IG_TxtGetPoints(LPCSTR text, const TextPlacement& t, POINT* baseline, POINT* strike, POINT* underline, RECT* box);
int IG_TxtDimTTtext(LPCSTR text, const TextPlacement& t, RECT* box, LONG* width, LONG* height, POINT* adjusted);
int IG_TxtGetRect(LPCSTR text, const TextPlacement& t, RECT* box);
int IG_TxtUpdateRct(LPCSTR text, BYTE* record);
HFONT IG_TxtCreTTfont(short angle, DWORD style, LONG height, float expansion);
// Whether every TrueType face can make a font of a text this high (up or down): the height
// divided by the face's divisor, which is below 1 for some faces, must stay a LONG.
bool textHeightInRange(LONG height);

// Drawing on a DC inside a drawing pass.
int IG_TxtDrawSktc(HDC dc, const BYTE* header, LPCSTR text, const TextPlacement& t, BOOL ghost, BOOL selected,
                   BYTE colour);
int IG_TxtDrawTrue(HDC dc, const BYTE* header, LPCSTR text, const TextPlacement& t, BOOL ghost, BOOL selected,
                   BYTE colour);
// Draws a text record image with its string, after the transformation when one is given.
int IG_TxtDraw2(HDC dc, const BYTE* header, BYTE* record, LPCSTR text, BOOL ghost, const EgTransform* transform);

// The text object.
DWORD IG_TxtCreate(WORD zone, BYTE* header, LPCSTR text, const POINT* at, const DWORD* style, short angle,
                   BYTE colour, float expansion, LONG height);
int IG_TxtDelete(WORD zone, BYTE* header, DWORD id, RECT* repaint);
int IG_TxtTransfo2(const EgTransform* transform, BOOL scaleTexts, LPCSTR text, BYTE* record);
// The rectangle of a text record image with its own string (after a style change).
int recordTextRect(WORD zone, const BYTE* header, const BYTE* record, RECT* rect);
// Replaces the string of a text: the rectangle recomputed and checked against the work
// area, the old atom released, the new one added, the areas repainted in `window`.
// False (nothing changed) after a trace.
bool replaceTextValue(WORD drawing, BYTE* header, DWORD id, LPCSTR text, HWND window);

} // namespace sketch

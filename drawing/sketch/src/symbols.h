// Symbols (type 10) placing generic symbols (type 14) with their very-compact graphics,
// generic attributes (type 15) and the attribute texts that tie texts to symbols.
#pragma once

#include "sketch_internal.h"

namespace sketch {

constexpr int kSymRecordSize = 64;
constexpr int kSymCharacteristic = 44;
constexpr int kSygRecordSize = 44;
constexpr int kSygName = 2, kSygLabel = 42;
constexpr int kAtgName = 0;
constexpr int kNameLimit = 40;  // names hold at most 39 characters
constexpr int kLabelLimit = 80; // labels hold at most 79 characters

// Generic attributes: 0 created, -1 an existing one returned, 1 after a trace.
int IG_AttgCreate(WORD zone, BYTE* header, LPCSTR name, LPCSTR label, DWORD* id);
DWORD IG_AttgDupIfNeed(WORD sourceZone, BYTE* sourceHeader, DWORD generic, WORD targetZone, BYTE* targetHeader);

// Attribute texts of a symbol.
DWORD IG_AttrCreate(WORD zone, BYTE* header, DWORD symbol, LPCSTR name, LPCSTR label, LPCSTR text, const POINT* at,
                    const DWORD* style, short angle, BYTE colour, float expansion, LONG height);
int IG_AttrDelete(WORD zone, BYTE* header, DWORD textId, RECT* repaint);
int IG_SymbAttLocate(WORD zone, BYTE* header, DWORD symbol, LPCSTR name, DWORD* textId);

// Generic symbols and symbols.
int IG_SymgMakeUName(WORD zone, BYTE* header, char name[kNameLimit]);
int IG_SymgCreate(WORD zone, BYTE* header, LPCSTR name, LPCSTR label, WORD block, DWORD* id);
DWORD IG_SymgDupIfNeed(WORD sourceZone, BYTE* sourceHeader, DWORD generic, WORD targetZone, BYTE* targetHeader);
DWORD IG_SymbCreate(WORD zone, BYTE* header, LPCSTR name, LPCSTR label, const POINT* at, double xScale, double yScale,
                    short angle, WORD block);
int IG_SymbDelete(WORD zone, BYTE* header, DWORD id, RECT* repaint);
// The graphics of a symbol's generic symbol when it is private (no name: transforming the
// symbol changes them in place), else 0; false after a trace.
bool privateGraphicsOf(WORD zone, DWORD symbol, DWORD* generic, WORD* block);
// Puts `*block` into a generic symbol's record and gives back the block it held there.
bool swapGraphics(WORD zone, DWORD generic, WORD* block);

} // namespace sketch

// What the sheet document's files share: the sheet library's calls, the redraw area's
// pairs and the rectangles of the library's answers.
#pragma once

#include "drawdocs/doc_folio.h"

#include <sheetset/sheetset.h>
#include <symlib/symlib.h>

#include <string>

namespace folio_support {

constexpr RECT kZeroRect{0, 0, 0, 0};
// A new sheet's work rectangle (y up), where its contents are drawn.
constexpr RECT kNewSheetWork{-15000, 11000, 15000, -11000};

// Kinds of sheet entities in the low word of a record identifier.
enum : DWORD { kAttribute = 2, kSymbol = 3, kConnectionPoint = 4, kSegment = 5, kJunction = 6, kGroup = 7, kAny = 8 };
// More records than a sheet holds: bounds the walks over a damaged sheet.
constexpr int kMaxRecords = 1 << 20;
// The standard list: its drawing callback, and the rotation flag of a list still to turn.
constexpr DWORD kStandardDrawing = 31;
constexpr WORD kRotationPending = 1;

// The rectangle as one corner pair of the area (pair word 0); nothing for a null area.
inline void AddRect(CPointArray* area, const RECT& rect) {
    if (area != nullptr)
        area->PushRect(rect, 0);
}

inline bool IsEmptyRect(const RECT& r) { return r.left == r.right && r.top == r.bottom; }
inline bool IsAllZero(const RECT& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

// Union in which an empty rectangle counts as absent.
inline void Unite(RECT* into, const RECT& other) {
    if (IsEmptyRect(other))
        return;
    if (IsEmptyRect(*into))
        *into = other;
    else
        RC_Maximize(&other, into);
}

// The single entity of the standard list, 0 when it holds none or several.
inline DWORD SingleStandard(WORD folio) {
    int single = 0;
    return FL_LstStdIs1Obj(folio, &single) == 1 ? DWORD(single) : 0;
}

// A library read from its file for the time of one call.
class LibraryFile {
public:
    explicit LibraryFile(const char* fileName)
        : handle_(fileName != nullptr ? BG_BibFicRst(fileName, 0, nullptr) : 0) {}
    ~LibraryFile() {
        if (handle_ != 0)
            BG_BibDelete(&handle_);
    }
    LibraryFile(const LibraryFile&) = delete;
    LibraryFile& operator=(const LibraryFile&) = delete;
    WORD handle() const { return handle_; }
    explicit operator bool() const { return handle_ != 0; }

private:
    WORD handle_;
};

// The library file a palette's path names: the path without its leading backslashes (a
// path from the root of the current drive); a host path from the root ("/...") stays whole.
std::string LibraryPath(const char* path);

// A LONG default of the library symbol's attribute; false when missing or of another type.
inline bool ReadLongDefault(DWORD library, DWORD symbol, const char* name, LONG* out) {
    return BG_AttGetLngDef(library, symbol, name, 0, out) == 0;
}

} // namespace folio_support

// Routing of the sheet library's callbacks to the document that owns each sheet.
namespace folio_callbacks {
void RegisterOwner(WORD folio, CDocFolio* document);
void UnregisterOwner(WORD folio);
CDocFolio* OwnerOf(DWORD folio);
FL_DRAWPROC DrawRoute(int kind);
FL_VALIDPROC EditRoute(int kind);
} // namespace folio_callbacks

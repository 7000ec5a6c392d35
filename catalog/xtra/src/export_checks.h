// The checks the exported functions share, in the order the exports make them, and the
// temporary switch to another catalogue of the selection exports.
#pragma once

#include <windows.h>

#include <vector>

#include "xtra/add_catalogue.h"
#include "xtra/xtra.h"

namespace xtra {

// The owner's catalogue when its database is open (with `refuseClosed`, also not in mode
// 1562); null with -500 in `status` otherwise.
CAddCatalogue* openCatalogue(LONG key, short& status, bool refuseClosed = false);
// -502 unless the catalogue is open for writing.
short checkWritable(const CAddCatalogue& catalogue);
// -512 for a null window; otherwise the window becomes the library's main window.
short takeWindow(HWND window);
// -513 for a path capacity of 0, or negative other than -1 (no path wanted).
short checkPathCapacity(short capacity);
// -802 for a result mode other than 1540, 1541 and 1543.
short checkResultMode(WORD mode);
// `code` for a quantity mode outside 1370 to 1375; -517 for a product-group text of 8
// characters or more in the modes that show the product group.
short checkQuantityMode(WORD mode, const char* groupText, short code);
// The length of a text within `most + 1` bytes (`most + 1` when longer); 0 for null.
size_t boundedLength(const char* text, size_t most);

// Opens the owner's catalogue as XTRA_OpenActivCat does after its checks: mode letter
// "r" or "x", the article base used when the count is not 0, the task name kept when not
// empty. A failed open leaves the catalogue closed.
short openWith(LONG key, const BYTE* open, WORD baseCount, const BYTE* bases, WORD mode, const char* taskName);

// Switches the owner to the catalogue of an open record for one selection, and back when
// it goes out of scope (on every return, so a failed locate leaves the caller's catalogue
// open again, not the switched one).
class CatalogueSwitch {
public:
    explicit CatalogueSwitch(LONG key) : m_key(key) {}
    ~CatalogueSwitch() { Restore(); }
    CatalogueSwitch(const CatalogueSwitch&) = delete;
    CatalogueSwitch& operator=(const CatalogueSwitch&) = delete;

    // An empty code in `open` becomes the current code (written into the caller's record);
    // a code other than the current one closes the current catalogue and opens the given
    // one (for writing when none was open, else in the current mode with its task name).
    short SwitchTo(XtraOpenRecord* open, WORD baseCount, const XtraArticleBaseRecord* bases);
    // Closes the switched catalogue and opens the saved one again; 0 when nothing switched.
    short Restore();

private:
    LONG m_key;
    bool m_switched = false;
    bool m_hadOpen = false;
    WORD m_mode = 0;
    WORD m_baseCount = 0;
    std::vector<BYTE> m_open;
    std::vector<BYTE> m_base;
    CString m_taskName;
};

} // namespace xtra

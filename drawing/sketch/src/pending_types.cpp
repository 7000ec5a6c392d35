// Texts, symbols and bitmaps in the operation tables. Their geometry, strings, stroke font
// and very-compact graphics come with their own routines; until then these slots keep a
// drawing consistent: objects of these types can be created, freed (releasing what they
// own), deleted and painted over (they draw nothing), but they are not copied or
// transformed, and their generic definitions are removed with their last user.
#include "object_types.h"
#include "objects.h"
#include "memguard/memguard.h"
#include "strtab/strtab.h"

namespace sketch {
namespace {

int checkType(DWORD id, int type, UINT title) { return idType(id) == type ? 0 : report(title, 1); }

int addGraphicRect(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    if (repaint) {
        RECT graphic{};
        IG_DataGraphRect(zone, header, id, nullptr, nullptr, &graphic);
        unite(*repaint, graphic);
    }
    return 0;
}

// The string table of the drawing, read from the header when the caller has none at hand.
int stringTableOf(WORD zone, const BYTE* header) {
    if (!header) header = headerOf(zone);
    return header ? getU16(header + hdr::kStringTable) : 0;
}

} // namespace

int IG_SymbInitData(WORD, BYTE*, DWORD id) { return checkType(id, kSym, 3200); }

int IG_SymbFree(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    if (checkType(id, kSym, 3220)) return 1;
    return addGraphicRect(zone, header, id, repaint);
}

int IG_SymbCopy(WORD, BYTE*, DWORD, const EgTransform*, WORD, BYTE*, DWORD) { return report(3210, 1); }

int IG_SymbDraw(HDC, BOOL, WORD, BYTE*, DWORD id, BOOL, const EgTransform*) { return checkType(id, kSym, 3240); }

int IG_SymbTransform(WORD, BYTE*, DWORD, const EgTransform*, RECT*) { return report(3235, 1); }

int IG_VCptAppendSketch(WORD, WORD, BYTE*, const EgTransform*, BOOL) { return report(3010, 1); }

int IG_SymgDelete(WORD zone, BYTE* header, DWORD id, BOOL force) {
    DWORD first = 0;
    if (DM_RELDir(zone, id, kRelSygSym, &first) != 0) return report(3015, 1);
    if (first && !force) return 0;
    const BYTE* record = static_cast<const BYTE*>(DM_RECAdr(zone, id));
    if (!record) return report(3015, 1);
    if (WORD graphics = getU16(record + kSygGraphics)) SG_DeleteSeg(graphics);
    if (WORD atom = getU16(record + 42)) ST_ModStrTab(stringTableOf(zone, header), atom, -1);
    return DM_RECDel(zone, id, TRUE) ? report(3015, 1) : 0;
}

} // namespace sketch

// A data object's two pictures: the topology symbol (kind '4') and the electrical symbol
// (kind '6'). The catalogue choice names the symbols; each is found through the symbol
// index, loaded from its library, scaled by the symbol scale and merged into one drawing,
// which is kept as the bytes of its memory image. The placement of the element's name
// comes from the first symbol carrying a "NOMFON" attribute.
#include <climits>
#include <cstdint>
#include <cstring>

#include "framework/network_objects.h"
#include "framework/trace.h"
#include "sketch/sketch.h"
#include "symlib/symlib.h"

namespace {

constexpr DWORD kActiveLayers = 0x80000000;

// The low 32 bits of an address, as the trace lines show handles and addresses.
int traced(const void* address) { return int(uintptr_t(address)); }

// The bytes of a drawing's memory image in a new buffer; null (size 0) when it cannot be
// written.
BYTE* flatten(WORD drawing, DWORD& size) {
    size = 0;
    HGLOBAL block = EG_WriteMemSketch(drawing);
    framework::Trace("WriteMem m_hGraphisme -> hTemp (=%d)\n", traced(block));
    if (!block) return nullptr;
    BYTE* buffer = nullptr;
    const void* locked = ::GlobalLock(block);
    framework::Trace("Lock hTemp -> pLock (=%d)\n", traced(locked));
    if (locked) {
        const SIZE_T length = ::GlobalSize(block);
        if (length > 0 && length <= 0xFFFFFFFFu) {
            buffer = new BYTE[length];
            std::memcpy(buffer, locked, length);
            size = DWORD(length);
        }
        framework::Trace("pLock -> pGraf (=%d)\n", traced(buffer));
        ::GlobalUnlock(block);
    }
    ::GlobalFree(block);
    return buffer;
}

// A drawing read from a copy of stored bytes; 0 when they do not read as one.
WORD unflatten(const BYTE* bytes, DWORD size) {
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
    if (!block) return 0;
    WORD drawing = 0;
    if (void* copy = ::GlobalLock(block)) {
        std::memcpy(copy, bytes, size);
        ::GlobalUnlock(block);
        drawing = EG_ReadMemSketch(block);
    }
    ::GlobalFree(block);
    return drawing;
}

// The stand-in of a product without topology symbol: a rectangle of its size at the
// symbol scale, centred on the origin; 0 when the size is unknown or out of range.
WORD sizeRectangle(LONG cx, LONG cy, int scale) {
    if (cx < 1 || cy < 1) return 0;
    const long long width = (long long)cx * scale / 10;
    const long long height = (long long)cy * scale / 10;
    if (width < 0 || height < 0 || width > INT_MAX || height > INT_MAX) return 0;
    const LONG w = LONG(width), h = LONG(height);
    WORD model = EG_InitCompactModel();
    if (!model) return 0;
    const RECT rect{-(w / 2), h / 2, w / 2, -(h / 2)};
    if (DWORD id = EG_CreateRectangle(model, nullptr, &rect, FALSE)) {
        EG_ModifyColorBrush(model, nullptr, 72, id);
        EG_ModifyTypeBrush(model, nullptr, 1, id);
        EG_ModifyColorTrait(model, nullptr, 10, id);
        EG_ModifyTypeTrait(model, nullptr, 6, id);
    }
    return model;
}

// A library coordinate at the symbol scale, truncated towards zero (kept in range).
LONG scaled(LONG value, double factor) {
    const double result = value * factor;
    if (result >= double(INT32_MAX)) return INT32_MAX;
    if (result <= double(INT32_MIN)) return INT32_MIN;
    return LONG(result);
}

}  // namespace

void CBasicData::InitialiserGraphismes() {
    auto* choice = dynamic_cast<CChoixCatalogue*>(m_pChoix);
    if (!choice) return;
    for (char kind : {'4', '6'}) {
        CStringArray names, texts, extras;
        choice->GetReferencesSymboles(names, texts, extras, kind);
        m_cTypeGraf = kind;
        InitialisationSymboles(names, texts, extras);
    }
    m_cTypeGraf = 0;
}

void CBasicData::InitialisationSymboles(const CStringArray& names, const CStringArray&, const CStringArray& extras) {
    framework::Trace("-> InitialisationSymboles\n");
    NotifierSymboles(TRUE);
    if (m_hGraphisme) EG_FreeSketch(m_hGraphisme);
    m_hGraphisme = 0;
    if (names.GetSize() > 0) {
        WORD drawing = EG_InitSketch();
        if (drawing) {
            EG_ChangeLevelCalc(drawing, kActiveLayers);
            for (int i = 0; i < names.GetSize(); ++i) {
                LPCTSTR extra = i < extras.GetSize() ? LPCTSTR(extras[i]) : "";
                if (AccepterSymbole(names[i], extra)) ChargerSymbole(drawing, names[i], extra);
            }
        }
        m_hGraphisme = drawing;
    }
    NotifierSymboles(FALSE);
    BYTE* buffer = nullptr;
    DWORD size = 0;
    if (m_hGraphisme) {
        RECT rect{};
        const int result = EG_GetRectCompact(m_hGraphisme, &rect);
        framework::Trace("GetRectCompact(%d) -> %d\n", int(m_hGraphisme), result);
        const BOOL usable = result > 0 && !(rect.top == rect.bottom && rect.left == rect.right);
        framework::Trace("Control Rect (%d,%d,%d,%d)-> %d\n", int(rect.top), int(rect.bottom), int(rect.left),
                         int(rect.right), int(usable));
        if (usable) buffer = flatten(m_hGraphisme, size);
    }
    SetGraf(m_cTypeGraf, buffer, buffer ? size : 0);
    if (m_hGraphisme) EG_FreeSketch(m_hGraphisme);
    m_hGraphisme = 0;
    framework::Trace("<- InitialisationSymboles\n");
}

BOOL CBasicData::ChargerSymbole(WORD& drawing, LPCTSTR name, LPCTSTR extra) {
    framework::Trace("-> ChargerSymbole\n");
    BOOL result = FALSE;
    CString file;
    if (name && *name && GetFichierSymbole(name, file)) {
        framework::Trace("-> Bib\n");
        WORD library = BG_BibFicRst(GetDossierSymboles() + file, 0, nullptr);
        framework::Trace("<- Bib(hBib=%d)\n", int(library));
        // A library that does not open leaves its symbol out, yet the name was known.
        result = TRUE;
        if (library) {
            WORD graphic = 0;
            const DWORD symbol = BG_SymLocate(library, name, &graphic, nullptr, nullptr);
            result = symbol != 0 && symbol != DWORD(-1);
            if (result && graphic) {
                const double factor = GetFacteurEchelle();
                EG_VCompactTransform(graphic, nullptr, factor, factor, 0);
                AjouterSymbole(library, drawing, symbol, graphic, extra);
            }
            BG_BibDelete(&library);
        }
    }
    framework::Trace("<- ChargerSymbole(Res=%d - hCompact=%d)\n", int(result), int(drawing));
    return result;
}

void CBasicData::AjouterSymbole(WORD library, WORD drawing, DWORD symbol, WORD graphic, LPCTSTR) {
    EG_VCompactAppendSketch(drawing, graphic, nullptr, 1.0, 1.0, 0, TRUE, nullptr);
    if (m_bPlacementLu) return;
    const DWORD attribute = BG_AttLocate(library, symbol, "NOMFON");
    if (attribute == 0 || attribute == DWORD(-1)) return;
    POINT position{};
    DWORD value = 0;
    BYTE orientation = 0;
    if (BG_AttPosGetDef(library, attribute, nullptr, nullptr, &position, nullptr, &value, &orientation, nullptr) != 0)
        return;
    const double factor = GetFacteurEchelle();
    m_nX = scaled(position.x, factor);
    m_nY = scaled(position.y, factor);
    m_dwPlacement = value;
    m_nAngle = orientation >= 1 && orientation <= 3 ? WORD(orientation * 90) : 0;
    m_bPlacementLu = TRUE;
}

WORD CBasicData::GetGraphisme(int kind) {
    const BYTE* bytes = nullptr;
    DWORD size = 0;
    if (kind == -1) {
        bytes = m_pGrafElec;
        size = m_dwTailleGrafElec;
    } else if (kind == 0) {
        bytes = m_pGraf;
        size = m_dwTailleGraf;
    } else {
        return 0;
    }
    if (bytes && size) return unflatten(bytes, size);
    if (kind == 0) return sizeRectangle(LONG(m_nCx), LONG(m_nCy), GetEchelleSymboles());
    return 0;
}

// The framework drawing document's life, its two drawings (segments 0 and 4), its type and
// link to the framework document's data block, and the tail it adds to the drawing file:
// marker -1, useful area, format, landscape flag, second-drawing flag, type and the
// second drawing's memory image. The older tail (type first, no second drawing) is read.
#include "drawdocs/doc_mini.h"

#include "doc_mini_common.h"
#include "drawdocs/sketch_data.h"
#include "drawdocs/title_block.h"

#include "framework/dezorodo_app.h"
#include "framework/project_file.h"

#include <bpres_docmini_ids.h>
#include <sketch/sketch.h>
#include <win32/byte_io.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr DWORD kMiniNewTextStyle = 0x200008;
constexpr LONG kCurrentFormMarker = -1;
// The fixed part of the tail: 26 bytes in both forms, 8 more in the current one.
constexpr UINT kTailCommon = 26;
constexpr UINT kTailCurrentExtra = 8;

LONG SymbolScale() {
    auto* app = dynamic_cast<CDezorodoApp*>(AfxGetApp());
    return app != nullptr ? app->m_nEchelleSymboles : 10;
}

BOOL PowerUserSetting() {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->GetProfileInt("Settings", "PowerUserProperties", 0) != 0 : FALSE;
}

// The text height of the document's scale: scale x 1.8, rounded.
LONG TextHeight(LONG scale) { return LONG(double(scale) * 1.8 + 0.5); }

// Bytes from the file's position to its end; -1 when the file cannot tell.
LONG BytesLeft(HFILE file) {
    const LONG here = _llseek(file, 0, FILE_CURRENT);
    const LONG end = _llseek(file, 0, FILE_END);
    if (here < 0 || end < 0 || _llseek(file, here, FILE_BEGIN) != here)
        return -1;
    return end - here;
}

bool ReadExactly(HFILE file, void* buffer, UINT size) { return _lread(file, buffer, size) == size; }

} // namespace

CDocMini::CDocMini()
    : m_pDonnees(nullptr), m_pMapElements(nullptr), m_pAttributs(nullptr), m_rcLimites{0, 0, 0, 0},
      m_rcZoneUtile{0, 0, 0, 0}, m_rcPage(m_rcZoneUtile), m_ptOrigine{0, 0}, m_ptDernierTest{0, 0},
      m_ptDernierAjuste{0, 0}, m_pFinderDeplaces(nullptr), m_pFinderAttaches(nullptr), m_pFinderCopies(nullptr),
      m_pFinderGhost(nullptr), m_wEtatVerif(0), m_hGhostDeplace(0), m_hGhostCopie(0), m_hGhostAttaches(0),
      m_nType(0), m_nEchelle(SymbolScale()), m_bConfirmerDonnees(TRUE), m_bTitreMenu(TRUE), m_wModeGhost(0),
      m_wModeSuppression(0), m_wFormat(4), m_bPaysage(TRUE), m_bVerticalSeul(TRUE), m_bPowerUser(PowerUserSetting()),
      m_bConfirmer(TRUE), m_bCtrlDebut(FALSE), m_hCurseurSauve(nullptr), m_dwStyleTexte(0x221003),
      m_nCalqueNoms(30), m_wSegment(0), m_hAutreDessin(EG_InitSketch()) {
    m_nArrowSize = 40;
}

CDocMini::~CDocMini() {
    ViderGhostData(TRUE);
    DeleteExtracts();
    FreeGhostDrawings();
    if (m_hAutreDessin != 0)
        EG_FreeSketch(m_hAutreDessin);
    m_hAutreDessin = 0;
    m_finder.Clear();
}

CDocApminDessinCree::~CDocApminDessinCree() = default;

void CDocMini::DeleteExtracts() {
    for (CRectFinder** extract : {&m_pFinderDeplaces, &m_pFinderAttaches, &m_pFinderCopies, &m_pFinderGhost}) {
        delete *extract;
        *extract = nullptr;
    }
}

void CDocMini::FreeGhostDrawings() {
    for (WORD* ghost : {&m_hGhostDeplace, &m_hGhostCopie, &m_hGhostAttaches}) {
        if (*ghost != 0)
            EG_FreeSketch(*ghost);
        *ghost = 0;
    }
}

// ---- Segments -------------------------------------------------------------------------------

WORD CDocMini::GetSketch(WORD segment) {
    if (segment == 0xFFFF || segment == m_wSegment)
        return m_hSketch;
    if (segment != 0 && segment != 4)
        return 0;
    return m_hAutreDessin;
}

BOOL CDocMini::SetSegment(WORD segment) {
    if (segment == m_wSegment)
        return TRUE;
    if (segment != 0 && segment != 4)
        return FALSE;
    std::swap(m_hSketch, m_hAutreDessin);
    m_wSegment = segment;
    return TRUE;
}

LONG CDocMini::Inutilise(LPARAM) { return -1; }

void CDocMini::SetType(LONG type) {
    m_nType = type;
    if (m_hSketch == 0)
        return;
    EG_ChangeColorText(m_hSketch, 10);
    EG_ChangeLevelCalc(m_hSketch, 0x80000000u);
}

void CDocMini::SetDocData(CDocData* block) {
    if (block == nullptr)
        return;
    m_pDonnees = block->m_pRacine;
    m_pMapElements = &block->m_mapElements;
    m_pAttributs = &block->m_aAttributs;
}

BOOL CDocMini::New(RECT* work, char* title) {
    RECT format = GetRectFormat();
    if (work != nullptr)
        *work = format;
    SetRectWork(&format);
    if (title != nullptr) {
        CString text;
        text.LoadString(IDS_DOCMINI_TITRE);
        std::strcpy(title, text);
    }
    return TRUE;
}

BOOL CDocMini::EstDessinVide() {
    if (m_hSketch == 0)
        return TRUE;
    return EG_GetNextObject(m_hSketch, ~DWORD(1), 0) == 0;
}

BOOL CDocMini::CreateText(const char* text, const POINT* at, CPointArray* area) {
    if (text == nullptr || at == nullptr || m_hSketch == 0)
        return FALSE;
    EG_ChangeStyleText(m_hSketch, kMiniNewTextStyle);
    POINT position = *at;
    RECT extent{0, 0, 0, 0};
    const DWORD id = EG_CreateRealText(m_hSketch, text, &position, 0, TextHeight(m_nEchelle), 0.8f, FALSE, &extent);
    if (id == 0)
        return FALSE;
    RECT drawn{0, 0, 0, 0};
    if (area != nullptr && EG_GetRectObject(m_hSketch, id, TRUE, &drawn)) {
        area->Add(drawn.left, drawn.top);
        area->Add(drawn.right, drawn.bottom);
    }
    return TRUE;
}

BOOL CDocMini::CreateCotesText(DWORD group, const POINT* a, const POINT* b, double length, DWORD style,
                               const POINT* textPoint, int rotation, const char* text, int colour,
                               CPointArray* area) {
    if (group == 0)
        return CDocSketch::CreateCotesText(group, a, b, length, style, textPoint, rotation, text, colour, area);
    if (textPoint == nullptr || m_hSketch == 0 || m_nEchelle == 0)
        return FALSE;
    char value[64];
    std::snprintf(value, sizeof value, "%.0lf", length * 10.0 / double(m_nEchelle));
    POINT at{textPoint->x, textPoint->y + 2 * m_nEchelle};
    RECT extent{0, 0, 0, 0};
    const DWORD id = EG_CreateRealAttribut(m_hSketch, group, "AttDim", value, "", &at, style | 0x1000, BYTE(colour),
                                           short(rotation), TextHeight(m_nEchelle), 0.8f, FALSE, 0, &extent);
    if (id == 0)
        return FALSE;
    RECT drawn{0, 0, 0, 0};
    if (area != nullptr && EG_GetRectObject(m_hSketch, id, TRUE, &drawn)) {
        area->Add(drawn.left, drawn.top);
        area->Add(drawn.right, drawn.bottom);
    }
    return TRUE;
}

// ---- The file -------------------------------------------------------------------------------

BOOL CDocBasic::SerializeFile(HFILE file, int mode, RECT* work) {
    return CDocSketch::SerializeFile(file, mode == 0 ? 0 : 2, work);
}

BOOL CDocMini::SerializeFile(HFILE file, int mode, RECT* work) {
    const BOOL result = CDocBasic::SerializeFile(file, mode, work);
    if (mode != 0) {
        if (!result)
            return FALSE;
        win32::ByteWriter tail;
        tail.i32(kCurrentFormMarker);
        tail.i32(m_rcZoneUtile.left);
        tail.i32(m_rcZoneUtile.top);
        tail.i32(m_rcZoneUtile.right);
        tail.i32(m_rcZoneUtile.bottom);
        tail.u16(m_wFormat);
        tail.i32(m_bPaysage);
        tail.i32(1);
        tail.i32(m_nType);
        HGLOBAL image = m_hAutreDessin != 0 ? EG_WriteMemSketch(m_hAutreDessin) : nullptr;
        const SIZE_T size = image != nullptr ? GlobalSize(image) : 0;
        const void* bytes = image != nullptr ? GlobalLock(image) : nullptr;
        tail.u32(bytes != nullptr ? uint32_t(size) : 0);
        if (bytes != nullptr)
            tail.bytes(bytes, size);
        if (image != nullptr) {
            GlobalUnlock(image);
            GlobalFree(image);
        }
        const auto& data = tail.data();
        return _lwrite(file, reinterpret_cast<LPCSTR>(data.data()), UINT(data.size())) == UINT(data.size());
    }
    if (!result)
        return FALSE;
    // The whole tail is read and checked before the document takes any of it.
    uint8_t fixed[kTailCommon + kTailCurrentExtra];
    if (!ReadExactly(file, fixed, kTailCommon))
        return FALSE;
    win32::ByteReader reader(fixed, sizeof fixed);
    int32_t first = 0;
    RECT area{0, 0, 0, 0};
    uint16_t format = 0;
    int32_t landscape = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    reader.i32(first);
    reader.i32(left);
    reader.i32(top);
    reader.i32(right);
    reader.i32(bottom);
    reader.u16(format);
    reader.i32(landscape);
    area = RECT{left, top, right, bottom};
    LONG type = first;
    WORD second = 0;
    if (first == kCurrentFormMarker) {
        if (!ReadExactly(file, fixed + kTailCommon, kTailCurrentExtra))
            return FALSE;
        int32_t flag = 0;
        int32_t storedType = 0;
        reader.i32(flag);
        reader.i32(storedType);
        type = storedType;
        if (flag > 0) {
            uint8_t countBytes[4];
            if (!ReadExactly(file, countBytes, 4))
                return FALSE;
            const uint32_t count = uint32_t(countBytes[0]) | uint32_t(countBytes[1]) << 8 |
                                   uint32_t(countBytes[2]) << 16 | uint32_t(countBytes[3]) << 24;
            if (count > 0) {
                // The count is weighed against the file before anything is allocated.
                const LONG left_ = BytesLeft(file);
                if (left_ < 0 || count > uint32_t(left_))
                    return FALSE;
                HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, count);
                if (block == nullptr)
                    return FALSE;
                void* bytes = GlobalLock(block);
                const bool read = bytes != nullptr && ReadExactly(file, bytes, count);
                if (bytes != nullptr)
                    GlobalUnlock(block);
                second = read ? EG_ReadMemSketch(block) : 0;
                GlobalFree(block);
                if (second == 0)
                    return FALSE;
            }
        }
    }
    m_rcZoneUtile = area;
    m_wFormat = format;
    m_bPaysage = landscape;
    m_nType = type;
    if (second == 0)
        second = EG_InitSketch();
    // The drawing read is the current segment's; the tail holds the other one.
    if (m_hAutreDessin != 0)
        EG_FreeSketch(m_hAutreDessin);
    m_hAutreDessin = second;
    return result;
}

// The paper format, its four pages and the useful area; the background plan placed once per
// page in both drawings, and the title-block values that its attribute positions show.
#include "drawdocs/doc_mini.h"

#include "doc_mini_common.h"
#include "drawdocs/title_block.h"

#include "framework/network_objects.h"
#include "framework/sheet_formats.h"
#include "framework/upward_services.h"

#include <infoform/info_gen.h>
#include <sketch/sketch.h>
#include <symlib/symlib.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Title-block attributes come from the plan's positions that have all three flags.
constexpr BYTE kTitleBlockFlags = 0x2 | 0x4 | 0x8;
constexpr int kPathPlans = 5;
constexpr int kMaxPositions = 4096;

const char* const kCaptionNames[] = {"_NUM", "_NOM", "_CHAN", "_CLI", "_SCHEM", "_LIB", "_FOL"};

// Keeps the drawing's active layer and gives it back.
class ActiveLayerScope {
public:
    ActiveLayerScope(WORD drawing, DWORD layer) : drawing_(drawing), saved_(EG_RetrieveLevelCalc(drawing)) {
        EG_ChangeLevelCalc(drawing_, layer);
    }
    ~ActiveLayerScope() { EG_ChangeLevelCalc(drawing_, saved_); }
    ActiveLayerScope(const ActiveLayerScope&) = delete;
    ActiveLayerScope& operator=(const ActiveLayerScope&) = delete;

private:
    WORD drawing_;
    DWORD saved_;
};

// A plan's default value as a number: type 1 its first character, 2 its long, 3 its real
// truncated. False for other types or a missing value.
bool DefaultAsNumber(WORD library, DWORD symbol, const char* name, LONG* out) {
    BYTE kind = 0;
    if (BG_AttTypGetDef(library, name, nullptr, nullptr, &kind, nullptr, nullptr) != 0)
        return false;
    switch (kind) {
    case 1: {
        char text[80] = {};
        if (BG_AttGetStrDef(library, symbol, name, 0, text) != 0)
            return false;
        *out = LONG(static_cast<signed char>(text[0]));
        return true;
    }
    case 2:
        return BG_AttGetLngDef(library, symbol, name, 0, out) == 0;
    case 3: {
        float value = 0;
        if (BG_AttGetFltDef(library, symbol, name, 0, &value) != 0)
            return false;
        *out = LONG(value);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

// ---- Format and pages ---------------------------------------------------------------------

BOOL CDocMini::SetFormat(WORD format, BOOL landscape) {
    m_wFormat = format;
    m_bPaysage = landscape;
    return TRUE;
}

RECT CDocMini::GetRectFormat() const {
    const CSize size = GetTailleFormat(m_wFormat, m_bPaysage);
    if (size.cx < 1 || size.cy < 1)
        return RECT{0, 0, 0, 0};
    return RECT{-10 * size.cx, 10 * size.cy, 10 * size.cx, -10 * size.cy};
}

void CDocMini::GetZoneUtile(RECT* out) const {
    if (out == nullptr)
        return;
    const RECT& z = m_rcZoneUtile;
    *out = (z.left == 0 && z.top == 0 && z.right == 0 && z.bottom == 0) ? GetRectFormat() : z;
}

RECT CDocMini::GetRectQuart(int page) const {
    const RECT f = GetRectFormat();
    switch (page) {
    case 1: return RECT{f.left, 0, 0, f.bottom};
    case 2: return RECT{0, 0, f.right, f.bottom};
    case 3: return RECT{f.left, f.top, 0, 0};
    case 4: return RECT{0, f.top, f.right, 0};
    default: return RECT{0, 0, 0, 0};
    }
}

RECT CDocMini::GetRectPageDe(int page) const {
    RECT r;
    GetZoneUtile(&r);
    const RECT f = GetRectFormat();
    const LONG dx = (page == 1 || page == 3) ? f.left : 0;
    const LONG dy = page < 3 ? f.bottom : 0;
    OffsetRect(&r, dx, dy);
    return r;
}

void CDocMini::SetPage(int page) { m_rcPage = GetRectPageDe(page); }

BOOL CDocMini::SetCalques(DWORD mask, CPointArray* area) {
    if (m_hSketch == 0)
        return TRUE;
    EG_ChangeLevelCalc(m_hSketch, 0x80000000u);
    EG_SetLevel(m_hSketch, nullptr, mask | 0x80000001u);
    CDWordArray selected;
    if (GetSelectedIds(selected) > 0)
        SelectionnerIds(selected, TRUE);
    if (area != nullptr) {
        area->Add(m_rcPage.left, m_rcPage.top);
        area->Add(m_rcPage.right, m_rcPage.bottom);
    }
    return TRUE;
}

BOOL CDocMini::EstPageVide(int page) {
    if (page < 1 || page > 4 || m_hSketch == 0)
        return TRUE;
    const RECT q = GetRectQuart(page);
    for (DWORD id = EG_GetNextObject(m_hSketch, ~docmini::kCalquePlan, 0); id != 0;
         id = EG_GetNextObject(m_hSketch, ~docmini::kCalquePlan, id)) {
        RECT r{0, 0, 0, 0};
        if (!EG_GetRectObject(m_hSketch, id, FALSE, &r))
            continue;
        const LONG left = std::min(r.left, r.right), right = std::max(r.left, r.right);
        const LONG bottom = std::min(r.bottom, r.top), top = std::max(r.bottom, r.top);
        if (left > q.left && bottom > q.bottom && right < q.right && top < q.top)
            return FALSE;
    }
    return TRUE;
}

int CDocMini::GetNombrePagesNonVide() {
    for (int page = 4; page >= 1; --page)
        if (!EstPageVide(page))
            return page;
    return 1;
}

// ---- Background plan -------------------------------------------------------------------

BOOL CDocMini::SetFondPlan(DWORD plan) {
    CString path;
    if (!framework::Configuration().GetPath(kPathPlans, path))
        return FALSE;
    WORD library = BG_BibFicRst(path, 0, nullptr);
    if (library == 0)
        return FALSE;
    // The plan number is the plan symbol's identifier in the library.
    WORD graphic = 0;
    if (plan == 0 || BG_SymGetDef(library, plan, nullptr, nullptr, &graphic, nullptr, nullptr, nullptr) != 0 ||
        graphic == 0) {
        BG_BibDelete(&library);
        return FALSE;
    }
    const DWORD symbol = plan;
    WORD compact = 0;
    if (WORD scratch = EG_InitSketch(); scratch != 0) {
        POINT origin{0, 0};
        if (EG_VCompactAppendSketch(scratch, graphic, &origin, 1.0, 1.0, 0, FALSE, nullptr))
            compact = EG_CreateCompactModel(scratch, 0);
        EG_FreeSketch(scratch);
    }
    if (compact == 0) {
        BG_BibDelete(&library);
        return FALSE;
    }
    if (m_pAttributs != nullptr) {
        for (int i = 0; i < m_pAttributs->GetSize(); ++i)
            delete m_pAttributs->GetAt(i);
        m_pAttributs->RemoveAll();
    }
    // Bounded: a damaged library's chain of positions must not loop for ever.
    int positions = 0;
    for (DWORD placement = BG_AttPosGetNxt(library, symbol, 0, 0); placement != 0 && positions++ < kMaxPositions;
         placement = BG_AttPosGetNxt(library, symbol, 0, placement)) {
        char name[9] = {};
        char label[80] = {};
        POINT point{0, 0};
        BYTE bits = 0;
        DWORD style = 0;
        BYTE rotation = 0;
        if (BG_AttPosGetDef(library, placement, name, label, &point, &bits, &style, &rotation, nullptr) != 0)
            continue;
        if ((bits & kTitleBlockFlags) == kTitleBlockFlags && m_pAttributs != nullptr) {
            auto* record = new (std::nothrow) CAttributFondPlan(name, label);
            if (record != nullptr) {
                record->SetPosition(point.x, point.y, style, rotation);
                m_pAttributs->Add(record);
            }
        }
        LONG value = 0;
        if (std::strcmp(name, "UTOP") == 0 && DefaultAsNumber(library, symbol, name, &value))
            m_rcZoneUtile.top = value;
        else if (std::strcmp(name, "UBOTTOM") == 0 && DefaultAsNumber(library, symbol, name, &value))
            m_rcZoneUtile.bottom = value;
        else if (std::strcmp(name, "ULEFT") == 0 && DefaultAsNumber(library, symbol, name, &value))
            m_rcZoneUtile.left = value;
        else if (std::strcmp(name, "URIGHT") == 0 && DefaultAsNumber(library, symbol, name, &value))
            m_rcZoneUtile.right = value;
    }
    BG_BibDelete(&library);

    const WORD segment = m_wSegment;
    BOOL placed = FALSE;
    for (WORD s : {WORD(0), WORD(4)}) {
        SetSegment(s);
        EffacerFondPlan();
        placed = PlacerFondPlan(compact);
    }
    SetSegment(segment);
    EG_FreeSketch(compact);

    CString captions[7];
    if (framework::Configuration().GetLibellesCartouche(captions))
        SetValeursCartouche(captions);
    return placed;
}

BOOL CDocMini::EffacerFondPlan() {
    if (m_hSketch == 0)
        return FALSE;
    // Collected first: destroying while walking would lose the walk's place.
    CDWordArray ids;
    for (DWORD id = EG_GetNextObject(m_hSketch, docmini::kCalquePlan, 0); id != 0;
         id = EG_GetNextObject(m_hSketch, docmini::kCalquePlan, id))
        ids.Add(id);
    for (int i = 0; i < ids.GetSize(); ++i)
        EG_DestroyObject(m_hSketch, ids[i]);
    return TRUE;
}

BOOL CDocMini::PlacerFondPlan(WORD plan) {
    if (plan == 0 || m_hSketch == 0)
        return FALSE;
    for (int page = 1; page <= 4; ++page) {
        const RECT q = GetRectQuart(page);
        const LONG x = q.left;
        const LONG y = q.bottom;
        const DWORD symbol = AddCompactAsOneSymbol(plan, x, y, 0, TRUE);
        PlacerAttributsPage(symbol, x, y, page, m_pAttributs);
    }
    return TRUE;
}

BOOL CDocMini::PlacerAttributsPage(DWORD symbol, LONG x, LONG y, int page, CObArray* attributes) {
    if (attributes == nullptr || m_hSketch == 0)
        return FALSE;
    ActiveLayerScope layer(m_hSketch, docmini::kCalquePlan);
    for (int i = 0; i < attributes->GetSize(); ++i) {
        auto* attribute = dynamic_cast<CAttributFondPlan*>(attributes->GetAt(i));
        if (attribute == nullptr)
            continue;
        if (attribute->m_strNom == "NBPGT")
            attribute->SetValeur("4");
        else if (attribute->m_strNom == "NUMFOL")
            attribute->m_bNumerote = TRUE;
        attribute->AjouterInstance(m_hSketch, page, symbol, x, y, m_wSegment);
    }
    return TRUE;
}

// ---- Title-block values -----------------------------------------------------------------

CAttributFondPlan* CDocMini::TrouverAttribut(LPCSTR name) const {
    if (m_pAttributs == nullptr)
        return nullptr;
    for (int i = 0; i < m_pAttributs->GetSize(); ++i) {
        auto* attribute = dynamic_cast<CAttributFondPlan*>(m_pAttributs->GetAt(i));
        if (attribute != nullptr && attribute->m_strNom == name)
            return attribute;
    }
    return nullptr;
}

void CDocMini::MajAttributs(const char* const* names, int count, CPointArray* area) {
    for (int i = 0; i < count; ++i) {
        CAttributFondPlan* attribute = TrouverAttribut(names[i]);
        if (attribute == nullptr)
            continue;
        if (m_hSketch != 0) {
            ActiveLayerScope layer(m_hSketch, docmini::kCalquePlan);
            attribute->MajInstances(m_hSketch, 0, area);
        }
        if (m_hAutreDessin != 0) {
            ActiveLayerScope layer(m_hAutreDessin, docmini::kCalquePlan);
            attribute->MajInstances(m_hAutreDessin, 4, nullptr);
        }
    }
}

BOOL CDocMini::SetInfoGen(CInfoGenListe* information, CPointArray* area) {
    if (information == nullptr)
        return TRUE;
    static const char* const groups[] = {"GRPINF_AFFAIRE", "GRPINF_SOCIETE", "GRPINF_CLIENT", "GRPINF_AUTRES"};
    static const char* const codes[] = {"NUMERO_AFFAIRE", "NOM_AFFAIRE", "CHANTIER_AFFAIRE", "NOM_CLIENT"};
    static const char* const names[] = {"NPROJ", "LIBAFF", "LIBCHA", "NOMCLI"};
    for (const char* group : groups) {
        CObArray elements;
        information->GetElemsGroupe(group, elements);
        for (int i = 0; i < elements.GetSize(); ++i) {
            auto* element = dynamic_cast<CInfoGenElem*>(elements[i]);
            if (element == nullptr)
                continue;
            for (int c = 0; c < 4; ++c)
                if (element->GetCode() == codes[c])
                    if (CAttributFondPlan* attribute = TrouverAttribut(names[c]))
                        attribute->SetValeur(element->GetValeur());
        }
    }
    MajAttributs(names, 4, area);
    return TRUE;
}

BOOL CDocMini::SetInfoFondPlan(LPCSTR libfol, LPCSTR radica, CPointArray* area) {
    static const char* const names[] = {"LIBFOL", "RADICA"};
    if (CAttributFondPlan* attribute = TrouverAttribut("LIBFOL"))
        attribute->SetValeur(libfol);
    if (CAttributFondPlan* attribute = TrouverAttribut("RADICA"))
        attribute->SetValeur(radica);
    MajAttributs(names, 2, area);
    return TRUE;
}

BOOL CDocMini::SetValeursCartouche(const CString* texts) {
    if (texts == nullptr)
        return TRUE;
    for (int i = 0; i < 7; ++i)
        if (CAttributFondPlan* attribute = TrouverAttribut(kCaptionNames[i]))
            attribute->SetValeur(texts[i]);
    // The active layer is set on the drawing of segment 0.
    const WORD segment = m_wSegment;
    SetSegment(0);
    MajAttributs(kCaptionNames, 7, nullptr);
    SetSegment(segment);
    return TRUE;
}

BOOL CDocMini::SetNumeroFolio(int number) {
    static const char* const names[] = {"NUMFOL", "NBPGT"};
    CAttributFondPlan* folio = TrouverAttribut("NUMFOL");
    CAttributFondPlan* pages = TrouverAttribut("NBPGT");
    CString text;
    text.Format("%d", number);
    LONG folioNumbered = 0, pagesNumbered = 0;
    if (folio != nullptr) {
        folio->SetValeur(text);
        folioNumbered = folio->m_bNumerote;
        folio->m_bNumerote = FALSE;
    }
    if (pages != nullptr) {
        pages->SetValeur("");
        pagesNumbered = pages->m_bNumerote;
        pages->m_bNumerote = FALSE;
    }
    MajAttributs(names, 2, nullptr);
    if (folio != nullptr)
        folio->m_bNumerote = folioNumbered;
    if (pages != nullptr)
        pages->m_bNumerote = pagesNumbered;
    return TRUE;
}

BOOL CDocMini::SetNbPagesMax(int count) {
    CAttributFondPlan* pages = TrouverAttribut("NBPGT");
    if (pages == nullptr || m_hSketch == 0)
        return TRUE;
    CString text;
    text.Format("%d", count);
    pages->SetValeur(text);
    ActiveLayerScope layer(m_hSketch, docmini::kCalquePlan);
    pages->MajInstances(m_hSketch, 0xFFFF, nullptr);
    return TRUE;
}

BOOL CDocMini::ApresChangementZoneUtile(RECT previous) {
    if (m_hSketch == 0)
        return TRUE;
    RECT z;
    GetZoneUtile(&z);
    CDWordArray ids;
    for (DWORD id = EG_GetNextObject(m_hSketch, ~docmini::kCalquePlan, 0); id != 0;
         id = EG_GetNextObject(m_hSketch, ~docmini::kCalquePlan, id))
        ids.Add(id);
    for (int i = 0; i < ids.GetSize(); ++i) {
        RECT r{0, 0, 0, 0};
        if (!EG_GetRectObject(m_hSketch, ids[i], FALSE, &r))
            continue;
        LONG dx = z.left - previous.left;
        if (std::max(r.left, r.right) < 0)
            dx -= z.right - previous.right;
        LONG dy = z.bottom - previous.bottom;
        if (std::max(r.top, r.bottom) < 0)
            dy -= z.top - previous.top;
        if (dx != 0 || dy != 0)
            EG_TransformObject(m_hSketch, nullptr, ids[i], 1.0, 1.0, 0, dx, dy, FALSE);
    }
    return TRUE;
}

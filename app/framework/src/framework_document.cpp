// The framework document's members: the roots of the network and the store, the
// title-block information, properties, the sheet format with its pages and the numbering
// of catalogue choices. The project file itself is in project_file.cpp.
#include <cstdlib>
#include <vector>

#include <infoform/info_gen.h>

#include "framework/dezorodo_app.h"
#include "framework/framework_document.h"
#include "framework/sheet_formats.h"

IMPLEMENT_SERIAL(CDezorodoDoc, CBaoDocumentMoniteur, 0xFFFF)

namespace {

// Gives the choice of `object` its number, or raises the highest number to it.
void numberOne(CBasicData* object, DWORD& last) {
    CChoixCatalogue* choice = object->GetChoix(FALSE);
    if (!choice) return;
    if (choice->m_dwNumero == 0)
        choice->m_dwNumero = ++last;
    else if (choice->m_dwNumero > last)
        last = choice->m_dwNumero;
}

// Numbers `object` and then its children with their siblings, depth first, without
// recursion (a long chain of siblings must not use the stack).
void numberSubtree(CBasicData* object, DWORD& last) {
    std::vector<CBasicData*> pending{object};
    while (!pending.empty()) {
        CBasicData* node = pending.back();
        pending.pop_back();
        numberOne(node, last);
        if (node != object && node->m_pSuivant) pending.push_back(node->m_pSuivant);
        if (node->m_pEnfant) pending.push_back(node->m_pEnfant);
    }
}

}  // namespace

CDezorodoDoc::CDezorodoDoc() {
    // The three background-plan values go together: one missing gives all three defaults.
    CWinApp* app = AfxGetApp();
    if (!app) return;
    const char* missing = "\x01";
    CString id = app->GetProfileString("FondPlan", "ID", "");
    CString format = app->GetProfileString("FondPlan", "Format", missing);
    CString orientation = app->GetProfileString("FondPlan", "Orientation", missing);
    if (id.IsEmpty() || format == missing || orientation == missing) return;
    m_nFormat = WORD(std::atoi(format));
    m_bPaysage = std::atoi(orientation) != 0 ? 1 : 0;
    m_nFondPlan = DWORD(std::strtoul(id, nullptr, 10));
}

CDezorodoDoc::~CDezorodoDoc() { deleteProjectData(); }

void CDezorodoDoc::deleteProjectData() {
    if (m_pRacineMagasin) {
        m_pRacineMagasin->SupprimerEnfants(0);
        delete m_pRacineMagasin;
        m_pRacineMagasin = nullptr;
    }
    delete m_pDocData;
    m_pDocData = nullptr;
    delete m_pInfoGen;
    m_pInfoGen = nullptr;
    Registre().Vider();
}

CDezorodoDoc* CDezorodoDoc::GetActiveDoc() {
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
    CView* view = child ? child->GetActiveView() : nullptr;
    return view ? dynamic_cast<CDezorodoDoc*>(view->GetDocument()) : nullptr;
}

void CDezorodoDoc::NumeroterDonnees(CBasicData* object, BOOL followNext, BOOL followPrevious) {
    if (!object) return;
    if (followPrevious) {
        std::vector<CBasicData*> previous;
        for (CBasicData* p = object->m_pPrecedent; p; p = p->m_pPrecedent) previous.push_back(p);
        for (auto it = previous.rbegin(); it != previous.rend(); ++it) numberSubtree(*it, m_nDernierNumero);
    }
    numberSubtree(object, m_nDernierNumero);
    if (followNext)
        for (CBasicData* s = object->m_pSuivant; s; s = s->m_pSuivant) numberSubtree(s, m_nDernierNumero);
}

CDocData* CDezorodoDoc::GetDocData(LPARAM x) {
    if (!m_pDocData) {
        auto* root = new CBasicData;
        root->Evenement(-1, 1);
        CreerRacine(x, root, FALSE);
        m_pDocData = CreerDocData(root);
    }
    return m_pDocData;
}

CBasicData* CDezorodoDoc::ChercherDansMagasin(LPARAM value) {
    CBasicData* best = nullptr;
    int bestScore = 0;
    for (CBasicData* o = m_pRacineMagasin ? m_pRacineMagasin->m_pEnfant : nullptr; o; o = o->m_pSuivant) {
        if (!(o->GetFlags() & kDonneeDansMagasin)) continue;
        int score = o->GetScore(value);
        if (score > bestScore) {
            bestScore = score;
            best = o;
        }
    }
    return best;
}

void CDezorodoDoc::CreerRacine(LPARAM, CBasicData*, BOOL) {}

CDocData* CDezorodoDoc::CreerDocData(CBasicData* root) { return new CDocData(root); }

CBasicData* CDezorodoDoc::GetRacineDonnees(LPARAM x) {
    CDocData* data = GetDocData(x);
    return data ? data->m_pRacine : nullptr;
}

CBasicData* CDezorodoDoc::GetRacineMagasin(LPARAM x) {
    if (!m_pRacineMagasin && x != -1) {
        m_pRacineMagasin = new CBasicData;
        CreerRacine(x, m_pRacineMagasin, TRUE);
    }
    return m_pRacineMagasin;
}

CInfoGenListe* CDezorodoDoc::GetInfoGen(BOOL create) {
    if (!m_pInfoGen && create)
        if (auto* app = dynamic_cast<CDezorodoApp*>(AfxGetApp())) m_pInfoGen = app->CreerInfoGenerales(FALSE);
    return m_pInfoGen;
}

void CDezorodoDoc::SetInfoGen(CInfoGenListe* list) {
    if (list == m_pInfoGen) return;
    delete m_pInfoGen;
    m_pInfoGen = list;
}

BOOL CDezorodoDoc::GetPropriete(LPCTSTR name, CString& value) const {
    value.Empty();
    return name ? m_mapProprietes.Lookup(name, value) : FALSE;
}

BOOL CDezorodoDoc::SetPropriete(LPCTSTR name, LPCTSTR value) {
    if (!name) return FALSE;
    m_mapProprietes.SetAt(name, value ? value : "");
    return TRUE;
}

void CDezorodoDoc::SetFormat(int format, BOOL landscape, RECT* rect) {
    m_nFormat = WORD(format);
    m_bPaysage = landscape ? 1 : 0;
    if (rect) GetRectFormat(nullptr, nullptr, rect);
}

BOOL CDezorodoDoc::GetRectFormat(int* format, BOOL* landscape, RECT* rect) const {
    if (format) *format = m_nFormat;
    if (landscape) *landscape = m_bPaysage;
    CSize size = GetTailleFormat(m_nFormat, m_bPaysage);
    if (size.cx < 1 || size.cy < 1) {
        if (rect) SetRectEmpty(rect);
        return FALSE;
    }
    if (rect) *rect = CRect(-10 * size.cx, 10 * size.cy, 10 * size.cx, -10 * size.cy);
    return TRUE;
}

BOOL CDezorodoDoc::GetRectPage(int page, RECT* rect) const {
    RECT f;
    if (page < 1 || page > 4 || !GetRectFormat(nullptr, nullptr, &f)) return FALSE;
    if (!rect) return TRUE;
    switch (page) {
    case 1: *rect = CRect(f.left, 0, 0, f.bottom); break;
    case 2: *rect = CRect(0, 0, f.right, f.bottom); break;
    case 3: *rect = CRect(f.left, f.top, 0, 0); break;
    default: *rect = CRect(0, f.top, f.right, 0); break;
    }
    return TRUE;
}

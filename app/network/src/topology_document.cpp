// The topology sheet's life and links: placing an element's symbol, the cables' colours,
// deleting symbols with or without telling the views, the links rebuilt after loading, the
// work rectangle, the elements of the selection, the notices to the document frame and the
// sheet's tail in the file.
#include "network/topology_document.h"

#include "network/asi_data.h"
#include "network/asi_document.h"
#include "network/network_host.h"
#include "topology_support.h"

#include "framework/frame_messages.h"
#include "framework/monitor_document.h"
#include "framework/split_frame.h"

#include <bpres_network_ids.h>
#include <sheetset/sheetset.h>
#include <sketch/sketch.h>
#include <symlib/symlib.h>
#include <toolbelt/geometry.h>

#include <afxwin.h>

#include <cstring>

using namespace topology_support;

CString CAsiDocFolio::s_strBibliotheque;
CString CAsiDocFolio::s_strSymbole;
CString CAsiDocFolio::s_strTypfam;
CAsiData* CAsiDocFolio::s_pDataAPlacer = nullptr;
CPtrArray CAsiDocFolio::s_tabDatasASupprimer;

namespace {

constexpr WORD kCodeCableJaune = 0xE003;
constexpr WORD kCodeCableNoir = 0xE004;
constexpr WORD kCodeSymboleAsi = 0xF802;
constexpr WORD kCodeSegment = 0xF809;
constexpr BYTE kCouleurCableJaune = 125;
// The sheet library's default pen, also the colour of segments drawn before any cable tool.
constexpr BYTE kCouleurCableNoir = 10;
constexpr WORD kModeSymbole = 3;
constexpr int kLongueurTypfam = 39;
constexpr BYTE kLongueurTypeTypfam = 40;
constexpr DWORD kPlace = 0x2000;

// Sets the placed bit on the element and every element below it.
void MarquerPlace(CBasicData* element, int depth) {
    if (element == nullptr || depth > kMaxDepth)
        return;
    element->SetEtat(kPlace, TRUE);
    int count = 0;
    for (CBasicData* child = element->m_pEnfant; child != nullptr && count < kMaxWalk; child = child->m_pSuivant, ++count)
        MarquerPlace(child, depth + 1);
}

} // namespace

CAsiDocFolio::CAsiDocFolio() : m_cCouleurSegment(kCouleurCableNoir) { SetDrawCallbacks(kRoutageSegments); }

CAsiDocFolio::~CAsiDocFolio() {
    RendreSelection();
    m_mapCouleurSegments.RemoveAll();
    m_mapSymboleData.RemoveAll();
}

// The title is the resources' text, also when they give none: the sheet layer's own title
// never names a project. An empty title leaves the project its document's numbered name.
BOOL CAsiDocFolio::New(RECT* work, char* title) {
    const BOOL done = CDocFolio::New(work, title);
    TaillesTextes();
    if (title != nullptr) {
        char text[128] = {};
        if (::LoadString(AfxGetResourceHandle(), IDS_TITRE_TOPOLOGIE, text, sizeof text) <= 0)
            text[0] = '\0';
        std::strcpy(title, text);
    }
    return done;
}

// The sheet is part of its project's file: a change of the drawing is a change of the
// project, which closing then offers to save. The project is the document that holds the
// sheet as its handle; a sheet no document holds (being made, or a test's) only keeps its
// own flag.
BOOL CAsiDocFolio::SetModified(BOOL modified) {
    const BOOL done = CDocFolio::SetModified(modified);
    if (modified)
        if (CBaoDocumentMoniteur* project = DocumentOfHandle(reinterpret_cast<MonitorCell>(this)))
            project->SetModifiedFlag(TRUE);
    return done;
}

// The engine's default sizes (16 to 88 units) suit a drawing in tenths of a millimetre; on
// this sheet they drew its symbols' texts as dots. Sheets read from a file take them too.
void CAsiDocFolio::TaillesTextes() {
    static constexpr BYTE kTailles[8] = {40, 44, 50, 60, 70, 80, 100, 120};
    SetCharSizes(kTailles);
}

void CAsiDocFolio::SetSymboleAPlacer(LPCTSTR folder, LPCTSTR file, LPCTSTR symbol, LPCTSTR text) {
    CString path = folder != nullptr ? folder : "";
    const int length = path.GetLength();
    if (length == 0 || (path[length - 1] != '\\' && path[length - 1] != '/'))
        path += '\\';
    path += file != nullptr ? file : "";
    s_strBibliotheque = path;
    s_strSymbole = symbol != nullptr ? symbol : "";
    s_strTypfam = text != nullptr ? text : "";
}

void CAsiDocFolio::SetDataAPlacer(CAsiData* element) { s_pDataAPlacer = element; }

void CAsiDocFolio::SetDatasASupprimer(const CPtrArray& elements) { s_tabDatasASupprimer.Copy(elements); }

CAsiData* CAsiDocFolio::GetDataSymbole(DWORD uid) const {
    CAsiData* element = nullptr;
    return m_mapSymboleData.Lookup(uid, element) ? element : nullptr;
}

BOOL CAsiDocFolio::CreateStandardObject(WORD code, WORD* mode, const char* libraryFile) {
    if (mode == nullptr)
        return FALSE;
    *mode = 0;
    m_wStandardState = 0;
    switch (code) {
    case kCodeCableJaune:
    case kCodeCableNoir:
        m_cCouleurSegment = code == kCodeCableJaune ? kCouleurCableJaune : kCouleurCableNoir;
        return CDocFolio::CreateStandardObject(kCodeSegment, mode, libraryFile);
    case kCodeSymboleAsi:
        break;
    default:
        return CDocFolio::CreateStandardObject(code, mode, libraryFile);
    }
    // Nothing is linked unless an element waits and its symbol is made.
    if (s_pDataAPlacer == nullptr)
        return FALSE;
    WORD library = BG_BibFicRst(s_strBibliotheque, 0, nullptr);
    if (library == 0)
        return FALSE;
    const POINT origin{0, 0};
    DWORD symbol = 0;
    if (BG_SymLocate(library, s_strSymbole, nullptr, nullptr, nullptr) != DWORD(-1))
        symbol = FL_EdtCreSym(m_wFolio, library, s_strSymbole, 0, &origin);
    if (symbol == 0) {
        BG_BibDelete(&library);
        return FALSE;
    }
    const DWORD uid = FL_FolGetUID(m_wFolio, symbol);
    m_mapSymboleData[uid] = s_pDataAPlacer;
    s_pDataAPlacer->m_nPositionTopo = LONG(uid);

    const CString typfam = s_strTypfam.Left(kLongueurTypfam);
    char name[16] = {};
    DWORD attribute = 0;
    for (int n = 0; n < kMaxWalk && (attribute = FL_FolAttNxt(m_wFolio, symbol, attribute, name)) != 0; ++n) {
        if (std::strcmp(name, kTypfam) != 0)
            continue;
        BG_AttTypSetStr(FL_FolGetSymlib(m_wFolio), kTypfam, kLongueurTypeTypfam);
        FL_FolAttSetStr(m_wFolio, nullptr, attribute, typfam, nullptr);
    }
    BG_BibDelete(&library);
    *mode = kModeSymbole;

    RECT list{};
    FL_LstGetRct(m_wFolio, 2, &list);
    const RECT clip{m_rectWork.left - list.left, m_rectWork.top - list.top, m_rectWork.right - list.right,
                    m_rectWork.bottom - list.bottom};
    SetDocClipRect(&clip);
    return TRUE;
}

BOOL CAsiDocFolio::PushStandard(LONG x, LONG y, WORD* mode, CPointArray* area, LONG* result) {
    const bool symbol = mode != nullptr && *mode == kModeSymbole;
    LONG underWay = 0;
    const BOOL done = CDocFolio::PushStandard(x, y, mode, area, &underWay);
    if (result != nullptr)
        *result = underWay;
    if (symbol && underWay != 0) {
        if (!done)
            s_pDataAPlacer = nullptr;
        else if (s_pDataAPlacer != nullptr)
            s_pDataAPlacer->SetEtat(kPlace, TRUE);
    }
    return done;
}

void CAsiDocFolio::DrawSegment(HDC hdc, DWORD, DWORD options, DWORD, DWORD entity, DWORD uid, DWORD) {
    BYTE colour = 0;
    if (!m_mapCouleurSegments.Lookup(uid, colour)) {
        colour = m_cCouleurSegment;
        m_mapCouleurSegments[uid] = colour;
    }
    FL_GraDefDrawSeg(hdc, m_wFolio, options, entity, &colour, nullptr);
}

void CAsiDocFolio::Delier(DWORD uid, CAsiData* element, BOOL silent) {
    if (element != nullptr && !silent) {
        element->SetEtat(kPlace, FALSE);
        NotifierFrame(40, element);
    }
    m_mapSymboleData.RemoveKey(uid);
    if (element != nullptr)
        element->m_nPositionTopo = -1;
}

BOOL CAsiDocFolio::DeleteSelection(CPointArray* area) {
    int count = 0;
    if (FL_LstSelGetDef(m_wFolio, &count, nullptr) == 0) {
        DWORD entity = 0;
        for (int n = 0; n < count && (entity = FL_LstSelGetNxt(m_wFolio, entity)) != 0; ++n) {
            const DWORD kind = FL_FolDWIDtype(entity);
            const DWORD uid = FL_FolGetUID(m_wFolio, entity);
            if (kind == kSegment)
                m_mapCouleurSegments.RemoveKey(uid);
            else if (kind == kSymbol && GetDataSymbole(uid) != nullptr)
                Delier(uid, GetDataSymbole(uid), FALSE);
        }
    }
    return CDocFolio::DeleteSelection(area);
}

// The symbol is deleted alone: whatever else the user had selected (on the sheet or in the
// free drawing) is let go first, not deleted with it.
BOOL CAsiDocFolio::SupprimerSymboleSeul(DWORD uid, BOOL withLinks) {
    DWORD object = 0, entity = 0;
    if (FL_FolLocateUID(m_wFolio, uid, &object, &entity) != 0 || entity == 0)
        return FALSE;
    EmptySelection(nullptr);
    FL_LstSelPutObj(m_wFolio, entity, nullptr);
    if (withLinks)
        DeleteSelection(nullptr);
    else
        CDocFolio::DeleteSelection(nullptr);
    return TRUE;
}

void CAsiDocFolio::SupprimerSymboleTopo(CAsiData* element) {
    if (element == nullptr)
        return;
    POSITION pos = m_mapSymboleData.GetStartPosition();
    while (pos != nullptr) {
        DWORD uid = 0;
        CAsiData* tied = nullptr;
        m_mapSymboleData.GetNextAssoc(pos, uid, tied);
        if (tied != element)
            continue;
        SupprimerSymboleSeul(uid, FALSE);
        Delier(uid, element, TRUE);
        return;
    }
}

void CAsiDocFolio::SupprimerSymbolesTopo() {
    CPtrArray elements;
    elements.Copy(s_tabDatasASupprimer);
    for (INT_PTR i = 0; i < elements.GetSize(); ++i)
        SupprimerSymboleTopo(static_cast<CAsiData*>(elements[i]));
}

void CAsiDocFolio::EffacerTopologie() {
    const bool store = ActiveChildFrame() != nullptr;
    if (store)
        network::Host().SetTopoActive(TRUE);
    // The links are taken first: the notices reach the views, which may change the map.
    CDWordArray uids;
    POSITION pos = m_mapSymboleData.GetStartPosition();
    while (pos != nullptr) {
        DWORD uid = 0;
        CAsiData* element = nullptr;
        m_mapSymboleData.GetNextAssoc(pos, uid, element);
        uids.Add(uid);
    }
    for (INT_PTR i = 0; i < uids.GetSize(); ++i) {
        CAsiData* element = GetDataSymbole(uids[i]);
        if (element == nullptr)
            continue;
        SupprimerSymboleSeul(uids[i], TRUE);
        m_mapSymboleData.RemoveKey(uids[i]);
        element->m_nPositionTopo = -1;
    }
    if (store)
        network::Host().SetTopoActive(FALSE);

    EmptySelection(nullptr);
    DWORD symbol = 0;
    for (int n = 0; n < kMaxWalk && (symbol = FL_FolRecNxt(m_wFolio, kSymbol, symbol)) != 0; ++n) {
        EntityHeader header{};
        if (ReadEntityHeader(m_wFolio, symbol, &header) && !(header.flags & kHorsSelection))
            FL_LstSelPutObj(m_wFolio, symbol, nullptr);
    }
    FL_LstSelDelete(m_wFolio, 0, nullptr);
    SetModified(TRUE);
}

void CAsiDocFolio::InitData() { InitData(dynamic_cast<CAsiDoc*>(CDezorodoDoc::GetActiveDoc())); }

// Every element of the hardware tree, however deep: a slave below its connector keeps its
// symbol as well as one hanging from the root.
void CAsiDocFolio::InitData(CAsiDoc* document) {
    CAsiDocMat* hardware = document != nullptr ? document->GetDocMat() : nullptr;
    if (hardware == nullptr)
        return;
    CObArray elements;
    hardware->GetTousElements(elements);
    for (INT_PTR i = 0; i < elements.GetSize(); ++i) {
        auto* element = dynamic_cast<CAsiData*>(elements[i]);
        if (element != nullptr && element->m_nPositionTopo != -1)
            m_mapSymboleData[DWORD(element->m_nPositionTopo)] = element;
    }
}

BOOL CAsiDocFolio::IsDataPlacee(const CAsiData* element) const {
    if (element == nullptr)
        return TRUE;
    POSITION pos = m_mapSymboleData.GetStartPosition();
    while (pos != nullptr) {
        DWORD uid = 0;
        CAsiData* tied = nullptr;
        m_mapSymboleData.GetNextAssoc(pos, uid, tied);
        if (tied == element)
            return TRUE;
    }
    return FALSE;
}

BOOL CAsiDocFolio::SetRectWorkAsi(const RECT* rect) {
    if (rect == nullptr || rect->right <= rect->left || rect->top <= rect->bottom)
        return FALSE;
    RECT extent{};
    EG_RetrieveRectEncombre(m_hSketch, &extent);
    const bool empty = extent.left == extent.right && extent.top == extent.bottom;
    if (!empty && !QO_RcRctCntRct(rect, &extent))
        return FALSE;
    return SetRectWork(rect);
}

BOOL CAsiDocFolio::MajRefSelection() {
    if (auto* document = dynamic_cast<CAsiDoc*>(CDezorodoDoc::GetActiveDoc()))
        document->GetDocMat();
    CObArray elements;
    int count = 0;
    if (FL_LstSelGetDef(m_wFolio, &count, nullptr) == 0) {
        DWORD entity = 0;
        for (int n = 0; n < count && (entity = FL_LstSelGetNxt(m_wFolio, entity)) != 0; ++n) {
            if (FL_FolDWIDtype(entity) != kSymbol)
                continue;
            if (CAsiData* element = GetDataSymbole(FL_FolGetUID(m_wFolio, entity))) {
                element->SetEtat(kPlace, TRUE);
                elements.Add(element);
            }
        }
    }
    auto* frame = dynamic_cast<CSplitFrame*>(ActiveChildFrame());
    if (elements.GetSize() > 0 && frame != nullptr) {
        m_tabSelection.Copy(elements);
        frame->GetSelection()->SetOwner(nullptr, 0);
        frame->GetSelection()->SetObjet(&m_tabSelection);
        frame->MajListeInfo(&m_tabSelection);
    }
    return TRUE;
}

// The array dies with the sheet, and a frame's commands read every object of their
// selection: each document frame of the main window lets it go.
void CAsiDocFolio::RendreSelection() {
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (main == nullptr || main->m_hWndMDIClient == nullptr)
        return;
    int count = 0;
    for (HWND window = ::GetWindow(main->m_hWndMDIClient, GW_CHILD); window != nullptr && count < kMaxWalk;
         window = ::GetWindow(window, GW_HWNDNEXT), ++count) {
        auto* frame = dynamic_cast<CSplitFrame*>(CWnd::FromHandlePermanent(window));
        if (frame == nullptr)
            continue;
        CObArray& objects = frame->GetSelection()->m_aObjets;
        for (INT_PTR i = objects.GetSize() - 1; i >= 0; --i)
            if (objects[i] == &m_tabSelection)
                objects.RemoveAt(i);
    }
}

BOOL CAsiDocFolio::NotifierFrame(WPARAM code, CAsiData* element) {
    CMDIChildWnd* frame = ActiveChildFrame();
    if (frame == nullptr)
        return FALSE;
    const bool placing = element == nullptr;
    if (placing)
        element = s_pDataAPlacer;
    if (element == nullptr)
        return TRUE;
    frame->SendMessage(framework::msgDataMiseAJour, code, reinterpret_cast<LPARAM>(element));
    if (placing && code == 41) {
        element->Detacher();
        MarquerPlace(element, 0);
    }
    return TRUE;
}

CMDIChildWnd* topology_support::ActiveChildFrame() {
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    return main != nullptr ? main->MDIGetActive() : nullptr;
}


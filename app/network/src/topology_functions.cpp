// The names by which the grammars and the AS-i frames reach the topology sheet, the
// topology view's focus and selection questions, and the sheet's export as an enhanced
// metafile. A name this table does not know is answered by the sheet names.
#include "network/topology_functions.h"

#include "network/topology_document.h"
#include "topology_support.h"

#include "drawdocs/doc_names.h"
#include "drawdocs/folio_names.h"
#include "framework/split_frame.h"

#include <sheetset/sheetset.h>
#include <sketch/sketch.h>

#include <cstring>
#include <iterator>
#include <new>

using namespace topology_support;

namespace {

constexpr char kClasseVueTopo[] = "CAsiTopoView";

template <typename T> T* As(MonitorCell cell) { return reinterpret_cast<T*>(cell); }

CAsiDocFolio* Courant() { return dynamic_cast<CAsiDocFolio*>(GetActiveDocument()); }

// Failure (0) without a current topology sheet, else the operation's answer.
template <typename Call> ActionStatus* Avec(Call call) {
    CAsiDocFolio* document = Courant();
    if (document == nullptr)
        return ActionEchouee();
    return ActionResultat(call(*document) ? TRUE : FALSE);
}

UINT MessageSelectionAsi() {
    static const UINT message = ::RegisterWindowMessage("#AsiSelectChange");
    return message;
}

// The topology view of the active document frame (its first working sub-view), or null.
CView* PremiereSousVue() {
    auto* frame = dynamic_cast<CSplitFrame*>(ActiveChildFrame());
    return frame != nullptr ? frame->GetWorkingSubView(TRUE) : nullptr;
}

// The grammar takes the new sheet where the action succeeded: the answer says whether one
// was made, whatever the action before it answered.
ActionStatus* AsiFolCreate(MonitorCell) {
    auto* sheet = new (std::nothrow) CAsiDocFolio;
    ActionResultat(sheet != nullptr);
    return ActionValeur(reinterpret_cast<MonitorCell>(sheet));
}

ActionStatus* AsiDocInitData() {
    return Avec([](CAsiDocFolio& d) {
        d.InitData();
        return TRUE;
    });
}

ActionStatus* AsiDocDelTopoSymbole() {
    return Avec([](CAsiDocFolio& d) {
        d.SupprimerSymboleTopo(CAsiDocFolio::s_pDataAPlacer);
        return TRUE;
    });
}

ActionStatus* AsiDocDelTopoSymArray() {
    return Avec([](CAsiDocFolio& d) {
        d.SupprimerSymbolesTopo();
        return TRUE;
    });
}

ActionStatus* AsiDocExportWmf(MonitorCell fileName) {
    return Avec([&](CAsiDocFolio& d) { return d.ExportWmf(As<const char>(fileName)); });
}

ActionStatus* SetAsiFolRectWork(MonitorCell rect) {
    return Avec([&](CAsiDocFolio& d) {
        d.SetRectWorkAsi(As<const RECT>(rect));
        return TRUE;
    });
}

ActionStatus* AsiDocUpdateRef() {
    return Avec([](CAsiDocFolio& d) { return d.MajRefSelection(); });
}

ActionStatus* AsiDocMajMagasin() {
    return Avec([](CAsiDocFolio& d) {
        d.NotifierFrame(41, nullptr);
        return TRUE;
    });
}

ActionStatus* AsiEmptySelection() { return ActionReussie(); }

ActionStatus* AsiDocEnableRotation() {
    return Avec([](CAsiDocFolio& d) { return d.IsRotationPossible(); });
}

ActionStatus* AsiDocIsTextSelected() {
    return Avec([](CAsiDocFolio& d) { return d.IsTexteSelectionne(); });
}

ActionStatus* AsiDocSymGetNextTextInSelection(MonitorCell cursor, MonitorCell text) {
    return Avec([&](CAsiDocFolio& d) { return d.GetTexteSuivantSelection(As<DWORD>(cursor), As<char>(text)); });
}

ActionStatus* AsiDocSymModifyTextInSelection(MonitorCell object, MonitorCell text, MonitorCell area) {
    if (object == 0)
        return ActionEchouee();
    return Avec([&](CAsiDocFolio& d) {
        return d.ModifierTexteSelection(*As<const DWORD>(object), As<const char>(text), As<CPointArray>(area));
    });
}

ActionStatus* AsiGrfClaimsSelection() {
    if (CView* view = PremiereSousVue())
        if (CWnd* parent = view->GetParentFrame())
            parent->SendMessage(MessageSelectionAsi(), 1, reinterpret_cast<LPARAM>(view));
    return ActionReussie();
}

ActionStatus* AsiIsTopoActive() {
    HWND focus = ::GetFocus();
    return ActionResultat(focus != nullptr && EstVueTopo(CWnd::FromHandlePermanent(focus)) ? TRUE : FALSE);
}

ActionStatus* AsiSetFocusTopo() {
    CView* view = PremiereSousVue();
    if (!EstVueTopo(view))
        return ActionEchouee();
    view->SetFocus();
    return ActionReussie();
}

ActionStatus* AsiTest() { return ActionReussie(); }

} // namespace

bool EstVueTopo(const CObject* window) {
    if (window == nullptr)
        return false;
    int depth = 0;
    for (const CRuntimeClass* c = window->GetRuntimeClass(); c != nullptr && depth < kMaxDepth;
         c = c->m_pBaseClass, ++depth)
        if (c->m_lpszClassName != nullptr && std::strcmp(c->m_lpszClassName, kClasseVueTopo) == 0)
            return true;
    return false;
}

const NameTable& AsiFolioNames() {
    static const NamedFunction entries[] = {
        {"AsiFolCreate", AsNamedFunction<1>(AsiFolCreate), 1},
        {"AsiDocInitData", AsNamedFunction<0>(AsiDocInitData), 0},
        {"AsiDocDelTopoSymbole", AsNamedFunction<0>(AsiDocDelTopoSymbole), 0},
        {"AsiDocDelTopoSymArray", AsNamedFunction<0>(AsiDocDelTopoSymArray), 0},
        {"AsiDocExportWmf", AsNamedFunction<1>(AsiDocExportWmf), 1},
        {"SetAsiFolRectWork", AsNamedFunction<1>(SetAsiFolRectWork), 1},
        {"AsiDocUpdateRef", AsNamedFunction<0>(AsiDocUpdateRef), 0},
        {"AsiDocMajMagasin", AsNamedFunction<0>(AsiDocMajMagasin), 0},
        {"AsiEmptySelection", AsNamedFunction<0>(AsiEmptySelection), 0},
        {"AsiDocEnableRotation", AsNamedFunction<0>(AsiDocEnableRotation), 0},
        {"AsiDocIsTextSelected", AsNamedFunction<0>(AsiDocIsTextSelected), 0},
        {"AsiDocSymGetNextTextInSelection", AsNamedFunction<2>(AsiDocSymGetNextTextInSelection), 2},
        {"AsiDocSymModifyTextInSelection", AsNamedFunction<3>(AsiDocSymModifyTextInSelection), 3},
        {"AsiGrfClaimsSelection", AsNamedFunction<0>(AsiGrfClaimsSelection), 0},
        {"AsiIsTopoActive", AsNamedFunction<0>(AsiIsTopoActive), 0},
        {"AsiSetFocusTopo", AsNamedFunction<0>(AsiSetFocusTopo), 0},
        {"AsiTest", AsNamedFunction<0>(AsiTest), 0},
    };
    static const NameTable table = {entries, std::size(entries)};
    return table;
}

FARPROC GetAsiFolioFunctionByName(LPCSTR name) {
    if (FARPROC found = FindNamedFunction(AsiFolioNames(), name); found != nullptr)
        return found;
    return GetFolioFunctionByName(name);
}

// The frame in hundredths of a millimetre (five per unit of the drawing), the window
// mapped so that the work rectangle fills it the way the program's exports always have.
BOOL CAsiDocFolio::ExportWmf(const char* fileName) {
    if (fileName == nullptr)
        return FALSE;
    const RECT& w = m_rectWork;
    const RECT frame{5 * w.left, -5 * w.top, 5 * w.right, -5 * w.bottom};
    HDC screen = ::GetDC(nullptr);
    HDC meta = ::CreateEnhMetaFile(screen, fileName, &frame, nullptr);
    ::ReleaseDC(nullptr, screen);
    if (meta == nullptr)
        return FALSE;
    ::SetMapMode(meta, MM_ISOTROPIC);
    ::SetViewportExtEx(meta, 10, 10, nullptr);
    ::SetWindowExtEx(meta, (w.right - w.left) / 45, -(w.top - w.bottom) / 45, nullptr);
    ::SetWindowOrgEx(meta, (w.right - w.left) / 40, (w.top - w.bottom) / 40, nullptr);
    if (m_bLogicVisible) {
        RECT area = w; // the sheet library empties the rectangle it draws
        FL_GraReDrawRect(meta, m_wFolio, 1, &area);
    }
    const WORD drawing = WORD(FL_FolGetSketch(m_wFolio));
    if (m_bVisible && drawing != 0 && !EG_IsObjectNull(drawing)) {
        if (const WORD compact = EG_CreateCompactModel(drawing, 0); compact != 0) {
            const POINT origin{0, 0};
            EG_DrawCompactModel(drawing, compact, meta, &origin, 1.0, 0, TRUE);
            EG_FreeSketch(compact);
        }
    }
    HENHMETAFILE metafile = ::CloseEnhMetaFile(meta);
    if (metafile == nullptr)
        return FALSE;
    ::DeleteEnhMetaFile(metafile);
    return TRUE;
}

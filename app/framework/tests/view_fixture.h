// What the tests of the monitor views share: a monitor application, the framework's main
// frame, a document template of monitor documents in drag frames shown by a view class of
// the test's choice, and helpers to size a view's client area and read its mapping.
#pragma once

#include "framework_fixture.h"

#include "framework/dezorodo_app.h"
#include "framework/drag_drop.h"
#include "framework/main_frame.h"
#include "framework/monitor_actions.h"
#include "framework/monitor_app.h"
#include "framework/monitor_view.h"

#include "bpres_ids.h"

namespace frameworktest {

struct Window {
    LONG x, y, cx, cy;
    bool operator==(const Window& o) const { return x == o.x && y == o.y && cx == o.cx && cy == o.cy; }
};

inline std::ostream& operator<<(std::ostream& out, const Window& w) {
    return out << "(" << w.x << ", " << w.y << ", " << w.cx << ", " << w.cy << ")";
}

// The monitor application of the tests, which hands over the events posted so far.
class CApplicationTest : public CBaoWinAppMoniteur {
public:
    using CBaoWinAppMoniteur::CBaoWinAppMoniteur;
    std::vector<LONG> evenements() {
        std::vector<LONG> codes;
        if (m_bEvenementEnAttente) codes.push_back(m_nCodeEvenement);
        LONG code, rectangle[4];
        while (m_pFileEvenements->Retirer(code, rectangle)) codes.push_back(code);
        m_bEvenementEnAttente = 0;
        return codes;
    }
};

class ViewTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        savedHooks = GetMonitorDocumentHooks();
        GetMonitorDocumentHooks() = {};
        WORD on = 1;
        CBaoViewMoniteur::SetAutoScroll(&on);
        app.AddDocTemplate(new CMultiDocTemplate(IDR_DEZORODO_TYPE, documentClass(), frameClass(), viewClass()));
        frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
        frame->ShowWindow(SW_SHOW);
        app.m_pMainWnd = frame;
    }
    void TearDown() override {
        ::ClipCursor(NULL);
        if (::GetCapture()) ::ReleaseCapture();
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        app.m_pMainWnd = nullptr;
        actions::OublierBarres();
        GetMonitorDocumentHooks() = savedHooks;
        WORD on = 1;
        CBaoViewMoniteur::SetAutoScroll(&on);
        FrameworkTest::TearDown();
    }
    virtual CRuntimeClass* documentClass() { return RUNTIME_CLASS(CBaoDocumentMoniteur); }
    virtual CRuntimeClass* viewClass() { return RUNTIME_CLASS(CBaoViewMoniteur); }
    virtual CRuntimeClass* frameClass() { return RUNTIME_CLASS(CDragFrame); }

    // A new document in a new frame; its view is the active one.
    CBaoViewMoniteur* openView() {
        app.OnFileNew();
        CMDIChildWnd* child = frame->MDIGetActive();
        return child ? dynamic_cast<CBaoViewMoniteur*>(child->GetActiveView()) : nullptr;
    }
    CBaoDocumentMoniteur* documentOf(CBaoViewMoniteur* view) { return view->GetDocumentMoniteur(); }
    // Sizes the view's frame so that the view's client area is w x h.
    static void setClientSize(CView* view, int w, int h) {
        CFrameWnd* child = view->GetParentFrame();
        CRect client, outer;
        for (int i = 0; i < 3; ++i) {
            view->GetClientRect(&client);
            child->GetWindowRect(&outer);
            if (client.Width() == w && client.Height() == h) return;
            child->SetWindowPos(NULL, 0, 0, outer.Width() + w - client.Width(), outer.Height() + h - client.Height(),
                                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    static Window windowOf(CBaoViewMoniteur* view) {
        POINT origin;
        SIZE extent;
        view->GetFenetre(&origin, &extent);
        return {origin.x, origin.y, extent.cx, extent.cy};
    }
    static void setWorkRect(CBaoViewMoniteur* view, RECT rect) { view->GetDocumentMoniteur()->m_rectTravail = rect; }

    CApplicationTest app{"Vues"};
    CMainFrame* frame = nullptr;
    MonitorDocumentHooks savedHooks{};
};

} // namespace frameworktest

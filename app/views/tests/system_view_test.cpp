// The system page: the address rows, slaves placed and removed with A/B pairs split and
// merged, cycle times after every change, drops (push chains, failure at the last row, own
// row, title row), label edits and the network's changes.
#include "grid_test_support.h"

#include "views/system_view.h"

#include "bpres_element_dialogs_ids.h"
#include "widgetry/grid_view.h"

#include "../../../ui/services/infoform/tests/dialog_runner.h"

#include "framework/dezorodo_app.h"
#include "framework/frame_messages.h"
#include "network/address_table.h"
#include "network/asi_data.h"
#include "network/asi_document.h"
#include "network/hardware_part.h"

#include "busplan/outside_reader.h"

#include <string>
#include <vector>

namespace {

class SystemViewTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        frame = new gridtest::NotingFrame;
        frame->watched = {framework::msgDataMiseAJour};
        ASSERT_TRUE(frame->Create(nullptr, "Syst\xE8me", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 900)));
        app.m_pMainWnd = frame;
        doc = new CAsiDoc;
        doc->m_bAutoDelete = FALSE;
    }
    void TearDown() override {
        if (view) view->DestroyWindow();  // the view deletes itself
        app.m_pMainWnd = nullptr;
        frame->DestroyWindow();
        delete doc;
        ViewsTest::TearDown();
    }
    // A slave of the hardware part at `address` (its address taken in the table).
    CAsiDataVueMat* slave(const char* address, const char* name, bool ab = false) {
        auto* out = new CAsiDataVueMat;
        out->m_nType = kTypeEsclave;
        out->m_strAdresse = address;
        out->m_strProfil = ab ? "7.A.E" : "S-7.F";
        out->m_strLibelle = name;
        out->m_pChoix = new gridtest::ListedChoice({{"3RK1", "Module", 1, 1}, {"3RK2", "Embase", 1, 1}});
        EXPECT_EQ(doc->GetDocMat()->AjouterNoeud(nullptr, nullptr, nullptr, nullptr, out), 1);
        table()->AffecterAdresse(address);
        return out;
    }
    CTableAdresses* table() { return doc->GetDocMat()->GetTableAdresses(); }
    void open() {
        view = new CAsiSystView;
        CCreateContext context;
        context.m_pCurrentDoc = doc;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 660, 860), frame, AFX_IDW_PANE_FIRST,
                                 &context));
        view->OnInitialUpdate();
        ASSERT_NE(view->GetGrille(), nullptr);
    }
    std::string cell(int row, int col) {
        CString text;
        view->GetGrille()->GetCellText(UINT(row), UINT(col), text);
        return std::string(text);
    }
    // The address column, with "*" after the rows holding a slave.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (int i = 1; i <= view->GetNombreLignes(); ++i) out.push_back(cell(i, 0) + (view->EsclaveDeLigne(i) ? "*" : ""));
        return out;
    }
    std::vector<std::string> plain(int count, std::vector<std::pair<int, std::string>> changed = {}) {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i) out.push_back(std::to_string(i));
        for (auto& [index, text] : changed) out[size_t(index)] = text;
        return out;
    }
    int row(CAsiDataMat* s) { return std::abs(view->ChercherLigne(s->GetAdresse())); }
    // The screen point at the middle of a grid cell.
    POINT screenPoint(int row, int col) {
        RECT r;
        view->GetGrille()->GetCellRect(UINT(row), UINT(col), &r);
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ::ClientToScreen(view->GetGrille()->m_pView->GetSafeHwnd(), &p);
        return p;
    }

    CDezorodoApp app{"Systeme"};
    gridtest::NotingFrame* frame = nullptr;
    CAsiDoc* doc = nullptr;
    CAsiSystView* view = nullptr;
};

TEST_F(SystemViewTest, RowsOneToThirtyOneWithTheSlavesAndTheirTexts) {
    CAsiDataVueMat* s = slave("3", "Capteur");
    open();
    EXPECT_EQ(rows(), plain(31, {{2, "3*"}}));
    EXPECT_EQ(cell(3, 1), "468 us");  // (1 used + 2) x 156
    EXPECT_EQ(cell(3, 2), "S-7.F");
    EXPECT_EQ(cell(3, 3), "Capteur");
    EXPECT_EQ(cell(3, 4), "3RK1 ");  // the first part number and one blank
    EXPECT_EQ(view->GetCourant(), s);
}

TEST_F(SystemViewTest, An12ASlaveSplitsRow12AndItsRemovalMergesItBack) {
    open();
    CAsiDataVueMat* s = slave("12A", "Vanne", true);
    view->SendMessage(framework::msgDataMiseAJour, 23, LPARAM(s));
    EXPECT_EQ(view->GetNombreLignes(), 32);
    EXPECT_EQ(rows(), [&] {
        auto r = plain(31);
        r[11] = "12A*";
        r.insert(r.begin() + 12, "12B");
        return r;
    }());
    table()->LibererAdresse("12A");
    view->SendMessage(framework::msgDataMiseAJour, 24, LPARAM(s));  // removed
    EXPECT_EQ(view->GetNombreLignes(), 31);
    EXPECT_EQ(rows(), plain(31));
    EXPECT_EQ(view->GetCourant(), nullptr);
}

TEST_F(SystemViewTest, CycleTimesFollowEveryPlacementAndRemoval) {
    CAsiDataVueMat* first = slave("1", "Un");
    open();
    EXPECT_EQ(cell(1, 1), "468 us");
    CAsiDataVueMat* second = slave("2", "Deux");
    view->SendMessage(framework::msgDataMiseAJour, 23, LPARAM(second));
    EXPECT_EQ(cell(1, 1), "624 us");
    EXPECT_EQ(cell(2, 1), "624 us");
    table()->LibererAdresse("2");
    view->SendMessage(framework::msgDataMiseAJour, 24, LPARAM(second));
    EXPECT_EQ(cell(1, 1), "468 us");
    EXPECT_EQ(cell(2, 1), "");
    (void)first;
}

TEST_F(SystemViewTest, DroppingOnAnOccupiedRowPushesTheChainDown) {
    CAsiDataVueMat* a = slave("5", "A");
    CAsiDataVueMat* b = slave("10", "B");
    CAsiDataVueMat* c = slave("11", "C");
    open();
    frame->notes.clear();
    // Drag A (current) onto row 10: B goes to 11, C to 12.
    GRIDCELLMSG pressed{};
    pressed.wRow = WORD(row(a));
    view->SendMessage(RegisterWindowMessage("SelChange"), 0, LPARAM(&pressed));
    ASSERT_EQ(view->GetCourant(), a);
    view->Deposer(10);
    EXPECT_EQ(std::string(a->GetAdresse()), "10");
    EXPECT_EQ(std::string(b->GetAdresse()), "11");
    EXPECT_EQ(std::string(c->GetAdresse()), "12");
    EXPECT_EQ(rows(), plain(31, {{9, "10*"}, {10, "11*"}, {11, "12*"}}));
    EXPECT_EQ(table()->GetEtat(5), DWORD(CTableAdresses::Libre));
    EXPECT_EQ(table()->GetEtat(12), DWORD(CTableAdresses::Simple));
    EXPECT_EQ(frame->count(framework::msgDataMiseAJour, 26), 1);
    EXPECT_EQ(frame->count(framework::msgDataMiseAJour, 25), 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(view->GetGrille()->GetLigneSurlignee(), 10);
}

TEST_F(SystemViewTest, AChainReachingTheLastRowFailsAndLeavesTheDraggedSlave) {
    CAsiDataVueMat* a = slave("2", "A");
    CAsiDataVueMat* b = slave("30", "B");
    CAsiDataVueMat* c = slave("31", "C");
    open();
    GRIDCELLMSG pressed{};
    pressed.wRow = WORD(row(a));
    view->SendMessage(RegisterWindowMessage("SelChange"), 0, LPARAM(&pressed));
    view->Deposer(30);
    EXPECT_EQ(std::string(a->GetAdresse()), "2");
    EXPECT_EQ(std::string(b->GetAdresse()), "30");
    EXPECT_EQ(std::string(c->GetAdresse()), "31");
    EXPECT_EQ(rows(), plain(31, {{1, "2*"}, {29, "30*"}, {30, "31*"}}));
    EXPECT_EQ(table()->GetEtat(2), DWORD(CTableAdresses::Simple));
}

TEST_F(SystemViewTest, SlavesPushedBeforeAFailedDropAreStillReported) {
    CAsiDataVueMat* d = slave("5", "D");
    slave("10", "X");
    CAsiDataVueMat* p = slave("11A", "P", true);
    slave("11B", "Q", true);
    table()->AffecterAdresse("12B");  // taken outside the grid: Q cannot go there
    open();
    GRIDCELLMSG pressed{};
    pressed.wRow = WORD(row(d));
    view->SendMessage(RegisterWindowMessage("SelChange"), 0, LPARAM(&pressed));
    frame->notes.clear();
    view->Deposer(10);
    EXPECT_EQ(std::string(d->GetAdresse()), "5") << "the drop failed";
    EXPECT_EQ(std::string(p->GetAdresse()), "12A") << "P was pushed before Q failed";
    EXPECT_EQ(frame->count(framework::msgDataMiseAJour, 26), 1);
    EXPECT_EQ(frame->count(framework::msgDataMiseAJour, 25), 0);
}

TEST_F(SystemViewTest, OwnRowChangesNothingAndTheTitleRowIsRowOne) {
    CAsiDataVueMat* a = slave("4", "A");
    open();
    view->Deposer(4);
    EXPECT_EQ(std::string(a->GetAdresse()), "4");
    EXPECT_EQ(view->GetGrille()->GetLigneSurlignee(), 4);
    EXPECT_FALSE(doc->IsModified());
    view->Deposer(0);
    EXPECT_EQ(std::string(a->GetAdresse()), "1");
    EXPECT_EQ(rows(), plain(31, {{0, "1*"}}));
}

TEST_F(SystemViewTest, ALabelEditRenamesTheSlaveAndTellsTheFrame) {
    CAsiDataVueMat* a = slave("6", "Ancien");
    open();
    frame->notes.clear();
    EXPECT_TRUE(view->GetGrille()->OnCellChange(6, 3, "Nouveau", -1));
    EXPECT_EQ(std::string(a->m_strLibelle), "Nouveau");
    EXPECT_EQ(frame->count(framework::msgDataMiseAJour, 25), 1);
    EXPECT_TRUE(doc->IsModified());
    // A free row has no slave to rename.
    EXPECT_EQ(view->OnLibelleModifie(7), 0);
}

TEST_F(SystemViewTest, ThePrintoutHoldsTheTitlesAndTheRowsAsAnotherReaderReadsThem) {
    slave("3", "Capteur");
    open();
    const std::string pdf = (folder / "systeme.pdf").string();
    gridtest::usePdfPrinter(app, pdf);
    EXPECT_EQ(view->SendMessage(framework::msgSelectionImpression, 5, 0), LRESULT(0x10000));
    const std::string text = busplan::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    for (const char* expected : {"Adresse", "Temps de cycle", "Capteur", "468 us", "3RK1", "31"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
    EXPECT_EQ(text.find("3RK2"), std::string::npos) << "only the first part number";
}

TEST_F(SystemViewTest, ALabelTypedInTheGridRenamesTheSlave) {
    CAsiDataVueMat* a = slave("6", "Ancien");
    open();
    frame->UpdateWindow();
    frame->notes.clear();
    const POINT label = screenPoint(6, 3);
    win32MouseClick(Win32MouseButton::Left, label.x, label.y);
    win32PumpMessages();
    win32MouseClick(Win32MouseButton::Left, label.x, label.y);  // a second click edits the cell
    win32PumpMessages();
    win32KeyPress(VK_END);
    for (int i = 0; i < 6; ++i) win32KeyPress(VK_BACK);
    win32TypeText("Vanne");
    win32KeyPress(VK_RETURN);
    win32PumpMessages();
    EXPECT_EQ(std::string(a->m_strLibelle), "Vanne");
    EXPECT_EQ(frame->count(framework::msgDataMiseAJour, 25), 1);
}

TEST_F(SystemViewTest, ALookUpPastTheLastRowStaysInTheGrid) {
    open();
    // "31B" with 31 shown plain: the row after 31 is not looked at.
    EXPECT_EQ(view->ChercherLigne("31B"), -31);
    EXPECT_EQ(view->ChercherLigne("32"), 0);
    EXPECT_EQ(view->ChercherLigne(""), 0);
}

TEST_F(SystemViewTest, ARowDraggedWithTheMouseOntoAnotherTakesItsAddress) {
    CAsiDataVueMat* a = slave("3", "A");
    CAsiDataVueMat* b = slave("8", "B");
    open();
    frame->UpdateWindow();
    const POINT from = screenPoint(3, 1), to = screenPoint(8, 1);
    win32MouseDown(Win32MouseButton::Left, from.x, from.y);
    win32PumpMessages();
    win32MouseMove(to.x, to.y);
    win32PumpMessages();
    EXPECT_EQ(view->GetGrille()->GetLigneSurlignee(), 8) << "the target row is highlighted while dragging";
    win32MouseUp(Win32MouseButton::Left, to.x, to.y);
    win32PumpMessages();
    EXPECT_EQ(std::string(a->GetAdresse()), "8");
    EXPECT_EQ(std::string(b->GetAdresse()), "9");
    EXPECT_EQ(rows(), plain(31, {{7, "8*"}, {8, "9*"}}));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(SystemViewTest, TheAddressCommandMovesTheCurrentSlaveToTheChosenAddress) {
    CAsiDataVueMat* a = slave("2", "A");
    open();
    ASSERT_EQ(view->GetCourant(), a);
    frame->notes.clear();
    infoformtest::DialogRunner runner({[](HWND d) {
        // 1 and 3 ... are offered with 2 (its own): one step up from 2 is 3.
        RECT r;
        ::GetWindowRect(::GetDlgItem(d, IDC_ADRESSE_SPIN), &r);
        win32MouseClick(Win32MouseButton::Left, (r.left + r.right) / 2, r.top + 2);
    },
                                       [](HWND d) { infoformtest::DialogRunner::click(d, IDOK); }});
    view->SendMessage(WM_COMMAND, 5175, 0);
    EXPECT_EQ(runner.remaining(), 0u);
    EXPECT_EQ(std::string(a->GetAdresse()), "3");
    EXPECT_EQ(rows(), plain(31, {{2, "3*"}}));
    EXPECT_EQ(table()->GetEtat(2), DWORD(CTableAdresses::Libre));
    EXPECT_EQ(table()->GetEtat(3), DWORD(CTableAdresses::Simple));
    EXPECT_EQ(frame->count(framework::msgDataMiseAJour, 25), 1);
    EXPECT_TRUE(doc->IsModified());
}

}  // namespace

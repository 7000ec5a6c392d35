// The network tree page and its control in a project frame: removals and the codes they
// send (recorded at the frame's references page), the delete question's answers, the valid
// targets of a move inside the tree, the refused drags' message once per press, and the
// cable lines painted over the items.
#include "project_fixture.h"

#include "views/asi_arbre_view.h"

#include "network/address_table.h"
#include "network/asi_data.h"
#include "network/asi_document.h"
#include "network/hardware_part.h"
#include "network/network_tree.h"
#include "win32/user_display.h"

#include "../../framework/tests/document_fixture.h"

#include <cairo.h>

#include <fstream>

namespace {

using viewstest::CPageTemoin;

class NetworkTree : public viewstest::ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        // The question's dialog is a translated one: the translated library is the default
        // one again (a program's start run by an earlier test made its own the default).
        NlsSetDefaultResourceInstance(frameworktest::translatedResources());
        // The catalogue information names the connector model.
        std::ofstream(folder / "infocat.ini") << "[MODELES]\nCONNECTEUR=77\n";
        set("Pathnames", "InfoCat", path("infocat.ini").c_str());
        split = openFrame();
        ASSERT_NE(split, nullptr);
        CAsiWorkingView* working = split->GetAsiWorkingView();
        view = dynamic_cast<CAsiArbreView*>(working->GetView(2));
        page = dynamic_cast<CPageTemoin*>(working->GetView(1));
        ASSERT_NE(view, nullptr);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(view->m_pArbreReseau, nullptr);
        working->SelectTab(2, FALSE, TRUE);
        hardware = dynamic_cast<CAsiDoc*>(view->GetDocument())->GetDocMat();
        ASSERT_NE(hardware, nullptr);
    }
    void TearDown() override {
        for (CObject* copy : page ? page->added : std::vector<CObject*>{}) viewstest::deleteUnlessStored(copy);
        ProjectTest::TearDown();
    }
    // An element of the type in the hardware tree and the tree, under a parent item (the
    // root by default).
    HTREEITEM add(WORD type, const char* text, HTREEITEM parent = nullptr, CAsiDataVueMat** made = nullptr) {
        auto* element = new CAsiDataVueMat;
        element->m_nType = type;
        CAsiData* parentData = parent ? view->m_pArbreReseau->GetData(parent) : nullptr;
        EXPECT_TRUE(hardware->AjouterNoeud(parentData, nullptr, nullptr, nullptr, element));
        HTREEITEM item = view->m_arbre.InsertItem(text, parent ? parent : view->m_pArbreReseau->GetItemRacine());
        view->m_arbre.SetItemData(item, reinterpret_cast<DWORD_PTR>(element));
        view->m_arbre.Expand(view->m_pArbreReseau->GetItemRacine(), TVE_EXPAND);
        if (parent) view->m_arbre.Expand(parent, TVE_EXPAND);
        if (made) *made = element;
        return item;
    }
    std::vector<WPARAM> codes() {
        std::vector<WPARAM> out;
        for (auto& notice : page->notices) out.push_back(notice.first);
        page->notices.clear();
        return out;
    }

    viewstest::CCadreAsiTemoin* split = nullptr;
    CAsiArbreView* view = nullptr;
    CPageTemoin* page = nullptr;
    CAsiDocMat* hardware = nullptr;
};

TEST_F(NetworkTree, RemovalsAreReportedByType) {
    struct Case {
        WORD type;
        std::vector<WPARAM> codes;
    };
    const Case cases[] = {
        {kTypeAlim, {4, 29}},       {kTypeRepeteur, {4, 21}}, {kTypeEsclave, {4, 24}},
        {kTypeRepActif, {4, 24}},  {kTypeAsiTiers, {4, 24}},  {kTypeNonAsi, {4, 24}},
        {kTypeNonAsiTiers, {4, 24}}, {kTypeMaitre, {4, 24}},   {kTypeRallonge, {4}},
    };
    for (const Case& c : cases) {
        CAsiDataVueMat element;
        element.m_nType = c.type;
        CObArray objects;
        objects.Add(&element);
        view->m_arbre.SignalerSuppression(objects);
        EXPECT_EQ(codes(), c.codes) << c.type;
    }
}

TEST_F(NetworkTree, TheDeleteQuestionsThreeAnswers) {
    struct Case {
        int answer;
        bool removed;
        std::vector<WPARAM> codes;
    };
    const Case cases[] = {
        {0, true, {4, 24, 26, 2}},  // removed, back into the store
        {1, true, {4, 24, 26}},     // removed only
        {2, false, {}},             // cancelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        HTREEITEM item = add(kTypeNonAsi, "Produit");
        view->m_arbre.SelectItem(item);
        codes();
        view->GetDocument()->SetModifiedFlag(FALSE);
        // The question's buttons are 100 and up, in the order of string 5024; it carries the
        // program's title, as its other boxes do.
        char caption[64] = "";
        infoformtest::DialogRunner runner({[&](HWND dialog) {
            ::GetWindowText(dialog, caption, sizeof caption);
            infoformtest::DialogRunner::click(dialog, 100 + c.answer);
        }});
        view->SendMessage(WM_COMMAND, ID_EDIT_CLEAR);
        EXPECT_EQ(runner.remaining(), 0u);
        EXPECT_STREQ(caption, "Busplan");
        EXPECT_EQ(codes(), c.codes);
        // A removal is a change of the project: closing it asks to save.
        EXPECT_EQ(view->GetDocument()->IsModified() != FALSE, c.removed);
        EXPECT_EQ(page->added.size(), c.answer == 0 ? 1u : 0u);
        for (CObject* copy : page->added) viewstest::deleteUnlessStored(copy);
        page->added.clear();
        const bool still = view->m_arbre.GetChildItem(view->m_pArbreReseau->GetItemRacine()) != nullptr;
        EXPECT_EQ(still, !c.removed);
        if (still) view->m_arbre.SelectItem(nullptr);
        while (HTREEITEM left = view->m_arbre.GetChildItem(view->m_pArbreReseau->GetItemRacine())) {
            CObArray gone, moved;
            view->m_pArbreReseau->SupprimerElement(left, gone, moved);
            for (INT_PTR i = 0; i < gone.GetSize(); ++i) hardware->SupprimerNoeud(static_cast<CAsiData*>(gone[i]));
        }
    }
}

// The tree has nothing to cut or copy: with the keys in its control, Cut and Copy are
// greyed; with the keys elsewhere (the store's pane) the page leaves them to the frame.
TEST_F(NetworkTree, CutAndCopyAreGreyedInTheTree) {
    add(kTypeNonAsi, "Produit");
    view->m_arbre.SelectItem(view->m_arbre.GetChildItem(view->m_pArbreReseau->GetItemRacine()));
    for (const bool inTree : {true, false}) {
        SCOPED_TRACE(inTree);
        ::SetFocus(inTree ? view->m_arbre.GetSafeHwnd() : nullptr);
        ASSERT_EQ(::GetFocus() == view->m_arbre.GetSafeHwnd(), inTree);
        for (const UINT id : {UINT(ID_EDIT_CUT), UINT(ID_EDIT_COPY)}) {
            struct Note : CCmdUI {
                BOOL seen = FALSE, on = TRUE;
                void Enable(BOOL b) override { seen = TRUE, on = b; }
            } note;
            note.m_nID = id;
            view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &note, nullptr);
            EXPECT_EQ(note.seen && !note.on, inTree) << id;
        }
    }
    view->m_arbre.SelectItem(nullptr);
}

// A connected slave removed from the page's menu takes its connector along only when it is
// the connector's only element; otherwise its siblings stay.
TEST_F(NetworkTree, AConnectorGoesOnlyWithItsOnlyElement) {
    for (int siblings : {0, 1}) {
        SCOPED_TRACE(siblings);
        HTREEITEM connector = add(kTypeConnecteur, "Connecteur");
        // Neither a non-AS-i product nor of the connector model.
        HTREEITEM item = add(kTypeModule, "Element", connector);
        HTREEITEM other = siblings ? add(kTypeModule, "Voisin", connector) : nullptr;
        view->m_arbre.SelectItem(item);
        codes();
        view->SendMessage(WM_COMMAND, CTreeCtrlEx::kCmdRetirerAuMagasin);
        HTREEITEM root = view->m_pArbreReseau->GetItemRacine();
        if (siblings) {
            // The element alone left; its neighbour and the connector stay.
            EXPECT_EQ(view->m_arbre.GetChildItem(root), connector);
            EXPECT_EQ(view->m_arbre.GetChildItem(connector), other);
        } else {
            EXPECT_EQ(view->m_arbre.GetChildItem(root), nullptr);
        }
        for (CObject* copy : page->added) viewstest::deleteUnlessStored(copy);
        page->added.clear();
        while (HTREEITEM left = view->m_arbre.GetChildItem(root)) {
            CObArray gone, moved;
            view->m_pArbreReseau->SupprimerElement(left, gone, moved);
            for (INT_PTR i = 0; i < gone.GetSize(); ++i) hardware->SupprimerNoeud(static_cast<CAsiData*>(gone[i]));
        }
    }
}

TEST_F(NetworkTree, ValidTargetsOfAMoveInsideTheTree) {
    HTREEITEM a = add(kTypeModule, "A");
    HTREEITEM b = add(kTypeModule, "B");
    HTREEITEM c = add(kTypeModule, "C");
    HTREEITEM a1 = add(kTypeModule, "A1", a);
    HTREEITEM a2 = add(kTypeModule, "A2", a);
    CTreeCtrlEx& tree = view->m_arbre;
    struct Case {
        HTREEITEM pressed, target;
        bool valid;
        const char* why;
    };
    const Case cases[] = {
        {b, b, false, "on itself"},
        {a1, a, false, "on its own parent"},
        {a, view->m_pArbreReseau->GetItemRacine(), false, "on the root, whose first child it is"},
        {b, c, false, "just after itself"},
        {b, a, true, "a first item (no previous sibling)"},
        {a2, b, false, "after its own parent"},
        {a1, c, true, "elsewhere"},
        {a1, a2, false, "just after itself among its siblings"},
    };
    tree.m_bDragDepuisArbre = TRUE;
    for (const Case& c : cases) {
        tree.m_hPresse = c.pressed;
        EXPECT_EQ(tree.EstCibleValide(c.target) != FALSE, c.valid) << c.why;
    }
    // A drag from elsewhere may go anywhere.
    tree.m_bDragDepuisArbre = FALSE;
    tree.m_hPresse = b;
    EXPECT_TRUE(tree.EstCibleValide(b));
    tree.m_hPresse = nullptr;
}

TEST_F(NetworkTree, ARefusedDragShowsItsMessageOncePerPress) {
    HTREEITEM master = add(kTypeMaitre, "Maitre");
    CTreeCtrlEx& tree = view->m_arbre;
    tree.SelectItem(master);
    CRect rect;
    tree.GetItemRect(master, &rect, TRUE);
    const CPoint at = rect.CenterPoint();
    frameworktest::boxes().clear();
    tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    for (int dx : {20, 30, 40}) tree.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x + dx, at.y));
    tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x + 40, at.y));
    ASSERT_EQ(frameworktest::boxes().size(), 1u);
    CString expected;
    expected.LoadString(CTreeCtrlEx::kMessageDragInterdit);
    EXPECT_EQ(frameworktest::boxes()[0].text, std::string(expected));
    EXPECT_FALSE(tree.m_bDragDepuisArbre);
}

TEST_F(NetworkTree, CablesArePaintedOverTheItems) {
    add(kTypeEsclave, "Esclave");
    add(kTypeNonAsi, "Produit");
    CTreeCtrlEx& tree = view->m_arbre;
    tree.Invalidate();
    tree.UpdateWindow();
    HWND top = ::GetAncestor(tree.GetSafeHwnd(), GA_ROOT);
    cairo_surface_t* surface = win32WindowSurface(top, nullptr);
    ASSERT_NE(surface, nullptr);
    cairo_surface_flush(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    POINT origin{0, 0};
    ::MapWindowPoints(tree.GetSafeHwnd(), top, &origin, 1);
    RECT frame;
    ::GetWindowRect(top, &frame);
    RECT client;
    ::GetClientRect(top, &client);
    POINT clientOrigin{0, 0};
    ::ClientToScreen(top, &clientOrigin);
    const int offsetX = clientOrigin.x - frame.left, offsetY = clientOrigin.y - frame.top;
    auto colour = [&](int x, int y) {
        const unsigned char* p = pixels + size_t(y + origin.y + offsetY) * size_t(stride) + size_t(x + origin.x + offsetX) * 4;
        return RGB(p[2], p[1], p[0]);
    };
    // The branch of each first-level item, 4 pixels thick, yellow for the slave and black
    // for the non-AS-i product.
    HTREEITEM root = view->m_pArbreReseau->GetItemRacine();
    HTREEITEM slave = tree.GetChildItem(root), product = tree.GetNextSiblingItem(slave);
    for (auto [item, expected] : {std::pair{slave, RGB(255, 255, 0)}, std::pair{product, RGB(0, 0, 0)}}) {
        CRect text;
        ASSERT_TRUE(tree.GetItemRect(item, &text, TRUE));
        const int y = (text.top + text.bottom) / 2;
        const int x = text.left - 70;  // on the branch from left - 80 to left - 55
        ASSERT_GE(x, 0) << "the branch lies in the client area";
        EXPECT_EQ(colour(x, y), expected) << "item at " << y;
        EXPECT_EQ(colour(x, y - 1), expected) << "4 pixels thick";
        EXPECT_EQ(colour(x, y + 1), expected) << "4 pixels thick";
    }
}

}  // namespace

namespace {

// Command 5175 on the tree and on its page: the address dialog offers the free addresses;
// on OK the old address goes back to the table, the new one is taken and code 25 reports
// the element. The dialog's text is set as its spin would set it.
TEST_F(NetworkTree, AddressChangeThroughTheDialog) {
    CTableAdresses* table = hardware->GetTableAdresses();
    ASSERT_NE(table, nullptr);
    for (CWnd* target : {static_cast<CWnd*>(&view->m_arbre), static_cast<CWnd*>(view)}) {
        CAsiDataVueMat* slave = nullptr;
        HTREEITEM item = add(kTypeEsclave, "Esclave", nullptr, &slave);
        slave->m_strAdresse = "5";
        table->AffecterAdresse("5");
        view->m_arbre.SelectItem(item);
        codes();
        infoformtest::DialogRunner runner({[](HWND dialog) {
            ::SetDlgItemText(dialog, 1146, "7");
            infoformtest::DialogRunner::click(dialog, IDOK);
        }});
        target->SendMessage(WM_COMMAND, CTreeCtrlEx::kCmdAdresse);
        EXPECT_EQ(runner.remaining(), 0u);
        EXPECT_EQ(slave->m_strAdresse, "7");
        EXPECT_EQ(table->GetEtat(5), CTableAdresses::Libre);
        EXPECT_EQ(table->GetEtat(7), CTableAdresses::Simple);
        EXPECT_EQ(codes(), std::vector<WPARAM>{25});
        // Cancelled: nothing changes.
        infoformtest::DialogRunner cancel({[](HWND dialog) { infoformtest::DialogRunner::click(dialog, IDCANCEL); }});
        target->SendMessage(WM_COMMAND, CTreeCtrlEx::kCmdAdresse);
        EXPECT_EQ(slave->m_strAdresse, "7");
        EXPECT_EQ(codes(), std::vector<WPARAM>{});
        table->LibererAdresse("7");
        CObArray gone, moved;
        view->m_pArbreReseau->SupprimerElement(item, gone, moved);
        for (INT_PTR i = 0; i < gone.GetSize(); ++i) hardware->SupprimerNoeud(static_cast<CAsiData*>(gone[i]));
    }
}

// Command 5174 of the frame opens the exchange of the additional catalogue's part numbers.
TEST_F(NetworkTree, TheFrameOpensTheExchangeDialog) {
    std::string caption;
    infoformtest::DialogRunner runner({[&](HWND dialog) {
        char text[128] = "";
        ::GetWindowText(dialog, text, sizeof text);
        caption = text;
        infoformtest::DialogRunner::click(dialog, IDCANCEL);
    }});
    split->SendMessage(WM_COMMAND, CAsiSplit::kCmdEchangeAdditionnel);
    EXPECT_EQ(runner.remaining(), 0u);
    EXPECT_FALSE(caption.empty());
}

}  // namespace

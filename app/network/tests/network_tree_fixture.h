// A network view's tree control in the in-memory window layer, the hardware part it shows
// and its controller; elements dropped the way the view drops them (the controller's
// insertion, then the hardware part's with exactly its outputs).
#pragma once

#include <afxcmn.h>

#include "hardware_fixture.h"
#include "network/network_tree.h"

namespace networktest {

class NetworkTreeTest : public HardwareTest {
protected:
    void SetUp() override {
        HardwareTest::SetUp();
        win32UseManualClock(true);
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 700), NULL, 0));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES, CRect(0, 0, 600, 20000), &host, 100));
        AfxGetApp()->WriteProfileInt("ASI_SETTING", "TailleIcone", 16);
        doc = std::make_unique<CAsiDocMat>();
        arbre = std::make_unique<CArbreReseau>(&tree);
        arbre->Init(doc.get());
    }
    void TearDown() override {
        arbre.reset();
        doc.reset();
        tree.DestroyWindow();
        host.DestroyWindow();
        CWnd::DeleteTempMap();
        win32PumpMessages();
        HardwareTest::TearDown();
    }

    // A point below the last item: the element goes last on the first level.
    CPoint dessous() const {
        HTREEITEM last = tree.GetRootItem();
        for (HTREEITEM i = last; i; i = tree.GetNextVisibleItem(i)) last = i;
        CRect rect;
        tree.GetItemRect(last, &rect, FALSE);
        return CPoint(10, rect.bottom + 4);
    }
    CPoint sur(HTREEITEM item, int dy = 2) const {
        CRect rect;
        tree.GetItemRect(item, &rect, TRUE);
        return CPoint(rect.left + 2, rect.top + dy);
    }

    // Drops an element at a point; 0 when it reached both the tree and the hardware part.
    // A refused element is deleted, as the view deletes its dragged copy.
    int deposer(CAsiDataVueMat* element, CPoint point) {
        CAsiDataVueMat *connector, *extension, *sibling, *parent;
        CObArray changed, removed;
        int result = arbre->InsererElement(element, point, connector, extension, sibling, parent, changed, removed);
        for (int i = 0; i < removed.GetSize(); ++i) doc->SupprimerNoeud(static_cast<CAsiData*>(removed[i]));
        if (result != 0) {
            delete element;
            return result;
        }
        if (!doc->AjouterNoeud(parent, sibling, connector, extension, element)) {
            CObArray gone, more;
            arbre->SupprimerElement(arbre->TrouverItem(arbre->GetItemRacine(), element), gone, more);
            delete element;
            return 2;
        }
        return 0;
    }
    int deposer(const Produit& p) { return deposer(produit(p), dessous()); }
    CAsiDataVueMat* poser(const Produit& p) {
        CAsiDataVueMat* e = produit(p);
        EXPECT_EQ(deposer(e, dessous()), 0);
        return e;
    }
    // Removes an element from the tree and the hardware part; 0 when removed.
    int retirer(CAsiData* element) {
        CObArray removed, changed;
        const int result = arbre->SupprimerElement(arbre->TrouverItem(arbre->GetItemRacine(), element), removed, changed);
        if (result == 0)
            for (int i = 0; i < removed.GetSize(); ++i) doc->SupprimerNoeud(static_cast<CAsiData*>(removed[i]));
        return result;
    }

    std::vector<std::string> adresses() const {
        CObArray slaves;
        doc->GetEsclaves(slaves);
        std::vector<std::string> out;
        for (int i = 0; i < slaves.GetSize(); ++i) out.emplace_back(LPCTSTR(static_cast<CAsiDataMat*>(slaves[i])->m_strAdresse));
        return out;
    }
    // The table's counts equal a recount of its states.
    void verifierComptes() const {
        const CTableAdresses& t = *doc->GetTableAdresses();
        int used = 0, a = 0, b = 0;
        for (int n = 1; n <= t.GetTaille(); ++n) {
            const DWORD s = t.GetEtat(n);
            used += s == CTableAdresses::Pleine ? 2 : s != CTableAdresses::Libre ? 1 : 0;
            a += s == CTableAdresses::MoitieA || s == CTableAdresses::Pleine;
            b += s == CTableAdresses::MoitieB || s == CTableAdresses::Pleine;
        }
        EXPECT_EQ(t.GetNbUtilisees(), used);
        EXPECT_EQ(t.GetNbA(), a);
        EXPECT_EQ(t.GetNbB(), b);
    }

    CWnd host;
    CTreeCtrl tree;
    std::unique_ptr<CAsiDocMat> doc;
    std::unique_ptr<CArbreReseau> arbre;
};

}  // namespace networktest

// The information windows: titles, lines of one object or of a list, the family filter,
// one current window of each kind, the layout and clicks on a line's image.
#include <gtest/gtest.h>

#include <string>

#include "document_fixture.h"
#include "fake_network.h"
#include "framework/info_windows.h"

namespace {

using frameworktest::CChoixEssai;
using frameworktest::CDonneeEssai;

class InfoWindows : public frameworktest::DocumentTest {
protected:
    void TearDown() override {
        CFenetreInfoChoix::Destroy();
        CFenetreInfoDonnees::Destroy();
        DocumentTest::TearDown();
    }
    static std::string title(CWnd* window) {
        CString text;
        window->GetWindowText(text);
        return (LPCTSTR)text;
    }
};

TEST_F(InfoWindows, AListShowsOneTopLineForEachObjectOfTheFamily) {
    EXPECT_FALSE(AfficherInfoDonnees(nullptr)) << "no window yet";
    CFenetreInfoDonnees* window = CFenetreInfoDonnees::Show("DataLib", NULL);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(CFenetreInfoDonnees::Show(NULL, NULL), window) << "the current one";
    CDonneeEssai a("a"), b("b"), c("c");
    CChoixEssai choice;
    CObArray objects;
    objects.Add(&a);
    objects.Add(nullptr);
    objects.Add(&b);
    objects.Add(&choice);
    objects.Add(&c);
    ASSERT_TRUE(AfficherListeInfoDonnees(&objects));
    EXPECT_EQ(title(window), "Liste de 3 objets");
    EXPECT_TRUE(window->IsWindowVisible());
    CArbreInfo& tree = window->m_arbre;
    ASSERT_EQ(tree.GetCount(), 9) << "three lines with two properties each";
    char text[64];
    tree.GetItemText(tree.ItemAt(0)->key, text, sizeof text);
    EXPECT_STREQ(text, "a");

    // The choice window takes only choices: data objects count for nothing.
    CFenetreInfoChoix* choices = CFenetreInfoChoix::Show("DataLib", NULL);
    ASSERT_TRUE(AfficherListeInfoChoix(&objects));
    EXPECT_EQ(title(choices), "Liste de 1 objets");
    CObArray onlyData;
    onlyData.Add(&a);
    ASSERT_TRUE(AfficherListeInfoChoix(&onlyData));
    EXPECT_EQ(title(choices), "Liste de 0 objets");
    EXPECT_EQ(choices->m_arbre.GetCount(), 0);
}

TEST_F(InfoWindows, OneObjectIsTitledWithItsName) {
    CFenetreInfoDonnees::Show("DataLib", NULL);
    CDonneeEssai motor("Moteur 3", "M3");
    ASSERT_TRUE(AfficherInfoDonnees(&motor));
    CFenetreInfoDonnees* window = CFenetreInfoDonnees::Show(NULL, NULL);
    EXPECT_EQ(title(window), "Moteur 3");
    EXPECT_EQ(window->m_arbre.GetCount(), 2);
    ASSERT_TRUE(AfficherInfoDonnees(nullptr));
    EXPECT_EQ(title(window), "");
    EXPECT_EQ(window->m_arbre.GetCount(), 0);

    CFenetreInfoChoix::Show("DataLib", NULL);
    CChoixEssai choice;
    choice.m_strNomFonc = "Q1";
    ASSERT_TRUE(AfficherInfoChoix(&choice));
    EXPECT_EQ(title(CFenetreInfoChoix::Show(NULL, NULL)), "Q1");
}

TEST_F(InfoWindows, ASecondShowReplacesTheFirstAndAnEmptyTemplateShowsNothing) {
    CFenetreInfoDonnees* first = CFenetreInfoDonnees::Show("DataLib", NULL);
    ASSERT_TRUE(first->SetObjet(nullptr));
    HWND firstWindow = first->GetSafeHwnd();
    ASSERT_TRUE(IsWindow(firstWindow));
    CFenetreInfoDonnees* second = CFenetreInfoDonnees::Show("DataLib", NULL);
    EXPECT_FALSE(IsWindow(firstWindow)) << "the first window is destroyed";
    EXPECT_EQ(CFenetreInfoDonnees::Show(NULL, NULL), second);

    CFenetreInfoDonnees* empty = CFenetreInfoDonnees::Show("", NULL);
    EXPECT_FALSE(empty->SetObjet(nullptr));
    EXPECT_EQ(empty->GetSafeHwnd(), nullptr);
    CFenetreInfoDonnees::Destroy();
    EXPECT_EQ(CFenetreInfoDonnees::Show(NULL, NULL), nullptr);
    EXPECT_FALSE(AfficherInfoDonnees(nullptr));
}

TEST_F(InfoWindows, TheButtonAndTheTreeFollowTheClientArea) {
    CFenetreInfoDonnees* window = CFenetreInfoDonnees::Show("DataLib", NULL);
    ASSERT_TRUE(window->SetObjet(nullptr));
    CRect outer, client;
    window->GetWindowRect(&outer);
    window->GetClientRect(&client);
    window->SetWindowPos(NULL, 0, 0, outer.Width() - client.Width() + 400, outer.Height() - client.Height() + 300,
                         SWP_NOMOVE | SWP_NOZORDER);
    window->GetClientRect(&client);
    ASSERT_EQ(client.Size(), CSize(400, 300));
    auto placeOf = [&](CWnd* child) {
        CRect r;
        child->GetWindowRect(&r);
        window->ScreenToClient(&r);
        return r;
    };
    EXPECT_EQ(placeOf(window->GetDlgItem(IDOK)), CRect(160, 272, 240, 296));
    EXPECT_EQ(placeOf(&window->m_arbre), CRect(4, 4, 396, 268));
}

TEST_F(InfoWindows, AClickOnALinesImageTogglesItAndOnItsTextDoesNot) {
    CFenetreInfoDonnees* window = CFenetreInfoDonnees::Show("DataLib", NULL);
    window->m_nOptions = 0;   // as start-up sets it: tree style 1
    window->m_arbre.SetImages(13, 16, 1017, 1018, 1021);
    CDonneeEssai a("a"), b("b");
    CObArray objects;
    objects.Add(&a);
    objects.Add(&b);
    ASSERT_TRUE(window->SetListe(&objects));
    CArbreInfo& tree = window->m_arbre;
    tree.UpdateWindow();
    int key = tree.GetItemId(0);
    int expanded = tree.GetItemInfo(LHQ_EXPANDED, key);
    const RECT text = tree.ItemAt(0)->textRect;
    CRect row;
    tree.GetItemRect(0, &row);
    CPoint onImage(text.left - 2 - 13 / 2, (row.top + row.bottom) / 2);
    int zone = 0;
    EXPECT_EQ(tree.ZoneSous(onImage, &zone), 0);
    EXPECT_EQ(zone, CArbreInfo::kZoneImage);
    CPoint onText((text.left + text.right) / 2, (row.top + row.bottom) / 2);
    tree.ZoneSous(onText, &zone);
    EXPECT_EQ(zone, CArbreInfo::kZoneAucune);

    tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onText.x, onText.y));
    tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(onText.x, onText.y));
    EXPECT_EQ(tree.GetItemInfo(LHQ_EXPANDED, key), expanded) << "the text does not toggle";
    tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onImage.x, onImage.y));
    tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(onImage.x, onImage.y));
    EXPECT_NE(tree.GetItemInfo(LHQ_EXPANDED, key), expanded) << "the image toggles";
}

}  // namespace

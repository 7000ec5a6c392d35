// The functional-name dialog: what it lists and offers, how the list follows the name
// typed, and the refusal of a name used by another object in any letter case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "document_fixture.h"
#include "fake_network.h"
#include "framework/dialog_ids.h"
#include "framework/names_dialog.h"
#include "framework/names_registry.h"

namespace {

using frameworktest::CDonneeEssai;
using frameworktest::DialogRunner;
using frameworktest::WaitingRunner;

class NamesDialog : public frameworktest::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        registry.ReserverNomFonc("MOTEUR", &object);
        registry.ReserverNomFonc("POMPE 1", &other);
        registry.ReserverNomFonc("POMPE 2", &other);
        registry.ReserverNomFonc("VANNE", &other);
        registry.ReserverNomFonc("ANCIEN", &other);
        registry.LibererNomFonc("ANCIEN");
    }
    void TearDown() override {
        registry.Vider();
        DocumentTest::TearDown();
    }
    static std::vector<std::string> sorted(HWND dialog, int id, UINT countMessage, UINT textMessage) {
        std::vector<std::string> items;
        int count = int(SendDlgItemMessage(dialog, id, countMessage, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[64] = "";
            SendDlgItemMessage(dialog, id, textMessage, WPARAM(i), reinterpret_cast<LPARAM>(text));
            items.push_back(text);
        }
        std::sort(items.begin(), items.end());
        return items;
    }
    CMapNomsFonc used, released;
    CRegistreNomsFonc registry{used, released};
    CDonneeEssai object{"moteur"}, other{"autre"};
};

// Types a name into the combo box's edit and announces the change.
void typeName(HWND dialog, const char* name) {
    SetDlgItemText(dialog, IDC_NOUVEAU_NOM, name);
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDC_NOUVEAU_NOM, CBN_EDITCHANGE),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_NOUVEAU_NOM)));
}

TEST_F(NamesDialog, ListsOtherNamesOffersReleasedOnesAndFollowsTheTyping) {
    CDlgNomFonc dialog(&object, &used, &released);
    dialog.m_strNom = "MOTEUR";
    std::vector<std::string> list, offered;
    std::string description;
    int exact = -2, partial = -2;
    DialogRunner runner({[&](HWND d) {
        list = sorted(d, IDC_NOMS_UTILISES, LB_GETCOUNT, LB_GETTEXT);
        offered = sorted(d, IDC_NOUVEAU_NOM, CB_GETCOUNT, CB_GETLBTEXT);
        description = DialogRunner::text(d, IDC_DESCRIPTION_NOM);
        typeName(d, "  VANNE\t");
        exact = int(SendDlgItemMessage(d, IDC_NOMS_UTILISES, LB_GETCURSEL, 0, 0));
        typeName(d, "POM");
        partial = int(SendDlgItemMessage(d, IDC_NOMS_UTILISES, LB_GETCURSEL, 0, 0));
        typeName(d, "  Moteur 2 ");
        DialogRunner::click(d, IDOK);
    }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(list, (std::vector<std::string>{"POMPE 1", "POMPE 2", "VANNE"})) << "the object's own name is left out";
    EXPECT_EQ(offered, (std::vector<std::string>{"ANCIEN"}));
    EXPECT_EQ(description, "Description de moteur");
    EXPECT_GE(exact, 0) << "the exact name is selected";
    EXPECT_EQ(partial, -1) << "a beginning only scrolls";
    EXPECT_STREQ(dialog.m_strNom, "Moteur 2") << "trimmed";
}

TEST_F(NamesDialog, ANameUsedByAnotherObjectIsRefusedWhateverItsCase) {
    CDlgNomFonc dialog(&object, &used, &released);
    std::string message;
    HWND names = NULL;
    WaitingRunner runner({
        WaitingRunner::on(IDC_NOMS_UTILISES, [&](HWND d) {
            names = d;
            typeName(d, "vanne");
            WaitingRunner::post(d, IDOK);
        }),
        WaitingRunner::on(IDC_MESSAGE_TEXTE, [&](HWND box) {
            message = DialogRunner::text(box, IDC_MESSAGE_TEXTE);
            DialogRunner::press(box, IDOK);
            typeName(names, "VANNE 2");
            WaitingRunner::post(names, IDOK);
        }),
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_NE(message.find("d\xE9j\xE0 port\xE9"), std::string::npos) << message;
    EXPECT_STREQ(dialog.m_strNom, "VANNE 2");
    EXPECT_FALSE(registry.EstNomPrisParAutre("vanne", &object)) << "the registry itself tells the cases apart";
}

}  // namespace

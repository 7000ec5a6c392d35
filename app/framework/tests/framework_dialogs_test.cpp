// The framework's five small dialogs, driven through the input driver and messages.
#include <gtest/gtest.h>

#include <string>

#include <sketch/sketch.h>
#include <symlib/symlib.h>

#include "../../../platform/mfc/tests/window_capture.h"
#include "document_fixture.h"
#include "fake_network.h"
#include "framework/dialog_ids.h"
#include "framework/framework_dialogs.h"
#include "framework/sheet_formats.h"

namespace {

using frameworktest::CChoixEssai;
using frameworktest::CDonneeEssai;
using frameworktest::DialogRunner;

std::vector<std::string> listLines(HWND dialog, int id) {
    std::vector<std::string> lines;
    HWND list = GetDlgItem(dialog, id);
    int count = int(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = "";
        SendMessage(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
        lines.push_back(text);
    }
    return lines;
}

bool& stayedOpen() {
    static bool open = false;
    return open;
}

void selectCombo(HWND dialog, int id, int index) {
    SendDlgItemMessage(dialog, id, CB_SETCURSEL, WPARAM(index), 0);
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

using frameworktest::WaitingRunner;

// The message box a dialog shows, dismissed, its text kept; then the dialog under it
// (which need not become active again) is sent `command` once the box has gone.
WaitingRunner::Step dismissBox(std::string& text, HWND& dialog, int command) {
    return WaitingRunner::on(IDC_MESSAGE_TEXTE, [&text, &dialog, command](HWND box) {
        text = DialogRunner::text(box, IDC_MESSAGE_TEXTE);
        stayedOpen() = IsWindow(dialog) != FALSE;
        DialogRunner::press(box, IDOK);
        PostMessage(dialog, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
    });
}

TEST(SheetFormats, SizesInMillimetres) {
    struct Case { int format; BOOL landscape; CSize expected; };
    const Case cases[] = {{0, TRUE, {1188, 840}}, {1, TRUE, {840, 594}}, {2, FALSE, {420, 594}},
                          {3, TRUE, {420, 297}},  {4, FALSE, {210, 297}}, {5, TRUE, {0, 0}},
                          {-1, TRUE, {0, 0}},     {65535, FALSE, {0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(GetTailleFormat(c.format, c.landscape), c.expected) << c.format;
}

class BackgroundPlan : public frameworktest::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        WORD library = BG_BibCreate();
        ASSERT_NE(library, 0);
        for (LPCSTR type : {"XFORMAT", "YFORMAT"}) {
            BYTE bits = 0, parent = 0;
            ASSERT_EQ(BG_AttTypCreate(library, type, type, &bits, 2 /* LONG */, &parent), 0u);
            ASSERT_EQ(BG_AttTypSetLng(library, type, -100000, 100000), 0u);
        }
        auto symbol = [&](LPCSTR name, LPCSTR label, LONG x, LONG y, bool attributes) {
            DWORD id = BG_SymCreate(library, name, WORD(EG_VCompactInit()), label, 0, 0);
            if (attributes) {
                BG_AttCreate(library, id, "XFORMAT", nullptr, 0, 0, nullptr);
                BG_AttCreate(library, id, "YFORMAT", nullptr, 0, 0, nullptr);
                BG_AttSetLngDef(library, id, "XFORMAT", 0, x);
                BG_AttSetLngDef(library, id, "YFORMAT", 0, y);
            }
            return id;
        };
        a4 = symbol("A4", "Cartouche A4", 297, 210, true);
        a4b = symbol("A4B", "Cartouche A4 bis", 290, 215, true);
        symbol("A4BORD", "A dix", 307, 210, true);   // exactly 10 mm off: not listed
        a3 = symbol("A3", "Cartouche A3", 420, 297, true);
        none = symbol("NUL", "Sans format", 3, -4, true);
        symbol("SANS", "Sans attributs", 0, 0, false);
        file = path("fonds.bib");
        ASSERT_EQ(BG_BibFicSav(library, file.c_str(), 0), 0u);
        BG_BibDelete(&library);
    }
    std::string file;
    DWORD a4 = 0, a4b = 0, a3 = 0, none = 0;
};

TEST_F(BackgroundPlan, ListsTheSymbolsOfTheFormatAndConfirms) {
    CDlgFondPlan dialog;
    dialog.m_strFichier = file.c_str();
    dialog.SetValeurs(4, TRUE, a4b);
    std::vector<std::string> a4Lines, a3Lines, portraitLines;
    std::string formatsCombo;
    DialogRunner runner({[&](HWND d) {
        a4Lines = listLines(d, IDC_SYMBOLES_FOND);
        char first[16] = "";
        SendDlgItemMessage(d, IDC_FORMATS, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
        formatsCombo = first;
        EXPECT_EQ(SendDlgItemMessage(d, IDC_SYMBOLES_FOND, LB_GETCURSEL, 0, 0), 1) << "the current symbol";
        EXPECT_EQ(IsDlgButtonChecked(d, IDC_PAYSAGE), BST_CHECKED);
        CheckRadioButton(d, IDC_PAYSAGE, IDC_PORTRAIT, IDC_PORTRAIT);
        DialogRunner::press(d, IDC_PORTRAIT);
        portraitLines = listLines(d, IDC_SYMBOLES_FOND);
        EXPECT_FALSE(DialogRunner::enabled(d, IDOK)) << "no line, no OK";
        EXPECT_FALSE(DialogRunner::enabled(d, IDC_FOND_PAR_DEFAUT));
        CheckRadioButton(d, IDC_PAYSAGE, IDC_PORTRAIT, IDC_PAYSAGE);
        selectCombo(d, IDC_FORMATS, 3);
        a3Lines = listLines(d, IDC_SYMBOLES_FOND);
        DialogRunner::click(d, IDOK);
    }});
    ASSERT_TRUE(dialog.Afficher());
    EXPECT_EQ(formatsCombo, "A0");
    EXPECT_EQ(a4Lines, (std::vector<std::string>{"A4\tCartouche A4", "A4B\tCartouche A4 bis"}));
    EXPECT_TRUE(portraitLines.empty());
    EXPECT_EQ(a3Lines, (std::vector<std::string>{"A3\tCartouche A3"}));
    EXPECT_EQ(dialog.m_nFormat, 3);
    EXPECT_TRUE(dialog.m_bPaysage);
    EXPECT_EQ(dialog.m_nSymbole, a3);
    EXPECT_EQ(dialog.m_hBibliotheque, 0) << "the library is deleted";
}

TEST_F(BackgroundPlan, NoFormatListsSymbolsNearZeroAndDefaultsGoToTheProfile) {
    CDlgFondPlan dialog;
    dialog.m_strFichier = file.c_str();
    dialog.SetValeurs(5, FALSE, 0);
    std::vector<std::string> lines;
    DialogRunner runner({[&](HWND d) {
        lines = listLines(d, IDC_SYMBOLES_FOND);
        EXPECT_EQ(SendDlgItemMessage(d, IDC_FORMATS, CB_GETCURSEL, 0, 0), 0);
        DialogRunner::press(d, IDC_FOND_PAR_DEFAUT);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_SYMBOLES_FOND, LBN_DBLCLK),
                    reinterpret_cast<LPARAM>(GetDlgItem(d, IDC_SYMBOLES_FOND)));
    }});
    ASSERT_TRUE(dialog.Afficher());
    EXPECT_EQ(lines, (std::vector<std::string>{"NUL\tSans format"}));
    EXPECT_EQ(dialog.m_nSymbole, none);
    EXPECT_EQ(dialog.m_nFormat, 5);
    EXPECT_STREQ(theApp().GetProfileString("FondPlan", "ID"), std::to_string(none).c_str());
    EXPECT_EQ(theApp().GetProfileInt("FondPlan", "Format", -1), 5);
    EXPECT_EQ(theApp().GetProfileInt("FondPlan", "Orientation", -1), 0);
}

TEST_F(BackgroundPlan, ASmallerFormatCanBeRefused) {
    CDlgFondPlan dialog;
    dialog.m_strFichier = file.c_str();
    dialog.SetValeurs(3, TRUE, a3);
    dialog.m_bPlusPetitPermis = FALSE;
    std::string message;
    HWND plan = NULL;
    stayedOpen() = false;
    WaitingRunner runner({
        WaitingRunner::on(IDC_FORMATS, [&](HWND d) {
            plan = d;
            selectCombo(d, IDC_FORMATS, 4);
            WaitingRunner::post(d, IDOK);
        }),
        dismissBox(message, plan, IDCANCEL),
    });
    EXPECT_FALSE(dialog.Afficher());
    EXPECT_TRUE(stayedOpen());
    EXPECT_NE(message.find("plus petit"), std::string::npos) << message;
    EXPECT_EQ(dialog.m_nFormat, 3) << "nothing changed";
}

TEST_F(BackgroundPlan, ALibraryThatCannotBeRestoredOpensNothing) {
    CDlgFondPlan dialog;
    dialog.m_strFichier = path("absent.bib").c_str();
    dialog.SetValeurs(4, TRUE, 7);
    DialogRunner runner({[](HWND d) { DialogRunner::press(d, IDOK); }});
    EXPECT_FALSE(dialog.Afficher());
    EXPECT_EQ(runner.remaining(), 1u);
    EXPECT_EQ(dialog.m_nSymbole, 7u);
}

class SmallDialogs : public frameworktest::DocumentTest {};

TEST_F(SmallDialogs, TwoTextsComeBackOnConfirmationOnly) {
    CString first = "un", second = "deux";
    DialogRunner confirm({[](HWND d) {
        EXPECT_EQ(DialogRunner::text(d, IDC_PREMIER_TEXTE), "un");
        EXPECT_EQ(DialogRunner::text(d, IDC_SECOND_TEXTE), "deux");
        SetDlgItemText(d, IDC_PREMIER_TEXTE, "Armoire");
        SetDlgItemText(d, IDC_SECOND_TEXTE, "Ligne 2");
        DialogRunner::click(d, IDOK);
    }});
    EXPECT_EQ(CDlgDeuxTextes().Afficher(first, second), IDOK);
    EXPECT_STREQ(first, "Armoire");
    EXPECT_STREQ(second, "Ligne 2");
    DialogRunner cancel({[](HWND d) {
        SetDlgItemText(d, IDC_PREMIER_TEXTE, "perdu");
        win32KeyPress(VK_ESCAPE);
    }});
    EXPECT_EQ(CDlgDeuxTextes().Afficher(first, second), IDCANCEL);
    EXPECT_STREQ(first, "Armoire");
}

TEST_F(SmallDialogs, AnObjectIsRenamedOnlyWhenItsNameChanged) {
    CDlgNomObjet none;
    EXPECT_FALSE(none.Afficher(nullptr));

    CDonneeEssai object("Moteur 1");
    object.m_pChoix = new CChoixEssai;
    object.m_pChoix->m_strTexte = "Texte du choix";
    object.m_pChoix->m_aReferences.Add(ReferenceChoix{12, "3RT1", "Contacteur"});
    object.m_pChoix->m_aReferences.Add(ReferenceChoix{-1, "", ""});
    std::vector<std::string> references;
    std::string designation;
    DialogRunner rename({[&](HWND d) {
        EXPECT_EQ(DialogRunner::text(d, IDC_NOM_OBJET), "Moteur 1");
        designation = DialogRunner::text(d, IDC_DESIGNATION);
        references = listLines(d, IDC_REFERENCES);
        SetDlgItemText(d, IDC_NOM_OBJET, "");
        EXPECT_FALSE(DialogRunner::enabled(d, IDOK)) << "an empty name cannot be confirmed";
        SetDlgItemText(d, IDC_NOM_OBJET, "Moteur 2");
        EXPECT_TRUE(DialogRunner::enabled(d, IDOK));
        DialogRunner::click(d, IDOK);
    }});
    EXPECT_TRUE(CDlgNomObjet().Afficher(&object));
    EXPECT_STREQ(object.m_strNom, "Moteur 2");
    EXPECT_EQ(designation, "Texte du choix") << "the choice's text when the designation is empty";
    EXPECT_EQ(references, (std::vector<std::string>{"12\t3RT1\tContacteur", "-1\t\t"}));

    DialogRunner same({[](HWND d) { DialogRunner::click(d, IDOK); }});
    EXPECT_FALSE(CDlgNomObjet().Afficher(&object)) << "the same name";
    DialogRunner cancel({[](HWND d) {
        SetDlgItemText(d, IDC_NOM_OBJET, "Autre");
        DialogRunner::press(d, IDCANCEL);
    }});
    EXPECT_FALSE(CDlgNomObjet().Afficher(&object));
    EXPECT_STREQ(object.m_strNom, "Moteur 2");
}

TEST_F(SmallDialogs, TheAutoSaveIntervalLiesBetweenOneAndFifteen) {
    struct Case { bool ticked; const char* interval; bool accepted; };
    const Case cases[] = {{true, "0", false}, {false, "16", false}, {true, "1", true},
                          {false, "15", true}, {true, "", false}};
    for (const Case& c : cases) {
        CDlgAutoSave dialog;
        dialog.m_bActive = !c.ticked;
        dialog.m_nIntervalle = 5;
        std::string message;
        HWND settings = NULL;
        std::deque<WaitingRunner::Step> steps = {WaitingRunner::on(IDC_AUTO_SAVE_ACTIVE, [&](HWND d) {
            settings = d;
            EXPECT_EQ(DialogRunner::enabled(d, IDC_AUTO_SAVE_INTERVALLE), !c.ticked);
            DialogRunner::press(d, IDC_AUTO_SAVE_ACTIVE);   // the box flips: the edit follows
            CheckDlgButton(d, IDC_AUTO_SAVE_ACTIVE, c.ticked ? BST_CHECKED : BST_UNCHECKED);
            DialogRunner::press(d, IDC_AUTO_SAVE_ACTIVE);
            EXPECT_EQ(DialogRunner::enabled(d, IDC_AUTO_SAVE_INTERVALLE), c.ticked);
            EXPECT_EQ(DialogRunner::enabled(d, IDC_AUTO_SAVE_LIBELLE), c.ticked);
            SetDlgItemText(d, IDC_AUTO_SAVE_INTERVALLE, c.interval);
            WaitingRunner::post(d, IDOK);
        })};
        if (!c.accepted) steps.push_back(dismissBox(message, settings, IDCANCEL));
        WaitingRunner runner(steps);
        INT_PTR result = dialog.DoModal();
        EXPECT_EQ(result == IDOK, c.accepted) << c.interval;
        if (c.accepted) {
            EXPECT_EQ(dialog.m_nIntervalle, atoi(c.interval));
            EXPECT_EQ(dialog.m_bActive, c.ticked);
        } else {
            EXPECT_NE(message.find("entre 1 et 15"), std::string::npos) << message;
            EXPECT_EQ(dialog.m_nIntervalle, 5);
        }
    }
}

TEST_F(SmallDialogs, TheProgressBarCountsAndStopsAtItsMaximum) {
    CDlgProgression progress;
    ASSERT_EQ(progress.Creer(NULL), 1);
    EXPECT_EQ(progress.Creer(NULL), -1);
    progress.SetTexte("Pr\xE9paration", NULL);
    EXPECT_STREQ(progress.m_barre.m_strTexte, "Pr\xE9paration");
    progress.Demarrer(4, TRUE, NULL);
    progress.SetTexte("ignor\xE9", NULL);
    EXPECT_STREQ(progress.m_barre.m_strTexte, "Pr\xE9paration") << "no caption change once counting";
    progress.ShowWindow(SW_SHOW);

    COLORREF filled = GetSysColor(COLOR_ACTIVECAPTION);
    auto filledPixels = [&](const char* name) {
        progress.UpdateWindow();
        RECT bar;
        progress.m_barre.GetWindowRect(&bar);
        RECT window;
        progress.GetWindowRect(&window);
        OffsetRect(&bar, -window.left, -window.top);
        return Capture(progress.GetSafeHwnd(), name).count(bar, filled);
    };
    EXPECT_EQ(filledPixels("progress_0"), 0);
    EXPECT_TRUE(progress.Avancer("un"));
    int one = filledPixels("progress_1");
    EXPECT_GT(one, 0);
    EXPECT_TRUE(progress.Avancer("deux"));
    EXPECT_TRUE(progress.Avancer("trois"));
    EXPECT_TRUE(progress.Avancer("quatre"));
    int all = filledPixels("progress_4");
    EXPECT_GT(all, 3 * one);
    EXPECT_FALSE(progress.Avancer("cinq")) << "at the maximum the bar no longer moves";
    EXPECT_EQ(progress.m_barre.m_nPosition, 4);
    EXPECT_STREQ(progress.m_barre.m_strTexte, "cinq");
    progress.Fermer();
    EXPECT_EQ(progress.m_wEtat, 0);
    EXPECT_EQ(progress.m_barre.m_nMaximum, 0);
    EXPECT_EQ(progress.Creer(NULL), 1) << "made again after closing";
    progress.Fermer();
}

}  // namespace

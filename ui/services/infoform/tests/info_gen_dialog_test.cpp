// The general-information dialog: one tab per shown group, the grid of labels and values,
// edits kept by OK and dropped by Cancel, the defaults written in one step or refused with
// a message, and the read-only mode.
#include "infoform/saisie_info_gen.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../../../platform/mfc/tests/window_capture.h"
#include "dialog_runner.h"
#include "info_gen_dialog.h"
#include "infoform_fixture.h"
#include "infoform_ids.h"

using infoformtest::DialogRunner;
using infoformtest::MessageSeen;

namespace {

const std::string iniSource = BUSPLAN_TEST_DATA_DIR "/titleblock.ini";
const std::string longValue(300, 'v');

CInfoGenTabDlg& dialogOf(HWND d) { return *static_cast<CInfoGenTabDlg*>(CWnd::FromHandlePermanent(d)); }

CString cell(CDataGridWnd& grid, UINT row, UINT col)
{
    CString text;
    grid.GetCellText(row, col, text);
    return text;
}

std::vector<std::string> values(CInfoGenListe& list)
{
    std::vector<std::string> seen;
    for (int i = 0; i < list.GetElems().GetSize(); ++i)
        seen.emplace_back(static_cast<CInfoGenElem*>(list.GetElems()[i])->GetValeur());
    return seen;
}

CInfoGenElem* item(CInfoGenListe& list, int index) { return static_cast<CInfoGenElem*>(list.GetElems()[index]); }

// Types into the shown page's grid at a row of the value column; the text is in the
// cell's editor once the step has returned.
void typeAt(HWND d, UINT row, const char* text)
{
    CDataGridWnd& grid = static_cast<CInfoGenPage*>(dialogOf(d).m_pCurrentPage)->m_grille;
    grid.SetCurrentCell(row, 1, FALSE);
    win32TypeText(text);
}

class InfoGenDialog : public infoformtest::InfoformTest {
protected:
    void SetUp() override
    {
        InfoformTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "infogen.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        ini = root + "/DEFAUTS.INI";
        std::filesystem::copy_file(iniSource, ini);
        ASSERT_EQ(list.ChargeIni(ini.c_str(), "Standard"), 0);
        // An item past 255 characters, as a project file may carry, and one of a group the
        // dialog does not show.
        item(list, 2)->SetValeur(longValue.c_str());
        list.AjouteGroupe(CInfoGroupe("Divers", "GRPINF_DIVERS"));
        CInfoGenElem other;
        other.SetCode("NOTE");
        other.SetLibelle("Note");
        other.SetValeur("hors onglet");
        other.SetGroupe("GRPINF_DIVERS");
        list.AjouteElem(other);
    }
    void TearDown() override
    {
        InfoformTest::TearDown();
        CWnd::DeleteTempMap();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    int run(std::deque<DialogRunner::Step> steps, BOOL readOnly = FALSE)
    {
        DialogRunner runner(std::move(steps));
        CSaisieInfoGen saisie(&list, ini.c_str(), "Standard");
        const int result = saisie.DoModal(readOnly, nullptr);
        EXPECT_EQ(runner.remaining(), 0u) << "every step ran";
        return result;
    }
    std::string fileText() const
    {
        std::ifstream in(ini, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The section's lines in file order.
    std::vector<std::string> section(const char* name) const
    {
        std::vector<char> buffer(65536);
        const DWORD n = GetPrivateProfileSection(name, buffer.data(), DWORD(buffer.size()), ini.c_str());
        std::vector<std::string> lines;
        for (DWORD at = 0; at < n && buffer[at] != 0; at += DWORD(lines.back().size()) + 1) lines.emplace_back(&buffer[at]);
        return lines;
    }

    std::string root, ini;
    CInfoGenListe list;
};

TEST_F(InfoGenDialog, OneTabPerShownGroupTheFirstSelected)
{
    struct Case {
        std::vector<const char*> groups;
        std::vector<std::string> labels;
        int shown;  // index of the shown page among m_pages, -1 for none
    };
    const Case cases[] = {
        {{"GRPINF_AFFAIRE", "GRPINF_CLIENT", "GRPINF_SOCIETE"}, {"Affaire", "Client", "Soci\xE9t\xE9"}, 0},
        {{"GRPINF_CLIENT"}, {"Client"}, 1},
        {{"GRPINF_SOCIETE", "GRPINF_AFFAIRE"}, {"Affaire", "Soci\xE9t\xE9"}, 0},
        {{"GRPINF_SOCIETE", "GRPINF_CLIENT"}, {"Client", "Soci\xE9t\xE9"}, 1},
        {{"GRPINF_SOCIETE"}, {"Soci\xE9t\xE9"}, 2},
        {{"GRPINF_DIVERS"}, {}, -1},
    };
    const std::pair<const char*, const char*> labels[] = {
        {"GRPINF_AFFAIRE", "Affaire"}, {"GRPINF_CLIENT", "Client"}, {"GRPINF_SOCIETE", "Soci\xE9t\xE9"}, {"GRPINF_DIVERS", "Divers"}};
    for (const Case& c : cases) {
        list = CInfoGenListe();
        for (const char* code : c.groups)
            for (const auto& [known, label] : labels)
                if (std::string(code) == known) list.AjouteGroupe(CInfoGroupe(label, code));
        std::vector<std::string> seen;
        int shown = -2;
        const int result = run({[&](HWND d) {
            CInfoGenTabDlg& dialog = dialogOf(d);
            for (int i = 0; i < dialog.m_nPages; ++i) seen.emplace_back(dialog.m_pStrip->Page(i)->m_pszLabel);
            shown = -1;
            for (int i = 0; i < 3; ++i)
                if (dialog.m_pCurrentPage == &dialog.m_pages[i]) shown = i;
            if (shown >= 0) {
                EXPECT_TRUE(dialog.m_pages[shown].IsWindowVisible());
            }
            dialog.PostMessage(WM_CLOSE);
        }});
        EXPECT_EQ(seen, c.labels) << c.groups.front();
        EXPECT_EQ(shown, c.shown) << c.groups.front();
        EXPECT_EQ(result, 0) << "closed";
    }
}

TEST_F(InfoGenDialog, EachPageIsAGridOfItsGroupsLabelsAndValues)
{
    run({[&](HWND d) {
        CInfoGenTabDlg& dialog = dialogOf(d);
        CDataGridWnd& grid = dialog.m_pages[0].m_grille;
        ASSERT_EQ(grid.GetRowCount(), 5) << "the title row and four items";
        EXPECT_EQ(grid.GetColCount(), 2);
        EXPECT_STREQ(cell(grid, 0, 0), "Information");
        EXPECT_STREQ(cell(grid, 0, 1), "Valeur");
        EXPECT_STREQ(cell(grid, 1, 0), "Nom de l'affaire");
        EXPECT_STREQ(cell(grid, 1, 1), "Extension usine B");
        EXPECT_STREQ(cell(grid, 2, 0), "Num\xE9ro");
        EXPECT_EQ(std::string(cell(grid, 3, 1)), longValue);
        EXPECT_STREQ(cell(grid, 4, 0), "Indice");
        EXPECT_EQ(grid.Cell(1, 0)->nFlags, 0u) << "labels are not editable";
        EXPECT_EQ(grid.Cell(1, 1)->nFlags, DWORD(GCF_TEXT));
        EXPECT_EQ(grid.GetCurrentCell(), GridPos(1, 1)) << "the first value";
        EXPECT_EQ(grid.GetRowHeight(2), 20);
        EXPECT_EQ(grid.m_pView->GetRowHiddenState(0), 1u) << "no title row";
        EXPECT_NE(grid.Editor(), nullptr);
        const LOGFONT& font = grid.m_pView->m_lfRequested;
        EXPECT_STREQ(font.lfFaceName, "Arial");
        EXPECT_EQ(font.lfHeight, 13);
        EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET) << "without the glyph library";
        // The grid fills the frame's place; the percentages share its width.
        CRect frame, placed;
        dialog.m_pages[0].GetDlgItem(IDC_CADRE_GRILLE)->GetWindowRect(&frame);
        grid.GetWindowRect(&placed);
        EXPECT_EQ(placed, frame);
        EXPECT_NEAR(double(grid.GetColumnWidth(0)) / (grid.GetColumnWidth(0) + grid.GetColumnWidth(1)), 0.4, 0.02);

        CDataGridWnd& company = dialog.m_pages[2].m_grille;
        EXPECT_EQ(company.GetRowCount(), 5);
        EXPECT_STREQ(cell(company, 3, 0), "T\xE9l\xE9phone");
        EXPECT_TRUE(dialog.m_pages[0].IsWindowVisible());
        Capture page(dialog.m_pages[0].m_hWnd, "infogen_page");
        // Some ink of the texts inside the grid, over its white cells.
        CRect inside;
        grid.GetWindowRect(&inside);
        dialog.m_pages[0].ScreenToClient(&inside);
        inside.DeflateRect(2, 2);
        const int white = page.count(inside, RGB(255, 255, 255));
        EXPECT_GT(white, inside.Width() * inside.Height() / 3);
        EXPECT_LT(white, inside.Width() * inside.Height());
        dialog.PostMessage(WM_CLOSE);
    }});
}

TEST_F(InfoGenDialog, OkKeepsEveryEditWholeAndCancelLeavesTheList)
{
    const std::string edited(100, 'e');
    // Cancel after edits on two pages.
    const std::vector<std::string> before = values(list);
    EXPECT_EQ(run({[&](HWND d) { typeAt(d, 1, "Nouvelle affaire"); },
                   [&](HWND d) {
                       CInfoGenTabDlg& dialog = dialogOf(d);
                       dialog.SelectPage(1);
                       typeAt(d, 2, "ailleurs");
                   },
                   [&](HWND d) { DialogRunner::press(dialogOf(d).m_pages[1].m_hWnd, IDCANCEL); }}),
              0);
    EXPECT_EQ(values(list), before);

    // OK: the edit still in the cell editor is taken too; the long value is kept whole,
    // protected items are edited like the others, and the other group keeps its value.
    EXPECT_EQ(run({[&](HWND d) { typeAt(d, 1, "Nouvelle affaire"); },
                   [&](HWND d) { typeAt(d, 2, edited.c_str()); },
                   [&](HWND d) {
                       dialogOf(d).SelectPage(2);
                       typeAt(d, 3, "03 20 99 99 99");
                   },
                   [&](HWND d) { DialogRunner::press(dialogOf(d).m_pages[2].m_hWnd, IDOK); }}),
              1);
    std::vector<std::string> expected = before;
    expected[0] = "Nouvelle affaire";
    expected[1] = edited;
    expected[10] = "03 20 99 99 99";
    EXPECT_EQ(values(list), expected);
    EXPECT_EQ(values(list)[2], longValue);
    EXPECT_TRUE(item(list, 1)->IsProtege());
    EXPECT_TRUE(messages().empty());
}

TEST_F(InfoGenDialog, EnterAndEscapeOnAPageActForTheDialog)
{
    const std::vector<std::string> before = values(list);
    EXPECT_EQ(run({[&](HWND d) { typeAt(d, 1, "abandon"); },
                   [&](HWND d) {
                       dialogOf(d).m_pages[0].GetDlgItem(IDC_PAR_DEFAUT)->SetFocus();
                       win32KeyPress(VK_ESCAPE);
                   }}),
              0);
    EXPECT_EQ(values(list), before);
    EXPECT_EQ(run({[&](HWND d) { typeAt(d, 1, "gard\xE9"); },
                   [&](HWND d) {
                       dialogOf(d).m_pages[0].GetDlgItem(IDOK)->SetFocus();
                       win32KeyPress(VK_RETURN);
                   }}),
              1);
    EXPECT_EQ(values(list)[0], "gard\xE9");
}

TEST_F(InfoGenDialog, DefaultsAreAskedForThenWrittenInOneSection)
{
    const std::string original = fileText();
    // "No": nothing is written and the dialog stays open.
    answer() = IDNO;
    bool open = false;
    EXPECT_EQ(run({[&](HWND d) { typeAt(d, 4, "D"); },
                   [&](HWND d) { DialogRunner::click(dialogOf(d).m_pages[0].m_hWnd, IDC_PAR_DEFAUT); },
                   [&](HWND d) {
                       open = dialogOf(d).IsWindowVisible() != FALSE;
                       dialogOf(d).PostMessage(WM_CLOSE);
                   }}),
              0);
    EXPECT_TRUE(open);
    EXPECT_EQ(fileText(), original);
    EXPECT_EQ(messages(), (std::vector<MessageSeen>{{"Voulez-vous sauver ces informations par d\xE9""faut ? Si OUI, ces "
                                                     "informations s'appliqueront \xE0 l'affaire en cours ainsi qu'\xE0 "
                                                     "toutes les nouvelles affaires.",
                                                     MB_YESNO | MB_ICONQUESTION}}));
    EXPECT_EQ(values(list)[3], "C");

    // "Yes": the edits reach the list and the section, renumbered from 1; the dialog ends
    // with OK. The other sections stay.
    answer() = IDYES;
    EXPECT_EQ(run({[&](HWND d) { typeAt(d, 4, "D"); },
                   [&](HWND d) { DialogRunner::click(dialogOf(d).m_pages[0].m_hWnd, IDC_PAR_DEFAUT); }}),
              1);
    EXPECT_EQ(values(list)[3], "D");
    std::vector<std::string> expected = {"CODEGRP1=GRPINF_AFFAIRE", "LIBGRP1=Affaire",    "CODEGRP2=GRPINF_CLIENT",
                                         "LIBGRP2=Client",          "CODEGRP3=GRPINF_SOCIETE", "LIBGRP3=Soci\xE9t\xE9",
                                         "CODEGRP4=GRPINF_DIVERS",  "LIBGRP4=Divers"};
    const char* const lines[][5] = {
        {"NOM", "Nom de l'affaire", "Extension usine B", "GRPINF_AFFAIRE", "0"},
        {"NUM", "Num\xE9ro", "A-2026-117", "GRPINF_AFFAIRE", "1"},
        {"DESSINATEUR", "Dessinateur", nullptr, "GRPINF_AFFAIRE", "0"},
        {"INDICE", "Indice", "D", "GRPINF_AFFAIRE", "0"},
        {"NOM", "Nom", "Fonderies du Nord", "GRPINF_CLIENT", "0"},
        {"ADRESSE", "Adresse", "12 rue des Forges", "GRPINF_CLIENT", "0"},
        {"VILLE", "Ville", "Lille", "GRPINF_CLIENT", "0"},
        {"CONTACT", "Contact", "", "GRPINF_CLIENT", "0"},
        {"NOM", "Raison sociale", "Automatismes R\xE9unis", "GRPINF_SOCIETE", "0"},
        {"ADRESSE", "Adresse", "4 avenue de l'Europe", "GRPINF_SOCIETE", "0"},
        {"TEL", "T\xE9l\xE9phone", "03 20 00 00 00", "GRPINF_SOCIETE", "1"},
        {"LOGO", "Logo", "logo.bmp", "GRPINF_SOCIETE", "0"},
        {"NOTE", "Note", "hors onglet", "GRPINF_DIVERS", "0"},
    };
    int n = 1;
    for (const auto& l : lines) {
        const std::string k = std::to_string(n++);
        expected.push_back("INFO" + k + "=" + l[0]);
        expected.push_back("LIB" + k + "=" + l[1]);
        expected.push_back("VAL" + k + "=" + (l[2] ? l[2] : longValue.c_str()));
        expected.push_back("GRP" + k + "=" + l[3]);
        expected.push_back("PROTEGE" + k + "=" + l[4]);
    }
    EXPECT_EQ(section("Standard"), expected);
    EXPECT_EQ(section("GapInItems"), (std::vector<std::string>{"CODEGRP1=GRPINF_AFFAIRE", "INFO1=NOM", "LIB1=Nom",
                                                               "GRP1=GRPINF_AFFAIRE", "INFO3=NUM", "LIB3=Num\xE9ro",
                                                               "GRP3=GRPINF_AFFAIRE"}));
    EXPECT_EQ(messages().size(), 2u) << "the question only";
}

TEST_F(InfoGenDialog, AWriteTheProfileRefusesIsSaidAndLeavesTheOldSection)
{
    answer() = IDYES;
    const std::string original = fileText();
    // A value holding a line break, as a project file may carry it.
    item(list, 8)->SetValeur("ligne 1\r\nINFO99=intrus");
    EXPECT_EQ(run({[&](HWND d) { typeAt(d, 1, "Edit\xE9"); },
                   [&](HWND d) { DialogRunner::press(dialogOf(d).m_pages[0].m_hWnd, IDC_PAR_DEFAUT); }}),
              1)
        << "the dialog still ends with OK";
    EXPECT_EQ(fileText(), original);
    EXPECT_EQ(values(list)[0], "Edit\xE9") << "the list keeps the edits";
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1], (MessageSeen{"Impossible d'enregistrer dans le fichier \"" + ini +
                                              "\" ! Les r\xE9glages pr\xE9\x63\xE9\x64\x65nts sont conserv\xE9s.",
                                          MB_ICONEXCLAMATION}));

    // A file in a folder that does not exist.
    messages().clear();
    item(list, 8)->SetValeur("sur une ligne");
    ini = root + "/absent/DEFAUTS.INI";
    EXPECT_EQ(run({[&](HWND d) { DialogRunner::press(dialogOf(d).m_pages[0].m_hWnd, IDC_PAR_DEFAUT); }}), 1);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_NE(messages()[1].text.find("/absent/DEFAUTS.INI"), std::string::npos);
}

TEST_F(InfoGenDialog, ReadOnlyShowsOnlyOkAndTakesNoEdit)
{
    const std::vector<std::string> before = values(list);
    bool cancelShown = true, defaultShown = true, okShown = false;
    CGridControlEditor* editor = reinterpret_cast<CGridControlEditor*>(1);
    EXPECT_EQ(run({[&](HWND d) {
                       CInfoGenPage& page = dialogOf(d).m_pages[0];
                       cancelShown = DialogRunner::visible(page.m_hWnd, IDCANCEL);
                       defaultShown = DialogRunner::visible(page.m_hWnd, IDC_PAR_DEFAUT);
                       okShown = DialogRunner::visible(page.m_hWnd, IDOK);
                       editor = page.m_grille.Editor();
                       typeAt(d, 1, "refus\xE9");
                   },
                   [&](HWND d) { DialogRunner::click(dialogOf(d).m_pages[0].m_hWnd, IDOK); }},
                  TRUE),
              1);
    EXPECT_FALSE(cancelShown);
    EXPECT_FALSE(defaultShown);
    EXPECT_TRUE(okShown);
    EXPECT_EQ(editor, nullptr);
    EXPECT_EQ(values(list), before);
}

} // namespace

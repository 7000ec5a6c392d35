// The consumption view over a real document and a recording grid: opening on a network,
// the sliders' ends, the overload colours on a capture, the rows following
// "#DataMiseAJour", the overload warnings and the consumption report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "bpres_network_doc_ids.h"
#include "bpres_network_ids.h"
#include "document_fixture.h"
#include "framework/frame_messages.h"
#include "framework/grid_print.h"
#include "network/asi_document.h"
#include "network/consumption_view.h"
#include "../../../platform/mfc/tests/window_capture.h"

namespace networktest {
namespace {

// A grid that keeps its rows as "name current".
class RecordingGrid : public GrilleConso {
public:
    BOOL Creer(const CRect& r, CWnd*, UINT id) override {
        rect = r;
        created = id;
        return TRUE;
    }
    void Reinitialiser() override { rows.clear(); }
    void InsererLigne(int row, const CConsoLigne& line) override {
        if (row < 1 || row > int(rows.size()) + 1) return;
        rows.insert(rows.begin() + (row - 1), text(line));
    }
    void AfficherLigne(int row, const CConsoLigne& line) override {
        if (row >= 1 && row <= int(rows.size())) rows[size_t(row - 1)] = text(line);
    }
    void SupprimerLigne(int row) override {
        if (row >= 1 && row <= int(rows.size())) rows.erase(rows.begin() + (row - 1));
    }
    void SelectionnerLigne(int row) override { selected = row; }
    BOOL PlusDUneLigne() const override { return rows.size() > 1; }
    void SetRedessin(BOOL) override {}
    void ClicGauche(CPoint point) override { clicks.push_back(point); }
    void ClicDroit(CPoint point) override { clicks.push_back(point); }
    void Deplacer(const CRect& r) override { rect = r; }
    BOOL EstVisible() const override { return TRUE; }
    BOOL GetEntetes(CString& titre, CString (&lignes)[4]) const override {
        if (entetes.empty()) return FALSE;
        titre = entetes[0].c_str();
        for (int i = 0; i < 4; ++i) lignes[i] = entetes[size_t(i) + 1].c_str();
        return TRUE;
    }
    // Keeps what it was asked to print; takes the first header item, as a printer that
    // adopts items would, and leaves the others to the view.
    LRESULT Imprimer(CObArray& header, LPCTSTR title, BOOL preview, BOOL exporting, LPARAM value) override {
        printed.clear();
        for (INT_PTR i = 0; i < header.GetSize(); ++i)
            printed.push_back(LPCTSTR(static_cast<CImpressionElement*>(header[i])->m_strTexte));
        if (header.GetSize() > 0) {
            delete header[0];
            header.RemoveAt(0);
        }
        printTitle = title;
        printFlags = {preview, exporting, value};
        return 42;
    }
    static std::string text(const CConsoLigne& line) {
        CString t;
        t.Format("%s %.0f%s", (LPCTSTR)line.m_strNom, line.m_dCourant, line.m_bFilNoir ? " noir" : "");
        return std::string(LPCTSTR(t));
    }
    std::vector<std::string> rows;
    CRect rect;
    UINT created = 0;
    int selected = 0;
    std::vector<CPoint> clicks;
    std::vector<std::string> entetes;   // title, then heading lines 0 to 3
    std::vector<std::string> printed;
    std::string printTitle;
    std::tuple<BOOL, BOOL, LPARAM> printFlags{};
};

class ConsoHost : public DocumentHost {
public:
    GrilleConso* CreerGrilleConso() override { return grid = new RecordingGrid; }
    RecordingGrid* grid = nullptr;
};

class ConsumptionViewTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        network::SetHost(&consoHost);
        ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 700, 520), NULL, 0));
        doc = new CAsiDoc;
        doc->m_bAutoDelete = FALSE;   // the test deletes it, not its last view
    }
    void TearDown() override {
        // The view deletes itself with its window.
        frame.DestroyWindow();
        delete doc;
        CWnd::DeleteTempMap();
        win32PumpMessages();
        DocumentTest::TearDown();
    }
    CAsiDataVueMat* ajouter(const Produit& p, LONG segment, CAsiData* parent = nullptr, CAsiData* after = nullptr) {
        CAsiDataVueMat* e = produit(p);
        e->SetLibelle(p.designation);
        e->m_nSegment = segment;
        EXPECT_EQ(doc->GetDocMat()->AjouterNoeud(parent, after, nullptr, nullptr, e), 1);
        return e;
    }
    void ouvrir() {
        view = new CAsiConsoView;
        CCreateContext context;
        context.m_pCurrentDoc = doc;
        ASSERT_TRUE(view->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 700, 520), &frame, AFX_IDW_PANE_FIRST, &context));
        view->OnInitialUpdate();
    }
    std::string champ(int id) {
        CString text;
        view->GetDlgItemText(id, text);
        return std::string(LPCTSTR(text));
    }
    std::vector<std::string> segments() {
        std::vector<std::string> out;
        const int count = int(view->SendDlgItemMessage(IDC_CONSO_SEGMENTS, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[64] = {};
            view->SendDlgItemMessage(IDC_CONSO_SEGMENTS, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
            out.push_back(text);
        }
        return out;
    }
    LRESULT notifier(WPARAM code, LPARAM data) { return view->SendMessage(framework::msgDataMiseAJour, code, data); }
    void glisser(int id, int position) {
        CWnd* slider = view->GetDlgItem(id);
        slider->SendMessage(TBM_SETPOS, TRUE, position);
        view->SendMessage(WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), LPARAM(slider->GetSafeHwnd()));
    }
    // A supply of 2,000 mA and two slaves of 300 and 200 mA in segment 1.
    void reseau() {
        supply = ajouter({kTypeAlim, 2000, 0, "", "ZA-1", "Alim"}, 1);
        master = ajouter({kTypeMaitre, 100, 0, "M3", "ZM-1", "Maitre"}, 1, nullptr, supply);
        first = ajouter({kTypeEsclave, 300, 0, "S-7.F", "ZS-1", "Esclave 1"}, 1, master);
        second = ajouter({kTypeEsclave, 200, 0, "S-7.F", "ZS-2", "Esclave 2"}, 1, master, first);
    }

    ConsoHost consoHost;
    CWnd frame;
    CAsiDoc* doc = nullptr;
    CAsiConsoView* view = nullptr;
    CAsiDataVueMat *supply = nullptr, *master = nullptr, *first = nullptr, *second = nullptr;
};

TEST_F(ConsumptionViewTest, OpeningOnANetworkShowsItsSegment) {
    reseau();
    ouvrir();
    ASSERT_NE(consoHost.grid, nullptr);
    EXPECT_EQ(consoHost.grid->created, UINT(IDC_CONSO_GRILLE));
    EXPECT_EQ(segments(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(view->m_nSegment, 1);
    EXPECT_EQ(consoHost.grid->rows, (std::vector<std::string>{"Maitre 100", "Esclave 1 300", "Esclave 2 200"}));
    EXPECT_EQ(champ(IDC_CONSO_CAPACITE), "2.000 A");
    EXPECT_EQ(champ(IDC_CONSO_COURANT), "0.600 A");
    EXPECT_EQ(champ(IDC_CONSO_FACTEUR), "0.500");
    EXPECT_EQ(champ(IDC_CONSO_VARIABLE_MIN), "0.25");
    EXPECT_EQ(champ(IDC_CONSO_VARIABLE_MAX), "1.0");
    EXPECT_EQ(champ(IDC_CONSO_GLOBAL_MIN), "1.0");
    EXPECT_EQ(champ(IDC_CONSO_GLOBAL_MAX), "1.3");
    EXPECT_EQ(view->m_strCapacite, "2.000 A");
    EXPECT_EQ(doc->GetDocConso()->m_nSegmentSelectionne, 1);
    EXPECT_TRUE(BoxRecorder::boxes().empty());
    // The grid area ends 10 above control 1068.
    CRect below;
    view->GetDlgItem(IDC_CONSO_BAS_GRILLE)->GetWindowRect(&below);
    view->ScreenToClient(&below);
    EXPECT_EQ(consoHost.grid->rect.bottom, below.top - 10);
    // A click in the grid area reaches the grid relative to it.
    const CPoint at = consoHost.grid->rect.TopLeft() + CPoint(5, 7);
    view->SendMessage(WM_PARENTNOTIFY, WM_LBUTTONDOWN, MAKELPARAM(at.x, at.y));
    ASSERT_EQ(consoHost.grid->clicks.size(), 1u);
    EXPECT_EQ(consoHost.grid->clicks[0], CPoint(5, 7));
}

// The page laid out to its size: the grid across the page's width (its left margin on the
// right too, the template's width at the least), the sliders tall enough for their full
// thumb and the ticks under it, the segment list wide enough for its longest number.
TEST_F(ConsumptionViewTest, ThePageIsLaidOutToItsWidth) {
    reseau();
    ajouter({kTypeEsclave, 10, 0, "S-7.F", "ZS-9", "Loin"}, 1234567);
    ouvrir();
    auto rect = [&](int id) {
        CRect r;
        view->GetDlgItem(id)->GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r;
    };
    const CRect placed = consoHost.grid->rect;
    const CRect band = rect(IDC_CONSO_BANDE);
    const struct { int width, right; } sizes[] = {{700, 700 - placed.left}, {900, 900 - placed.left},
                                                  {300, band.right}};   // the template's grid ends with its band
    for (const auto& size : sizes) {
        view->MoveWindow(0, 0, size.width, 520);
        EXPECT_EQ(consoHost.grid->rect.left, placed.left) << size.width;
        EXPECT_NEAR(consoHost.grid->rect.right, size.right, 3) << size.width;
    }
    view->MoveWindow(0, 0, 700, 520);

    for (int id : {IDC_CONSO_CURSEUR_VARIABLE, IDC_CONSO_CURSEUR_GLOBAL}) {
        CRect thumb;
        view->GetDlgItem(id)->SendMessage(TBM_GETTHUMBRECT, 0, LPARAM(&thumb));
        EXPECT_GE(thumb.Height(), 20) << id;
        EXPECT_LE(thumb.bottom + 2 + 3, rect(id).Height()) << id << ": the ticks inside the slider";
    }
    for (const auto& [slider, above, below] : {std::tuple{IDC_CONSO_CURSEUR_VARIABLE, IDC_CONSO_TEXTE_1, IDC_CONSO_TEXTE_2},
                                               std::tuple{IDC_CONSO_CURSEUR_GLOBAL, IDC_CONSO_TEXTE_2, IDC_CONSO_BANDE}}) {
        EXPECT_GE(rect(slider).top, rect(above).bottom - 1) << slider;
        EXPECT_LE(rect(slider).bottom, below == IDC_CONSO_BANDE ? rect(below).bottom : rect(below).top + 1) << slider;
    }

    CWnd* list = view->GetDlgItem(IDC_CONSO_SEGMENTS);
    CClientDC dc(list);
    CFont* old = dc.SelectObject(CFont::FromHandle(HFONT(list->SendMessage(WM_GETFONT))));
    const int text = dc.GetTextExtent("1234567").cx;
    dc.SelectObject(old);
    EXPECT_GE(rect(IDC_CONSO_SEGMENTS).Width(), text + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE))
        << "the longest number shown whole beside the button";
    EXPECT_LT(rect(IDC_CONSO_SEGMENTS).right, rect(IDC_CONSO_CAPACITE).left);
}

TEST_F(ConsumptionViewTest, TheSlidersEndsAndTheModifiedDocument) {
    reseau();
    ouvrir();
    EXPECT_FALSE(doc->IsModified());
    const struct { int variable, global; double v, g; } ends[] = {{100, 100, 1.0, 1.3}, {0, 0, 0.25, 1.0}};
    for (const auto& e : ends) {
        glisser(IDC_CONSO_CURSEUR_VARIABLE, e.variable);
        glisser(IDC_CONSO_CURSEUR_GLOBAL, e.global);
        EXPECT_DOUBLE_EQ(view->m_dFacteurVariable, e.v);
        EXPECT_DOUBLE_EQ(view->m_dFacteurGlobal, e.g);
        EXPECT_DOUBLE_EQ(doc->GetDocConso()->m_dFacteurVariable, e.v);
        EXPECT_DOUBLE_EQ(doc->GetDocConso()->m_dFacteurGlobal, e.g);
        EXPECT_DOUBLE_EQ(view->GetSegment(1)->m_dFacteurVariable, e.v);
    }
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(champ(IDC_CONSO_FACTEUR), "0.250");
}

TEST_F(ConsumptionViewTest, OverloadedFieldsAreShownOnRed) {
    supply = ajouter({kTypeAlim, 100, 0, "", "ZA-1", "Alim"}, 1);
    first = ajouter({kTypeEsclave, 3000, 3000, "S-7.F", "ZS-1", "Gros"}, 1, nullptr, supply);
    ouvrir();
    CString warning;
    warning.Format(message(IDS_CONSO_SURCHARGE).c_str(), 1);
    EXPECT_EQ(messages(), (std::vector<std::string>{std::string(LPCTSTR(warning))}));
    EXPECT_TRUE(view->m_bSurchargeAffichee);
    view->UpdateWindow();
    auto redIn = [&](const Capture& capture, int id) {
        CRect r, window;
        view->GetDlgItem(id)->GetWindowRect(&r);
        frame.GetWindowRect(&window);
        r.OffsetRect(-window.left, -window.top);
        return capture.count(r, RGB(255, 0, 0));
    };
    {
        Capture capture(frame.GetSafeHwnd(), "network_consumption_overload");
        EXPECT_GT(redIn(capture, IDC_CONSO_CAPACITE), 0);
        EXPECT_GT(redIn(capture, IDC_CONSO_DEMANDE), 0);
        EXPECT_EQ(redIn(capture, IDC_CONSO_COURANT), 0);
    }
    // A bigger supply: no longer overloaded, no red.
    notifier(29, LPARAM(static_cast<CBasicData*>(supply)));
    supply->m_nSegment = 1;
    CAsiDataVueMat* big = produit({kTypeAlim, 8000, 0, "", "ZA-8", "Grosse alim"});
    big->m_nSegment = 1;
    doc->GetDocMat()->AjouterNoeud(nullptr, nullptr, nullptr, nullptr, big);
    notifier(28, LPARAM(static_cast<CBasicData*>(big)));
    EXPECT_FALSE(view->m_bSurchargeAffichee);
    view->Invalidate();
    view->UpdateWindow();
    Capture capture(frame.GetSafeHwnd(), "network_consumption_normal");
    EXPECT_EQ(redIn(capture, IDC_CONSO_CAPACITE), 0);
}

TEST_F(ConsumptionViewTest, RowsFollowTheDataUpdates) {
    reseau();
    ouvrir();
    auto* grid = consoHost.grid;
    auto send = [&](WPARAM code, CBasicData* object) { EXPECT_EQ(notifier(code, LPARAM(object)), 0x10000); };
    // 23 and 24: a consumer comes and goes.
    CAsiDataVueMat* third = ajouter({kTypeEsclave, 50, 0, "S-7.F", "ZS-3", "Esclave 3"}, 1, master, second);
    send(23, third);
    EXPECT_EQ(grid->rows.back(), "Esclave 3 50");
    EXPECT_EQ(champ(IDC_CONSO_COURANT), "0.650 A");
    send(24, third);
    EXPECT_EQ(grid->rows.size(), 3u);
    // 20: a repeater of segment 2 counts in segments 2 and 1; 21 takes it out of both.
    CAsiDataVueMat* repeater = ajouter({kTypeRepeteur, 20, 0, "", "ZR-1", "Repeteur"}, 2, nullptr, master);
    send(20, repeater);
    EXPECT_EQ(segments(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(grid->rows.back(), "Repeteur 20");
    EXPECT_EQ(view->GetSegment(2)->m_listeConsommateurs.GetCount(), 1);
    // 22: moved to segment 3, it leaves 1 (and 2 empties away).
    repeater->m_nSegment = 3;
    send(22, repeater);
    EXPECT_EQ(segments(), (std::vector<std::string>{"1", "3", "2"}));
    EXPECT_EQ(grid->rows.size(), 3u);
    send(21, repeater);
    EXPECT_EQ(segments(), (std::vector<std::string>{"1"}));
    // 25: an element moved to another segment; the list selects the first remaining one.
    second->m_nSegment = 2;
    send(25, second);
    EXPECT_EQ(segments(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(grid->rows, (std::vector<std::string>{"Maitre 100", "Esclave 1 300"}));
    second->m_nSegment = 1;
    CObArray changed;
    changed.Add(second);
    EXPECT_EQ(notifier(26, LPARAM(&changed)), 0x10000);
    EXPECT_EQ(segments(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(grid->rows, (std::vector<std::string>{"Maitre 100", "Esclave 1 300", "Esclave 2 200"}));
    // 27: row 2 changes cable.
    EXPECT_EQ(notifier(27, 2), 0x10000);
    EXPECT_TRUE(first->m_bFilNoir);
    EXPECT_EQ(grid->rows[1], "Esclave 1 0 noir") << "fed from the black cable, nothing from the AS-i cable";
    EXPECT_EQ(grid->selected, 2);
    // 28 to 30: supplies.
    send(29, supply);
    EXPECT_EQ(champ(IDC_CONSO_CAPACITE), "0.000 A");
    send(28, supply);
    EXPECT_EQ(champ(IDC_CONSO_CAPACITE), "2.000 A");
    send(30, supply);
    EXPECT_EQ(champ(IDC_CONSO_CAPACITE), "2.000 A");
    // Other codes, and elements no segment holds, change nothing.
    for (WPARAM code : {0, 6, 19, 31, 106, 112, 500}) send(code, first);
    CAsiDataVueMat stray;
    send(7, &stray);
    send(24, &stray);
    EXPECT_EQ(grid->rows.size(), 3u);
    // Printing queries: something to print, the orientation property.
    LONG printable = -1;
    EXPECT_EQ(view->SendMessage(framework::msgSelectionImpression, 3, LPARAM(&printable)), 0x10000);
    EXPECT_EQ(printable, 1);
    EXPECT_EQ(view->SendMessage(framework::msgSelectionImpression, 1, 0), 1);
    view->SendMessage(framework::msgSelectionImpression, 2, 2);
    EXPECT_EQ(view->SendMessage(framework::msgSelectionImpression, 1, 0), 2);
}

TEST_F(ConsumptionViewTest, WithoutSupplyEverySegmentWarnsWith6065) {
    ajouter({kTypeEsclave, 300, 0, "S-7.F", "ZS-1", "Esclave"}, 1);
    ajouter({kTypeEsclave, 300, 0, "S-7.F", "ZS-2", "Autre"}, 2);
    ajouter({kTypeEsclave, 0, 0, "S-7.F", "ZS-3", "Sans courant"}, 3);
    ouvrir();
    std::vector<std::string> expected;
    for (int n : {2, 1}) {
        CString text;
        text.Format(message(IDS_CONSO_SANS_ALIMENTATION).c_str(), n);
        expected.push_back(std::string(LPCTSTR(text)));
    }
    auto shown = messages();
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    BoxRecorder::boxes().clear();
    view->VerifierSegments();
    EXPECT_EQ(BoxRecorder::boxes().size(), 2u);
}

TEST_F(ConsumptionViewTest, TheReportOfATwoSegmentNetwork) {
    supply = ajouter({kTypeAlim, 2000, 0, "", "ZA-1", "Alim"}, 1);
    master = ajouter({kTypeMaitre, 100, 0, "M3", "ZM-1", "Maitre"}, 1, nullptr, supply);
    ajouter({kTypeEsclave, 300, 0, "S-7.F", "ZS-1", "Esclave 1"}, 1, master);
    CAsiDataVueMat* repeater = ajouter({kTypeRepeteur, 20, 0, "", "ZR-1", "Repeteur"}, 2, nullptr, master);
    ajouter({kTypeEsclave, 200, 0, "S-7.F", "ZS-2", "Esclave 2"}, 2, nullptr, repeater);
    ouvrir();
    CString noSupply;
    noSupply.Format(message(IDS_CONSO_SANS_ALIMENTATION).c_str(), 2);
    EXPECT_EQ(messages(), (std::vector<std::string>{std::string(LPCTSTR(noSupply))}));
    BoxRecorder::boxes().clear();
    const auto folder = std::filesystem::path(testing::TempDir()) / "consumption_report";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "conso.txt").string();
    view->ExporterConso(path.c_str());
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Segments 1 and 2 share a bucket: the segment made last comes first.
    std::string segmentsPart;
    {
        const std::string part = (folder / "segments.txt").string();
        CStdioFile file(part.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        view->GetSegment(2)->EcrireRapport(file, 2);
        view->GetSegment(1)->EcrireRapport(file, 1);
        file.Close();
        std::ifstream p(part, std::ios::binary);
        segmentsPart.assign((std::istreambuf_iterator<char>(p)), std::istreambuf_iterator<char>());
    }
    const std::string expected = message(IDS_CONSO_NOMBRE_SEGMENTS) + " 2\r\n\r\n" + message(IDS_CONSO_FACTEUR_VARIABLE) +
                                 " 0.500\r\n" + message(IDS_CONSO_FACTEUR_GLOBAL) + " 1.000\r\n" +
                                 message(IDS_CONSO_FACTEUR_AFFICHE) + " 0.500\r\n\r\n" + message(IDS_CONSO_TOTAL_RESEAU) +
                                 " 0.320 A\r\n" + segmentsPart;
    EXPECT_EQ(text, expected);
    CString done;
    done.Format(message(IDS_CONSO_RAPPORT_ECRIT).c_str(), 2, path.c_str());
    EXPECT_EQ(messages(), (std::vector<std::string>{std::string(LPCTSTR(done))}));
    // A folder that does not exist: the path is reported, no report message.
    BoxRecorder::boxes().clear();
    const std::string absent = (folder / "absent" / "conso.txt").string();
    view->ExporterConso(absent.c_str());
    CString failed;
    AfxFormatString1(failed, IDS_FICHIER_NON_ECRIT, absent.c_str());
    EXPECT_EQ(messages(), (std::vector<std::string>{std::string(LPCTSTR(failed))}));
    std::filesystem::remove_all(folder);
}

TEST_F(ConsumptionViewTest, PrintingPutsTheSegmentsFiguresUnderTheGridsHeadings) {
    reseau();
    doc->SetTitle("Projet");
    ouvrir();
    RecordingGrid& grid = *consoHost.grid;
    const auto print = [&](WPARAM code, LPARAM value) { return view->SendMessage(framework::msgSelectionImpression, code, value); };
    // Without heading texts the grid prints without a header.
    EXPECT_EQ(print(5, 0), 0x10000);
    EXPECT_EQ(grid.printed, std::vector<std::string>{});
    EXPECT_EQ(grid.printTitle, "Projet");
    EXPECT_EQ(grid.printFlags, std::make_tuple(FALSE, FALSE, LPARAM(0)));

    grid.entetes = {"Consumption", "line 0", "line 1", "line 2", "line 3"};
    const auto figures = [&] {
        CString capacity, variable, global, full, demand, total;
        variable.Format(" %.3f", view->m_dFacteurVariable);
        global.Format(" %.3f", view->m_dFacteurGlobal);
        // The currents on paper are those the page shows, in amperes (the segment keeps
        // milliamperes).
        view->GetDlgItemText(IDC_CONSO_COURANT, full);
        view->GetDlgItemText(IDC_CONSO_DEMANDE, demand);
        view->GetDlgItemText(IDC_CONSO_TOTAL, total);
        return std::vector<std::string>{
            message(IDS_CONSO_TITRE_SEGMENT) + " 1", message(IDS_CONSO_CAPACITE) + " " + LPCTSTR(view->m_strCapacite),
            message(IDS_CONSO_FACTEUR_VARIABLE) + LPCTSTR(variable), message(IDS_CONSO_FACTEUR_GLOBAL) + LPCTSTR(global),
            message(IDS_CONSO_COURANT_TOTAL) + " " + LPCTSTR(full), message(IDS_CONSO_DEMANDE) + " " + LPCTSTR(demand),
            message(IDS_CONSO_TOTAL_RESEAU) + " " + LPCTSTR(total)};
    };
    const struct {
        WPARAM code;
        LPARAM value;
        LRESULT answer;
        std::vector<std::string> headings;
        std::tuple<BOOL, BOOL, LPARAM> flags;
    } cases[] = {
        {5, 0, 0x10000, {"Consumption", "line 0", "line 1", "line 2"}, {FALSE, FALSE, 0}},
        {6, 0, 0x10000, {"Consumption", "line 0", "line 1", "line 2"}, {TRUE, FALSE, 0}},
        // Exporting: no line 0, line 3 for line 2, and the grid's own answer.
        {7, 9, 42, {"Consumption", "line 1", "line 3"}, {FALSE, TRUE, 9}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(print(c.code, c.value), c.answer) << c.code;
        std::vector<std::string> expected = c.headings;
        for (const std::string& line : figures()) expected.push_back(line);
        EXPECT_EQ(grid.printed, expected) << c.code;
        EXPECT_EQ(grid.printFlags, c.flags) << c.code;
    }
}

}  // namespace
}  // namespace networktest

// The network element editing dialogs through the input driver: the address offered and
// stepped, the keyed list, the information dialog the framework asks for, the connection
// rules and defaults, and the exchange buttons.
#include "grid_test_support.h"

#include "views/address_dialog.h"
#include "views/connection_dialog.h"
#include "views/exchange_dialog.h"
#include "views/info_dialog.h"
#include "views/list_dialog.h"

#include "bpres_element_dialogs_ids.h"
#include "framework/upward_services.h"
#include "network/address_table.h"
#include "network/asi_data.h"
#include "network/catalogue_info.h"
#include "network/network_host.h"

#include "../../../ui/services/infoform/tests/dialog_runner.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

using infoformtest::DialogRunner;

class ElementDialogsTest : public viewstest::ViewsTest {
protected:
    // A slave at `address` with two part numbers, A/B addressable when `ab`.
    static CAsiDataMat* slave(const char* address, bool ab) {
        auto* out = new CAsiDataMat(kTypeEsclave);
        out->m_strAdresse = address;
        out->m_strProfil = ab ? "7.A.E" : "7.F.F";
        out->m_strLibelle = "Capteur";
        out->m_pChoix = new gridtest::ListedChoice({{"3RK1", "Module", 1, 1}, {"3RK2", "Embase", 1, 1}});
        return out;
    }
    // A click on the upper (up) or lower (down) half of the spin control.
    static void spin(HWND dialog, bool up) {
        RECT r;
        ::GetWindowRect(::GetDlgItem(dialog, IDC_ADRESSE_SPIN), &r);
        const int y = up ? r.top + (r.bottom - r.top) / 4 : r.bottom - (r.bottom - r.top) / 4 - 1;
        win32MouseClick(Win32MouseButton::Left, (r.left + r.right) / 2, y);
    }
};

std::vector<std::string> texts(const CStringArray& list) {
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) out.emplace_back(list[i]);
    return out;
}

TEST_F(ElementDialogsTest, TheAddressDialogOffersTheElementsOwnAddressFirstAndKeepsTheTable) {
    CTableAdresses table(31);
    for (int n = 1; n <= 11; ++n) {
        CString a;
        a.Format("%d", n);
        table.AffecterAdresse(a);
    }
    table.AffecterAdresse("12A");
    std::unique_ptr<CAsiDataMat> element(slave("12A", true));
    CAsiDlgAdresse dialog;
    dialog.SetDonnees(element.get(), &table);
    std::string description, shown;
    BOOL okEnabled = FALSE;
    DialogRunner runner({[&](HWND d) {
                             description = DialogRunner::text(d, IDC_ADRESSE_ELEMENT);
                             shown = DialogRunner::text(d, IDC_ADRESSE_TEXTE);
                             okEnabled = ::IsWindowEnabled(::GetDlgItem(d, IDOK));
                             std::filesystem::create_directories("test-output");
                             EXPECT_TRUE(win32CaptureWindow(d, "test-output/views_address_dialog.png"));
                             spin(d, true);
                         },
                         [&](HWND d) {
                             EXPECT_EQ(DialogRunner::text(d, IDC_ADRESSE_TEXTE), "12B");
                             DialogRunner::click(d, IDOK);
                         }});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(description, "3RK1 3RK2 \r\nCapteur");
    EXPECT_EQ(shown, "12A");
    EXPECT_TRUE(okEnabled);
    ASSERT_GE(dialog.m_asAdresses.GetSize(), 4);
    const std::vector<std::string> offered = texts(dialog.m_asAdresses);
    EXPECT_EQ(std::vector<std::string>(offered.begin(), offered.begin() + 4),
              (std::vector<std::string>{"12A", "12B", "13A", "13B"}));
    EXPECT_EQ(std::string(dialog.m_strAdresse), "12B");
    // The dialog released and took the element's own address again: the table is as it was.
    EXPECT_EQ(table.GetEtat(12), DWORD(CTableAdresses::MoitieA));
    EXPECT_EQ(table.GetNbUtilisees(), 12);
}

TEST_F(ElementDialogsTest, TheSpinStopsAtBothEndsOfTheOfferedAddresses) {
    CTableAdresses table(3);
    table.AffecterAdresse("1");
    std::unique_ptr<CAsiDataMat> element(slave("2", false));
    table.AffecterAdresse("2");
    CAsiDlgAdresse dialog;
    dialog.SetDonnees(element.get(), &table);
    std::vector<std::string> seen;
    auto note = [&](HWND d) { seen.push_back(DialogRunner::text(d, IDC_ADRESSE_TEXTE)); };
    DialogRunner runner({[&](HWND d) { note(d); spin(d, false); },
                         [&](HWND d) { note(d); spin(d, false); },
                         [&](HWND d) { note(d); spin(d, true); },
                         [&](HWND d) { note(d); spin(d, true); },
                         [&](HWND d) { note(d); spin(d, true); },
                         [&](HWND d) { note(d); DialogRunner::click(d, IDCANCEL); }});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Offered: 2 (its own) and 3; the spin starts on 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "2", "2", "3", "3", "3"}));
    EXPECT_TRUE(dialog.m_strAdresse.IsEmpty());
}

TEST_F(ElementDialogsTest, WithNoAddressOfferedTheFieldIsEmptyAndOkDisabled) {
    CTableAdresses table(2);
    table.AffecterAdresse("1");
    table.AffecterAdresse("2");
    std::unique_ptr<CAsiDataMat> element(slave("", false));
    CAsiDlgAdresse dialog;
    dialog.SetDonnees(element.get(), &table);
    std::string shown = "?";
    BOOL okEnabled = TRUE;
    DialogRunner runner({[&](HWND d) {
                             shown = DialogRunner::text(d, IDC_ADRESSE_TEXTE);
                             okEnabled = ::IsWindowEnabled(::GetDlgItem(d, IDOK));
                             spin(d, true);
                         },
                         [&](HWND d) {
                             EXPECT_EQ(DialogRunner::text(d, IDC_ADRESSE_TEXTE), "");
                             DialogRunner::click(d, IDCANCEL);
                         }});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(shown, "");
    EXPECT_FALSE(okEnabled);
}

TEST_F(ElementDialogsTest, TheListDialogShowsKeyedLinesAndADoubleClickChoosesTheKey) {
    CAsiDlgChoixListe dialog;
    dialog.m_entrees.m_taches->SetAt("CNAVITEST", "Navigateur");
    dialog.m_entrees.m_taches->SetAt("ASITASK", "Catalogue AS-i");
    dialog.m_strCourant = "[ASITASK] Catalogue AS-i";
    std::string shown, selected;
    int lines = 0;
    DialogRunner runner({[&](HWND d) {
        shown = DialogRunner::text(d, IDC_CHOIX_LISTE_COURANT);
        HWND list = ::GetDlgItem(d, IDC_CHOIX_LISTE_LISTE);
        lines = int(::SendMessage(list, LB_GETCOUNT, 0, 0));
        char line[256] = "";
        ::SendMessage(list, LB_GETTEXT, ::SendMessage(list, LB_GETCURSEL, 0, 0), LPARAM(line));
        selected = line;
        // Double click on the navigator's line.
        const LRESULT index = ::SendMessage(list, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("[CNAVITEST] Navigateur"));
        ::SendMessage(list, LB_SETCURSEL, WPARAM(index), 0);
        ::SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_CHOIX_LISTE_LISTE, LBN_DBLCLK), LPARAM(list));
        EXPECT_EQ(DialogRunner::text(d, IDC_CHOIX_LISTE_COURANT), "[CNAVITEST] Navigateur");
        DialogRunner::click(d, IDOK);
    }});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shown, "[ASITASK] Catalogue AS-i");
    EXPECT_EQ(selected, "[ASITASK] Catalogue AS-i");
    EXPECT_GE(lines, 2);
    EXPECT_EQ(std::string(dialog.m_strCourant), "[CNAVITEST] Navigateur");
    EXPECT_EQ(std::string(dialog.m_strCle), "CNAVITEST");
}

TEST_F(ElementDialogsTest, TheFrameworksInformationDialogIsTemplate413WithTheInformationIcon) {
    struct Case {
        int button;
        int answer;
    } cases[] = {{IDOK, IDOK}, {IDCANCEL, IDCANCEL}};
    for (const Case& c : cases) {
        std::string text;
        bool icon = false;
        DialogRunner runner({[&](HWND d) {
            text = DialogRunner::text(d, IDC_INFORMATION_TEXTE);
            icon = ::SendDlgItemMessage(d, IDC_INFORMATION_ICONE, STM_GETICON, 0, 0) != 0;
            DialogRunner::click(d, c.button);
        }});
        EXPECT_EQ(framework::Application().DialogueInformation(nullptr, "Le projet ne contient aucun c\xE2" "ble."), c.answer);
        EXPECT_EQ(text, "Le projet ne contient aucun c\xE2" "ble.");
        EXPECT_TRUE(icon);
        EXPECT_EQ(runner.remaining(), 0u);
    }
}

// The connection rules of the catalogue information, and a main window that keeps the
// new-project defaults.
class ConnectionDialogTest : public ElementDialogsTest {
protected:
    void SetUp() override {
        ElementDialogsTest::SetUp();
        infoCat = (folder / "infocat.ini").string();
        write(infoCat,
              "[CARACTS]\r\nRACCORD=1\r\nLONG_CABLE=2\r\n[VALEURS]\r\nNULL=1\r\nM12=10\r\nM8=11\r\nBORNIER=13\r\n"
              "[RACCORD]\r\nM12=AVEC,AVEC\r\nM8=SANS,SANS\r\nBORNIER=OPT,OPT\r\n");
        CInfoCat::Init(infoCat.c_str(), "");
    }
    void TearDown() override {
        app.m_pMainWnd = nullptr;
        if (main) main->DestroyWindow();
        CInfoCat::Exit();
        ElementDialogsTest::TearDown();
    }
    // The names are given as the program stores them, in Windows-1252 ("d\xE9" "faut" is "défaut").
    static CAsiData* part(WORD type, const char* name) {
        auto* out = new CAsiData(type);
        out->m_strLibelle = name;
        return out;
    }
    struct Defaults : CFrameWnd, DefautsRaccordement {
        int first = 1;
        int GetDefaut() override { return first; }
        CAsiData* GetConnecteurParDefaut(WORD model) override { return model == 10 ? part(kTypeConnecteur, "M12 d\xE9" "faut") : nullptr; }
        CAsiData* GetRallongeParDefaut(WORD model) override { return model == 10 ? part(kTypeRallonge, "Rallonge d\xE9" "faut") : nullptr; }
    };
    void useMainWindow() {
        main = new Defaults;  // deletes itself when destroyed
        ASSERT_TRUE(main->Create(nullptr, "Principal", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
        app.m_pMainWnd = main;
    }
    static std::string label(const CAsiData* data) {
        return data ? std::string(data->m_strLibelle) : "(none)";
    }

    CWinApp app{"Raccordement"};
    Defaults* main = nullptr;
    std::string infoCat;
};

TEST_F(ConnectionDialogTest, WithoutAMainWindowInitFails) {
    CAsiDlgRaccordement dialog;
    EXPECT_FALSE(dialog.Init(10, nullptr));
}

TEST_F(ConnectionDialogTest, OkHoldsWhileARequiredPartIsMissing) {
    // The main window gives no defaults here: what the dialog holds is what it was given.
    auto* plain = new CFrameWnd;  // deletes itself when destroyed
    ASSERT_TRUE(plain->Create(nullptr, "Sans d\xE9" "fauts", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    app.m_pMainWnd = plain;
    std::unique_ptr<CAsiData> connector(part(kTypeConnecteur, "M12"));
    struct Case {
        WORD model;
        bool withConnector;
        std::vector<std::string> messages;  // boxes shown before the dialog closes
    } cases[] = {
        {10, false, {"Ce raccordement demande un connecteur."}},
        {10, true, {"Ce raccordement demande une rallonge."}},
        {11, false, {}},
        {13, true, {}},
    };
    for (const Case& c : cases) {
        frameworktest::boxes().clear();
        CAsiDlgRaccordement dialog;
        ASSERT_TRUE(dialog.Init(c.model, c.withConnector ? connector.get() : nullptr));
        DialogRunner runner({[](HWND d) { DialogRunner::press(d, IDOK); },
                             [](HWND d) { DialogRunner::click(d, IDCANCEL); }});
        const INT_PTR end = dialog.DoModal();
        std::vector<std::string> shown;
        for (const auto& box : frameworktest::boxes()) shown.push_back(win32AnsiToUtf8(box.text));
        EXPECT_EQ(shown, c.messages) << c.model;
        EXPECT_EQ(end, c.messages.empty() ? IDOK : IDCANCEL) << c.model;
        EXPECT_FALSE(dialog.UtiliseDefauts());
        std::unique_ptr<CAsiData> given(dialog.GetConnecteur());
        EXPECT_EQ(label(given.get()), c.withConnector ? "M12" : "(none)");
        EXPECT_NE(given.get(), connector.get());
    }
    app.m_pMainWnd = nullptr;
    plain->DestroyWindow();
}

TEST_F(ConnectionDialogTest, TheDefaultsFillTheDialogAndApplyWithoutIt) {
    useMainWindow();
    {
        // Shown: the element has no connector, so the type's default one is offered, and
        // the default cable always.
        CAsiDlgRaccordement dialog;
        ASSERT_TRUE(dialog.Init(10, nullptr));
        std::string connector, cable;
        DialogRunner runner({[&](HWND d) {
            connector = DialogRunner::text(d, IDC_RACCORDEMENT_CONNECTEUR);
            cable = DialogRunner::text(d, IDC_RACCORDEMENT_RALLONGE);
            std::filesystem::create_directories("test-output");
            EXPECT_TRUE(win32CaptureWindow(d, "test-output/views_connection_dialog.png"));
            DialogRunner::click(d, IDOK);
        }});
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(connector, "M12 d\xE9" "faut");
        EXPECT_EQ(cable, "Rallonge d\xE9" "faut");
        EXPECT_EQ(win32AnsiToUtf8(connector), "M12 défaut") << "the field shows the program's Windows-1252 text";
        std::unique_ptr<CAsiData> given(dialog.GetConnecteur());
        EXPECT_EQ(label(given.get()), "M12 d\xE9" "faut");
    }
    {
        // Not shown, with the defaults applying: the type's defaults all the same.
        main->first = 0;
        CAsiDlgRaccordement dialog;
        ASSERT_TRUE(dialog.Init(10, nullptr));
        EXPECT_TRUE(dialog.UtiliseDefauts());
        std::unique_ptr<CAsiData> connector(dialog.GetConnecteur()), cable(dialog.GetRallonge());
        EXPECT_EQ(label(connector.get()), "M12 d\xE9" "faut");
        EXPECT_EQ(label(cable.get()), "Rallonge d\xE9" "faut");
    }
    {
        // An element with its own connector keeps it in the dialog.
        main->first = 1;
        std::unique_ptr<CAsiData> own(part(kTypeConnecteur, "M12 propre"));
        CAsiDlgRaccordement dialog;
        ASSERT_TRUE(dialog.Init(10, own.get()));
        DialogRunner runner({[](HWND d) { DialogRunner::click(d, IDOK); }});
        EXPECT_EQ(dialog.DoModal(), IDOK);
        std::unique_ptr<CAsiData> connector(dialog.GetConnecteur());
        EXPECT_EQ(label(connector.get()), "M12 propre");
    }
}

// Records the additional catalogue's exchanges the dialog's buttons run.
struct ExchangeHost : NetworkHost {
    std::vector<std::string> calls;
    LONG OuvrirCatalogueAdditionnel(LPCTSTR code, WORD) override {
        calls.push_back(std::string("open ") + code);
        return 0;
    }
    void FermerCatalogueAdditionnel() override { calls.push_back("close"); }
    LONG ExporterReferences(HWND) override {
        calls.push_back("export");
        return 0;
    }
    LONG ImporterReferences(HWND) override {
        calls.push_back("import");
        return 0;
    }
};

// The text the dialog's tooltip window gets for a control (asked of the dialog), in UTF-8.
std::string tooltipText(HWND dialog, int control) {
    struct Search {
        HWND owner;
        HWND tip = nullptr;
    } search{dialog};
    ::EnumThreadWindows(::GetCurrentThreadId(),
                        [](HWND window, LPARAM data) -> BOOL {
                            auto* s = reinterpret_cast<Search*>(data);
                            char name[64] = "";
                            ::GetClassName(window, name, sizeof name);
                            if (::GetWindow(window, GW_OWNER) == s->owner && std::string(name) == TOOLTIPS_CLASS)
                                s->tip = window;
                            return s->tip == nullptr;
                        },
                        LPARAM(&search));
    if (!search.tip) return "(no tooltip)";
    char text[256] = "";
    TOOLINFO info{};
    info.cbSize = sizeof info;
    info.hwnd = dialog;
    info.uId = UINT_PTR(::GetDlgItem(dialog, control));
    info.uFlags = TTF_IDISHWND;
    info.lpszText = text;
    ::SendMessage(search.tip, TTM_GETTEXT, sizeof text, LPARAM(&info));
    return win32AnsiToUtf8(text);
}

TEST_F(ElementDialogsTest, TheExchangeButtonsRunTheirExchangeAndThePersonalOneNeedsTheNavigator) {
    const std::string infoCat = (folder / "infocat.ini").string();
    struct Case {
        const char* install;  // the [INSTALL] section, or none
        bool personal;
    } cases[] = {{"", false}, {"[INSTALL]\r\nCONNECT_CNAVI=0\r\n", false}, {"[INSTALL]\r\nCONNECT_CNAVI=1\r\n", true}};
    for (const Case& c : cases) {
        write(infoCat, std::string("[CATALOGUES]\r\nADD=ZID\r\n"));
        CInfoCat::Init(infoCat.c_str(), "");
        write(infoCat, std::string("[CATALOGUES]\r\nADD=ZID\r\n") + c.install);
        ExchangeHost host;
        NetworkHost* registered = &network::Host();
        network::SetHost(&host);
        CAsiDlgEchangeAdditionnel dialog;
        bool enabled = false;
        std::string tip;
        DialogRunner runner({[&](HWND d) {
            enabled = DialogRunner::enabled(d, IDC_ECHANGE_EXPORTER_PERSO);
            tip = tooltipText(d, IDC_ECHANGE_IMPORTER);
            DialogRunner::press(d, IDC_ECHANGE_EXPORTER);
            DialogRunner::press(d, IDC_ECHANGE_IMPORTER);
            if (enabled) DialogRunner::press(d, IDC_ECHANGE_EXPORTER_PERSO);
            DialogRunner::click(d, IDCANCEL);
        }});
        dialog.DoModal();
        network::SetHost(registered);
        CInfoCat::Exit();
        EXPECT_EQ(enabled, c.personal) << c.install;
        EXPECT_EQ(tip, "Importe des références d'un fichier dans le catalogue additionnel");
        std::vector<std::string> expected{"open ZID", "export", "close", "open ZID", "import", "close"};
        if (c.personal) expected.insert(expected.end(), {"open ZID", "export", "close"});
        EXPECT_EQ(host.calls, expected) << c.install;
    }
}

}  // namespace

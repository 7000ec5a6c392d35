// The about box with its general page and link, the registry reading, and the welcome
// dialog's pictures, tooltips and documentation buttons.
#include "views_fixture.h"

#include "views/about_box.h"
#include "views/asi_app.h"
#include "views/welcome_dialog.h"

#include "framework/nls_string.h"

#include "bpres_options_ids.h"
#include "bpres_welcome_ids.h"
#include "../../../ui/services/infoform/tests/dialog_runner.h"

#include <win32/registry.h>
#include <win32/shellapi.h>

#include <map>
#include <memory>
#include <regex>

namespace {

using infoformtest::DialogRunner;

// What the desktop's opener was asked to open, and how it answers.
std::vector<std::string>& opened() {
    static std::vector<std::string> files;
    return files;
}
int& openerStatus() {
    static int status = 0;
    return status;
}
int recordOpener(int argc, const char* const* argv) {
    opened().push_back(argc > 1 ? argv[argc - 1] : "");
    return openerStatus();
}

class AboutTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        app = std::make_unique<CAsiApp>();
        std::string name = std::string("about_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        std::free(const_cast<char*>(app->m_pszProfileName));
        app->m_pszProfileName = ::strdup(name.c_str());
        profile = windows + "/" + name;
        registry = windows + "/" + win32RegistryFileName;
        opened().clear();
        openerStatus() = 0;
        previousOpener = win32SetOpenerHook(recordOpener);
    }
    void TearDown() override {
        win32SetOpenerHook(previousOpener);
        app.reset();
        std::filesystem::remove(profile);
        std::filesystem::remove(registry);
        ViewsTest::TearDown();
    }
    std::unique_ptr<CAsiApp> app;
    std::string profile, registry;
    Win32OpenerHook previousOpener = nullptr;
};

TEST_F(AboutTest, RegistryValuesAreReadForReadingWithinEightyBytes) {
    CString text = "kept";
    EXPECT_EQ(LireValeurRegistre(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", "IdVersion", text), 0x80000000u);
    EXPECT_STREQ(text, "kept");
    write(registry, "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnholt\\Busplan]\nIdVersion=4.2.1\nLong=" + std::string(120, 'x') + "\n");
    EXPECT_EQ(LireValeurRegistre(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", "IdVersion", text), 6u);
    EXPECT_STREQ(text, "4.2.1");
    EXPECT_EQ(LireValeurRegistre(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", "Absent", text), 0x80000000u);
    EXPECT_STREQ(text, "4.2.1");
    // A value longer than the buffer is not read.
    EXPECT_EQ(LireValeurRegistre(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", "Long", text), 0x80000000u);
}

TEST_F(AboutTest, TheGeneralPageShowsTheProgramItsVersionDateAndTheMakersSite) {
    write(registry, "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnholt\\Busplan]\nIdVersion=4.2.1\n");
    app->WriteProfileString("Settings", "UrlSociety", "http://www.example.com/busplan");
    CAProposDlg dialog;
    std::map<int, std::string> texts;
    std::string title, ok;
    DialogRunner runner({[&](HWND d) {
                             title = DialogRunner::text(d, IDC_APROPOS_TITRE);
                             ok = DialogRunner::text(d, IDOK);
                             HWND page = dialog.m_pageGenerale.GetSafeHwnd();
                             for (int id : {IDC_APROPOS_PROGRAMME, IDC_APROPOS_VERSION, IDC_APROPOS_DATE, IDC_APROPOS_LIEN})
                                 texts[id] = DialogRunner::text(page, id);
                             std::filesystem::create_directories("test-output");
                             EXPECT_TRUE(win32CaptureWindow(d, "test-output/views_about.png"));
                             DialogRunner::click(page, IDC_APROPOS_LIEN);
                         },
                         [](HWND d) { DialogRunner::click(d, IDOK); }});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(title, std::string(TexteTraduit(IDS_APROPOS_TITRE)));
    EXPECT_EQ(ok, std::string(TexteTraduit(IDS_APROPOS_OK)));
    EXPECT_EQ(texts[IDC_APROPOS_PROGRAMME], std::string(TexteTraduit(IDS_APROPOS_PROGRAMME)));
    EXPECT_EQ(texts[IDC_APROPOS_VERSION], "4.2.1");
    EXPECT_TRUE(std::regex_match(texts[IDC_APROPOS_DATE], std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)"))) << texts[IDC_APROPOS_DATE];
    EXPECT_EQ(texts[IDC_APROPOS_DATE], std::string(views::DateProgramme()));
    EXPECT_EQ(texts[IDC_APROPOS_LIEN], "http://www.example.com/busplan");
    EXPECT_EQ(opened(), (std::vector<std::string>{"http://www.example.com/busplan"})) << "a click opens the link";
    EXPECT_TRUE(dialog.m_pageGenerale.m_lien.m_bVisite);
}

TEST_F(AboutTest, ALinkTheDesktopCannotOpenOnlyBeeps) {
    CAProposDlg dialog;
    openerStatus() = 3;
    UINT beeps = 0;
    DialogRunner runner({[&](HWND) {
                             beeps = win32BeepCount(nullptr);
                             dialog.m_pageGenerale.m_lien.m_lien = "http://nowhere.example";
                             DialogRunner::click(dialog.m_pageGenerale.GetSafeHwnd(), IDC_APROPOS_LIEN);
                         },
                         [&](HWND d) { DialogRunner::click(d, IDOK); }});
    dialog.DoModal();
    EXPECT_EQ(win32BeepCount(nullptr), beeps + 1);
    EXPECT_FALSE(dialog.m_pageGenerale.m_lien.m_bVisite);
    EXPECT_EQ(opened(), (std::vector<std::string>{"http://nowhere.example"}));
}

TEST_F(AboutTest, TheLinkFollowsTheMouseInAndOut) {
    CAProposDlg dialog;
    BOOL over = FALSE, after = TRUE;
    auto centre = [](HWND control) {
        RECT r;
        ::GetWindowRect(control, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    DialogRunner runner({[&](HWND) {
                             const POINT p = centre(dialog.m_pageGenerale.m_lien.GetSafeHwnd());
                             win32MouseMove(p.x, p.y);
                         },
                         [&](HWND d) {
                             over = dialog.m_pageGenerale.m_lien.m_bSurvol;
                             const POINT p = centre(::GetDlgItem(d, IDOK));
                             win32MouseMove(p.x, p.y);
                         },
                         [&](HWND d) {
                             after = dialog.m_pageGenerale.m_lien.m_bSurvol || dialog.m_pageGenerale.m_lien.m_bSuivi;
                             DialogRunner::press(d, IDOK);
                         }});
    dialog.DoModal();
    EXPECT_TRUE(over);
    EXPECT_FALSE(after);
}

TEST_F(AboutTest, TheFrameworksAboutOperationShowsTheAboutBox) {
    std::string title;
    DialogRunner runner({[&](HWND d) {
        title = DialogRunner::text(d, IDC_APROPOS_TITRE);
        DialogRunner::press(d, IDOK);
    }});
    app->AfficherAPropos();
    EXPECT_EQ(title, std::string(TexteTraduit(IDS_APROPOS_TITRE)));
    EXPECT_EQ(runner.remaining(), 0u);
}

TEST_F(AboutTest, AVersionMissingFromTheRegistryLeavesTheTemplatesText) {
    CAProposDlg dialog;
    std::string version;
    DialogRunner runner({[&](HWND d) {
        version = DialogRunner::text(dialog.m_pageGenerale.GetSafeHwnd(), IDC_APROPOS_VERSION);
        DialogRunner::press(d, IDOK);
    }});
    dialog.DoModal();
    EXPECT_EQ(version, "inconnue");
}

TEST_F(AboutTest, OnlyAnUnassociatedPdfIsReported) {
    struct Case {
        const char* file;
        int status;
        size_t boxes;
    } cases[] = {{"guide.pdf", 3, 1}, {"guide.PdF ", 3, 1}, {"guide.doc", 3, 0}, {"guide.pdf", 0, 0}, {"absent.pdf", 3, 0}};
    for (const Case& c : cases) {
        std::string file = path(c.file);
        if (std::string(c.file) != "absent.pdf") write(file, "%PDF");
        app->WriteProfileString("Pathnames", "DocPdf", file.c_str());
        app->WriteProfileString("Pathnames", "DocVideo", file.c_str());
        openerStatus() = c.status;
        frameworktest::boxes().clear();
        CAsiAccueil dialog;
        DialogRunner runner({[](HWND d) { DialogRunner::press(d, IDC_ACCUEIL_VIDEO); },
                             [](HWND d) { DialogRunner::press(d, IDC_ACCUEIL_PDF); },
                             [](HWND d) { DialogRunner::press(d, IDC_ACCUEIL_ANNULER); }});
        dialog.DoModal();
        EXPECT_EQ(frameworktest::boxes().size(), c.boxes) << c.file << " " << c.status;
    }
}

TEST_F(AboutTest, WelcomeButtonsShowTheirPicturesAndControlsTheirTooltips) {
    CAsiAccueil dialog;
    HANDLE images[2] = {};
    std::string tip;
    DialogRunner runner({[&](HWND d) {
        images[0] = reinterpret_cast<HANDLE>(::SendDlgItemMessage(d, IDC_ACCUEIL_VIDEO, BM_GETIMAGE, IMAGE_BITMAP, 0));
        images[1] = reinterpret_cast<HANDLE>(::SendDlgItemMessage(d, IDC_ACCUEIL_PDF, BM_GETIMAGE, IMAGE_BITMAP, 0));
        TOOLTIPTEXTA info = {};
        info.hdr.code = TTN_NEEDTEXTA;
        info.hdr.hwndFrom = d;  // the tooltip control, of id 0
        info.hdr.idFrom = UINT_PTR(::GetDlgItem(d, IDC_ACCUEIL_NOUVEAU));
        info.uFlags = TTF_IDISHWND;
        ::SendMessage(d, WM_NOTIFY, 0, LPARAM(&info));
        tip = info.szText;
        std::filesystem::create_directories("test-output");
        EXPECT_TRUE(win32CaptureWindow(d, "test-output/views_welcome_pictures.png"));
        DialogRunner::press(d, IDC_ACCUEIL_ANNULER);
    }});
    dialog.DoModal();
    EXPECT_NE(images[0], nullptr);
    EXPECT_NE(images[1], nullptr);
    EXPECT_EQ(tip, std::string(TexteTraduit(IDC_ACCUEIL_NOUVEAU)));
    EXPECT_FALSE(tip.empty());
}

}  // namespace

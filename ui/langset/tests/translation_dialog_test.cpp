#include "langset_fixture.h"

#include <commctrl.h>
#include <commdlg.h>
#include <tbx/tbx.h>

#include <cairo.h>
#include <memory>

namespace langset_test {
namespace {

// Pixels of a captured window that are plainly red.
int redPixels(HWND window, const std::string& png) {
    UpdateWindow(window);
    if (!win32CaptureWindow(window, png.c_str())) return -1;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> image(cairo_image_surface_create_from_png(png.c_str()),
                                                                       cairo_surface_destroy);
    cairo_surface_t* s = image.get();
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return -1;
    int red = 0;
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
        for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
            const uint32_t v = line[x];
            red += ((v >> 16) & 0xFF) > 200 && ((v >> 8) & 0xFF) < 80 && (v & 0xFF) < 80;
        }
    }
    return red;
}

class TranslationDialogTest : public LangsetTest {
protected:
    void SetUp() override {
        LangsetTest::SetUp();
        writeFile(AlsWriter()
                      .signature()
                      .list({{1024, 0, u"Generic"}, {0x0407, 0, u"German (Germany)"}, {0x0409, 0, u"English (United States)"}})
                      .block(NLS_TAG_DIALOG, 1, 300, 0x0409, {{0, 0, u"Settings"}})
                      .bytes());
        ASSERT_EQ(NlsEnableTranslation(), 2);
    }
    void TearDown() override {
        if (window && IsWindow(window)) DestroyWindow(window);
        win32SetCommonDialogHook(nullptr);
        LangsetTest::TearDown();
    }
    void open(DWORD options = 0) {
        NlsTranslateParams params{1024, options, 0};
        window = CreateDialogParam(langset::state().instances[0], MAKEINTRESOURCE(400), nullptr, langset::TranslationDlgProc,
                                   reinterpret_cast<LPARAM>(&params));
        ASSERT_TRUE(window);
        ShowWindow(window, SW_SHOW);
        win32PumpMessages();
        grid = TBFGetHandle(GetDlgItem(window, 480));
    }
    void command(int id, int code = BN_CLICKED) {
        SendMessage(window, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
        win32PumpMessages();
    }
    void chooseResource(const char* name) {
        HWND list = GetDlgItem(window, 472);
        const LRESULT at = SendMessage(list, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(name));
        ASSERT_NE(at, LB_ERR) << name;
        SendMessage(list, LB_SETCURSEL, WPARAM(at), 0);
        command(472, LBN_SELCHANGE);
    }
    std::string cell(int row) {
        char text[256] = "";
        TBFGetCellValue(grid, row, 0, text, sizeof text);
        return text;
    }
    std::vector<std::string> languageItems() {
        HWND list = GetDlgItem(window, 484);
        std::vector<std::string> items;
        for (int i = 0; i < ListView_GetItemCount(list); ++i) {
            char name[64] = "", code[8] = "";
            ListView_GetItemText(list, i, 0, name, sizeof name);
            ListView_GetItemText(list, i, 1, code, sizeof code);
            items.push_back(std::string(name) + "|" + code);
        }
        return items;
    }
    HWND window = nullptr;
    HTBF grid = nullptr;
};

TEST_F(TranslationDialogTest, ListsLanguagesAndEditsADialogsTexts) {
    open();
    EXPECT_EQ(languageItems(), (std::vector<std::string>{"English (United States)|0409", "German (Germany)|0407"}));
    EXPECT_EQ(IsDlgButtonChecked(window, 476), BST_CHECKED) << "the first language is chosen, then Menus";
    EXPECT_GE(SendDlgItemMessage(window, 472, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("Menu principal")), 0);

    CheckRadioButton(window, 476, 478, 474);
    command(474);
    chooseResource("R\xE9glages");
    ASSERT_EQ(TBFGetRowCount(grid), 3);
    EXPECT_EQ(cell(0), "Settings");
    EXPECT_EQ(cell(1), "Aide") << "untranslated: the reference language's text";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, 464)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, 466))) << "a dialog can be previewed";

    // The user types a translation into the second row: it shows red until it is stored.
    EXPECT_EQ(redPixels(GetDlgItem(window, 480), root + "/before.png"), 0);
    SetFocus(GetDlgItem(window, 480));
    win32PumpMessages();
    win32KeyPress(VK_DOWN);
    win32TypeText("2");
    win32KeyPress(VK_RETURN);
    win32PumpMessages();
    EXPECT_EQ(cell(1), "2") << "kept as text";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, 464)));
    EXPECT_GT(redPixels(GetDlgItem(window, 480), root + "/edited.png"), 0);
    command(464);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, 464)));
    EXPECT_EQ(redPixels(GetDlgItem(window, 480), root + "/stored.png"), 0);
    langset::Block stored = take(langset::BuildDialogBlock(0x0409, 0x0409, sampleModule(), 300));
    ASSERT_EQ(stored.entries.size(), 3u);
    EXPECT_EQ(text(stored.entries[0]), u"Settings");
    EXPECT_EQ(text(stored.entries[1]), u"2");
}

TEST_F(TranslationDialogTest, PendingEditsAreConfirmedBeforeSwitching) {
    open();
    CheckRadioButton(window, 476, 478, 474);
    command(474);
    chooseResource("R\xE9glages");
    const std::string before = readFile();
    TBFSetCellValue(grid, 0, 0, TBFT_TEXT, "Changed", TRUE);
    SendMessage(window, WM_COMMAND, MAKEWPARAM(480, TBFN_EDITOK), 0);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, 464)));
    shownMessages().clear();
    win32SetMessageBoxHook([](HWND, LPCSTR text, LPCSTR caption, UINT) {
        recordMessage(nullptr, text, caption, 0);
        return IDNO;
    });
    command(478);
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0], "Traduction de l'application: D\xE9sirez-vous valider les modifications en cours ?");
    EXPECT_EQ(readFile(), before) << "No drops the edits";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, 464)));
    win32SetMessageBoxHook(recordMessage);
}

TEST_F(TranslationDialogTest, DeleteAsksThenRemovesTheLanguage) {
    open();
    win32SetMessageBoxHook([](HWND, LPCSTR text, LPCSTR caption, UINT) {
        recordMessage(nullptr, text, caption, 0);
        return IDYES;
    });
    shownMessages().clear();
    command(454);
    win32SetMessageBoxHook(recordMessage);
    ASSERT_FALSE(shownMessages().empty());
    EXPECT_EQ(shownMessages()[0],
              "Traduction de l'application: Confirmez-vous la suppression de la langue <English (United States)> ?");
    DWORD language = 1024;
    ASSERT_TRUE(NlsGetLanguage(1024, &language, nullptr, 0));
    EXPECT_EQ(language, 0x0407u);
    EXPECT_FALSE(NlsGetLanguage(0x0407, &language, nullptr, 0)) << "English is gone";
}

TEST_F(TranslationDialogTest, ExportAsksThenWritesTheChosenFile) {
    open();
    static std::string chosen;
    chosen = root + "/out.tlt";
    win32SetCommonDialogHook([](HWND dialog, UINT, void*) { win32AnswerCommonDialog(dialog, chosen.c_str(), TRUE); });
    win32SetMessageBoxHook([](HWND, LPCSTR text, LPCSTR caption, UINT) {
        recordMessage(nullptr, text, caption, 0);
        return IDNO;  // not only the untranslated entries: all of them
    });
    shownMessages().clear();
    command(458);
    win32SetMessageBoxHook(recordMessage);
    ASSERT_FALSE(shownMessages().empty());
    EXPECT_EQ(shownMessages()[0].substr(0, 8), "Export: ");
    char value[64] = "";
    GetPrivateProfileString("65836", "0", "", value, sizeof value, chosen.c_str());
    EXPECT_STREQ(value, "Settings");
}

// Answers each modal dialog as it waits: records its title and cancels it.
std::vector<std::string>& modalTitles() {
    static std::vector<std::string> titles;
    return titles;
}
void cancelActiveDialog(void*) {
    HWND active = GetActiveWindow();
    char title[64] = "";
    GetWindowText(active, title, sizeof title);
    if (modalTitles().size() > 10) return;  // a dialog that does not close: the test fails, not hangs
    modalTitles().push_back(title);
    PostMessage(active, WM_COMMAND, IDCANCEL, 0);
}

TEST_F(TranslationDialogTest, RunsModallyAndForOneModule) {
    modalTitles().clear();
    win32SetIdleHook(cancelActiveDialog, nullptr);
    EXPECT_EQ(NlsTranslateApplicationEx(1024, nullptr, 0), 1);
    EXPECT_EQ(modalTitles(), std::vector<std::string>{"Traduction"});

    const std::string other = root + "/module.als";
    EXPECT_EQ(NlsTranslateModule(other.c_str(), sampleModule()), 1);
    win32SetIdleHook(nullptr, nullptr);
    EXPECT_TRUE(std::filesystem::exists(other)) << "the module's own language file";
    EXPECT_EQ(langset::state().instances.size(), 2u) << "the registered modules are back";
    EXPECT_EQ(langset::state().path, langset::lowerCased(alsPath.c_str()));
    EXPECT_EQ(NlsGetDefaultResourceInstance(), sampleModule());
}

TEST_F(TranslationDialogTest, PreviewShowsTheGridsTextsUnEscaped) {
    open();
    CheckRadioButton(window, 476, 478, 474);
    command(474);
    chooseResource("R\xE9glages");
    TBFSetCellValue(grid, 0, 0, TBFT_TEXT, "Aper\\tcu", TRUE);
    modalTitles().clear();
    win32SetIdleHook(cancelActiveDialog, nullptr);
    command(466);
    win32SetIdleHook(nullptr, nullptr);
    EXPECT_EQ(modalTitles(), std::vector<std::string>{"Aper\tcu"});
}

TEST_F(TranslationDialogTest, OnlyUserLanguagesAreRenamed) {
    writeFile(AlsWriter()
                  .signature()
                  .list({{1024, 0, u"Generic"}, {0x0409, 0, u"English (United States)"}, {0x800C, 0, u"Bureau"}})
                  .bytes());
    open();
    HWND list = GetDlgItem(window, 484);
    EXPECT_EQ(languageItems(), (std::vector<std::string>{"Bureau|800C", "English (United States)|0409"}));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, 468))) << "the first item is the user language";
    command(468);
    HWND edit = ListView_GetEditControl(list);
    ASSERT_TRUE(edit) << "a user language's label is edited";
    SetWindowText(edit, "Atelier");
    SendMessage(edit, WM_KEYDOWN, VK_RETURN, 0);
    win32PumpMessages();
    DWORD language = 0x0409;
    char name[32] = "";
    ASSERT_TRUE(NlsGetLanguage(0x0409, &language, name, sizeof name));
    EXPECT_STREQ(name, "Atelier") << "the list in the file takes the new name";

    ListView_SetItemState(list, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    win32PumpMessages();
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, 468)));
    ListView_EditLabel(list, 1);
    EXPECT_FALSE(ListView_GetEditControl(list)) << "a system language keeps its name";
}

TEST_F(TranslationDialogTest, ExchangeAllOptionExportsWithoutAsking) {
    open(NLS_OPTION_EXCHANGE_ALL);
    static std::string chosen;
    chosen = root + "/all.tlt";
    win32SetCommonDialogHook([](HWND dialog, UINT, void*) { win32AnswerCommonDialog(dialog, chosen.c_str(), TRUE); });
    shownMessages().clear();
    command(458);
    EXPECT_TRUE(shownMessages().empty());
    char value[64] = "";
    GetPrivateProfileString("65836", "0", "", value, sizeof value, chosen.c_str());
    EXPECT_STREQ(value, "Settings");
}

TEST_F(TranslationDialogTest, NewLanguageDialogFindsFreeUserLanguagesAndRefusesAFullList) {
    EXPECT_EQ(langset::FindFreeUserLanguage(0x040C), 0x800C);

    NlsTranslateParams params{1024, 0, 0};
    HWND created = CreateDialogParam(langset::state().instances[0], MAKEINTRESOURCE(402), nullptr,
                                     NlsTranslateLanguageDlgProcEx, reinterpret_cast<LPARAM>(&params));
    ASSERT_TRUE(created);
    CheckRadioButton(created, 206, 208, 208);
    SendMessage(created, WM_COMMAND, MAKEWPARAM(208, BN_CLICKED), 0);
    char code[8] = "";
    GetDlgItemText(created, 200, code, sizeof code);
    EXPECT_EQ(std::string(code).substr(0, 1), "8") << "a user sub-language";
    SetDlgItemText(created, 200, "800C");
    SetDlgItemText(created, 202, "Fran\xE7" "ais du bureau");
    SendMessage(created, WM_COMMAND, IDOK, 0);
    DestroyWindow(created);
    DWORD language = 0x0409;
    ASSERT_TRUE(NlsGetLanguage(0x0409, &language, nullptr, 0));
    EXPECT_EQ(language, 0x800Cu);
    EXPECT_EQ(langset::FindFreeUserLanguage(0x040C), 0x840C);

    for (DWORD more : {0x0410, 0x0413, 0x0416, 0x041D, 0x0406}) ASSERT_TRUE(NlsAddLanguage(nullptr, more));
    shownMessages().clear();
    created = CreateDialogParam(langset::state().instances[0], MAKEINTRESOURCE(402), nullptr,
                                NlsTranslateLanguageDlgProcEx, reinterpret_cast<LPARAM>(&params));
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Traduction de l'application: Trop de langues d\xE9" "finies !"}));
    if (created) DestroyWindow(created);
}

} // namespace
} // namespace langset_test

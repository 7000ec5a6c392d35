// The program in another language: the resource library's catalogue lets the translation
// library keep English texts for its menus and strings (imported from a translator's text
// file), and the start-up's language choice makes the main frame's menu, status texts and
// combo box come out in English; without the choice they stay French.
#include "document_fixture.h"
#include "fake_services.h"

#include "framework/dezorodo_app.h"
#include "framework/main_frame.h"
#include "framework/nls_string.h"

#include "bpres_ids.h"

#include "../../../ui/langset/src/langset_internal.h"

#include <fstream>
#include <sstream>

namespace {

constexpr WORD kAnglais = 0x0409;

std::string menuText(HMENU menu, UINT position) {
    char text[64] = "";
    ::GetMenuString(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

class TranslationTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        als = path("busplan.als");
        NlsSetAlsFileName(als.c_str());
        fakes.configuration.paths[10] = BPRES_LIBRARY;
    }
    void TearDown() override {
        NlsSetDefaultLanguage(NLS_GENERIC_LANGUAGE);
        NlsSetAlsFileName(langset::defaultAlsPath().c_str());
        langset::clearCache();
        FrameworkTest::TearDown();
    }
    // The start-up's language choice and resources, with the profile's language mode, over a
    // language file that knows English.
    void startUp(LONG mode) {
        ASSERT_TRUE(NlsAddLanguage(als.c_str(), kAnglais));
        fakes.configuration.settings = {{16393, mode}, {16394, kAnglais}};
        app.m_pModeIntegre = new CModeIntegre;
        ASSERT_TRUE(app.ChargerRessources());
        // In the program the resource library is the translation library's first module,
        // which makes it the default one; this run has registered others before.
        NlsSetDefaultResourceInstance(app.m_hResources);
    }
    // What a translator gives: the English text file, its sections moved to the place the
    // resource library has among the translation library's modules in this run, imported
    // into the language file.
    void importEnglish() {
        const unsigned place = langset::FindInstanceIndex(app.m_hResources);
        ASSERT_NE(place, unsigned(NLS_NO_INSTANCE));
        std::ifstream in(std::string(BUSPLAN_TEST_DATA_DIR) + "/english.tlt");
        ASSERT_TRUE(in);
        std::ostringstream out;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line[0] == '[') line = "[" + std::to_string(std::stoul(line.substr(1)) - 65536 + place * 65536) + "]";
            out << line << "\n";
        }
        std::string tlt = path("english.tlt");
        std::ofstream(tlt) << out.str();
        ASSERT_TRUE(langset::ExportImportAll(false, NLS_GENERIC_LANGUAGE, kAnglais, tlt.c_str()));
    }

    frameworktest::RegisteredFakes fakes;
    CDezorodoApp app{"Busplan"};
    std::string als;
};

TEST_F(TranslationTest, TheChosenLanguageTranslatesMenusAndStrings) {
    startUp(2);
    EXPECT_EQ(NlsGetDefaultLanguage(), kAnglais);
    importEnglish();

    auto* frame = new CMainFrame;
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
    HMENU menu = ::GetMenu(frame->m_hWnd);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menuText(menu, 0), "&File");
    EXPECT_EQ(menuText(menu, 1), "&?");
    HMENU file = ::GetSubMenu(menu, 0);
    EXPECT_EQ(menuText(file, 0), "&New\tCtrl+N");
    EXPECT_EQ(menuText(file, 3), "&Transfer to quotation");
    EXPECT_EQ(menuText(file, 5), "&Configuration de l'impression...") << "no English text: kept";
    EXPECT_EQ(menuText(::GetSubMenu(menu, 1), 1), "&About Busplan...");

    // Strings: the page pane's format, the combo box's entries, a plain string.
    frame->SetNumeroPage(3);
    EXPECT_EQ(std::string(frame->GetBarreEtat()->GetPaneText(1)), "Page 3 of 4");
    CPaletteManager* manager = frame->GetPaletteManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->CreerBarreOutils(frame, "", 10, FALSE));
    ASSERT_TRUE(frame->CreerCombo());
    ASSERT_EQ(frame->GetCombo().GetCount(), 3);
    CString entry;
    frame->GetCombo().GetLBText(2, entry);
    EXPECT_EQ(std::string(entry), "References view");
    CNlsString untitled;
    EXPECT_TRUE(untitled.LoadString(61443));
    EXPECT_EQ(std::string(untitled.GetText()), "Untitled");
    frame->DestroyWindow();
    app.ExitInstance();
}

TEST_F(TranslationTest, WithoutAChoiceTheResourcesOwnTextsStay) {
    NlsSetDefaultLanguage(NLS_GENERIC_LANGUAGE);
    startUp(0);
    EXPECT_EQ(NlsGetDefaultLanguage(), NLS_GENERIC_LANGUAGE);
    importEnglish();

    auto* frame = new CMainFrame;
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
    EXPECT_EQ(menuText(::GetMenu(frame->m_hWnd), 0), "&Fichier");
    frame->SetNumeroPage(3);
    EXPECT_EQ(std::string(frame->GetBarreEtat()->GetPaneText(1)), "Page 3 / 4");
    frame->DestroyWindow();
    app.ExitInstance();
}

} // namespace

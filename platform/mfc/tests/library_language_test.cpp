// The library's own texts (prompts, standard strings, status bar indicators, property sheet
// buttons) in the user's language. The suite runs in English whatever the host's language;
// a test that wants French says so.
#include "docview_fixture.h"

#include <afxext.h>
#include <afxpriv.h>

#include "../../win32/kernel32/tests/user_language_setting.h"

using namespace mfctest;

namespace {

// The host's language must not decide what the suite's English expectations see.
class EnglishHost : public testing::Environment {
    void SetUp() override { language_.emplace("C"); }
    void TearDown() override { language_.reset(); }
    std::optional<UserLanguageSetting> language_;
};
testing::Environment* const englishHost = testing::AddGlobalTestEnvironment(new EnglishHost);

using LibraryLanguage = DocViewTest;

TEST_F(LibraryLanguage, PromptsAndStandardTextsFollowTheUsersLanguage)
{
    struct Case {
        const char* lang;
        std::vector<std::string> texts;  // the failed command's box, a formatted prompt, two strings, two panes
    };
    const Case cases[] = {
        {"fr_FR.UTF-8",
         {"La commande a \xE9" "chou\xE9.", "Enregistrer les modifications apport\xE9" "es \xE0 plan.pln ?",
          "Sans titre", "Tous les fichiers (*.*)", "Pr\xEAt", "MAJ"}},
        {"en_US.UTF-8", {"Command failed.", "Save changes to plan.pln?", "Untitled", "All Files (*.*)", "Ready", "CAP"}},
        {"de_DE.UTF-8", {"Command failed.", "Save changes to plan.pln?", "Untitled", "All Files (*.*)", "Ready", "CAP"}},
    };
    for (const Case& c : cases) {
        UserLanguageSetting language(c.lang);
        boxes.clear();
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        ASSERT_EQ(boxes.size(), 1u);
        std::vector<std::string> texts = {boxes[0]};
        CString text;
        AfxFormatString1(text, AFX_IDP_ASK_TO_SAVE, "plan.pln");
        texts.push_back(std::string(text));
        for (UINT id : {AFX_IDS_UNTITLED, AFX_IDS_ALLFILTER}) {
            AfxFormatString1(text, id, "");
            texts.push_back(std::string(text));
        }
        for (UINT id : {UINT(AFX_IDS_IDLEMESSAGE), UINT(ID_INDICATOR_CAPS)}) texts.push_back(mfc::standardBarText(id));
        EXPECT_EQ(texts, c.texts) << c.lang;
    }
}

} // namespace

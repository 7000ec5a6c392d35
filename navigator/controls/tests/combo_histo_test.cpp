// The history combo box: a table of histories in the settings file and texts added,
// against the list shown and the keys written when the window goes.
#include "cnavi/combo_histo.h"

#include "cnavi/configur.h"

#include <busplan/scratch_folder.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace cnavi;

namespace {

using Texts = std::vector<std::string>;

class ComboHisto : public ::testing::Test {
protected:
    void SetUp() override
    {
        ini = (scratch.path() / "cnavi.ini").string();
        settings.SetIniFile(ini.c_str());
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Barre", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    }
    void TearDown() override { parent.DestroyWindow(); }

    // Writes the section's keys; an empty text writes an empty value.
    void writeHistory(const char* section, const std::vector<std::pair<int, std::string>>& keys)
    {
        std::ofstream out(ini);
        out << "[" << section << "]\n";
        for (const auto& [index, text] : keys) out << section << "_" << index << "=" << text << "\n";
    }
    Texts shown(CComboHisto& combo)
    {
        Texts texts;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            texts.emplace_back(LPCSTR(text));
        }
        return texts;
    }
    std::string written(const char* section, int index)
    {
        char value[300] = {};
        CString key;
        key.Format("%s_%d", section, index);
        ::GetPrivateProfileString(section, key, "<none>", value, sizeof value, ini.c_str());
        return value;
    }

    CWinApp app{"Navigateur"};
    busplan::ScratchFolder scratch{"histotest_"};
    std::string ini;
    CConfigur settings;
    CWnd parent;
};

TEST_F(ComboHisto, TextsAddedToAHistory)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> keys;
        std::vector<std::string> typed;  // each typed, then added
        Texts expected;
    };
    const Case cases[] = {
        {"empty history", {}, {"abc"}, {"abc"}},
        {"gaps leave no gap", {{0, "a"}, {2, ""}, {3, "b"}, {9, "c"}}, {}, {"a", "b", "c"}},
        {"ten: the oldest goes", {{0, "t0"}, {1, "t1"}, {2, "t2"}, {3, "t3"}, {4, "t4"}, {5, "t5"}, {6, "t6"}, {7, "t7"}, {8, "t8"}, {9, "t9"}},
         {"new"}, {"new", "t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"}},
        {"equal text stays in place", {{0, "x"}, {1, "ABC"}}, {"ABC"}, {"x", "ABC"}},
        {"case counts", {{0, "ABC"}}, {"abc", "ABC"}, {"abc", "ABC"}},
        {"a prefix is no equal", {{0, "abc"}}, {"ab"}, {"ab", "abc"}},
        {"the later of two prefix matches", {{0, "abcd"}, {1, "abc"}}, {"abc"}, {"abcd", "abc"}},
        {"an empty text is added once", {{0, "a"}}, {"", ""}, {"", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeHistory("SEARCH", c.keys);
        auto* combo = new CComboHisto;
        ASSERT_TRUE(combo->Create(&settings, "SEARCH", CRect(0, 0, 200, 200), &parent, 1019));
        EXPECT_FALSE(combo->GetStyle() & WS_VISIBLE) << "the caller shows it";
        for (const std::string& text : c.typed) {
            combo->SetCurSel(-1);
            combo->SetWindowText(text.c_str());
            combo->AddToHistory();
        }
        EXPECT_EQ(shown(*combo), c.expected);
        combo->DestroyWindow();
        delete combo;
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(written("SEARCH", int(i)), c.expected[i]) << i;
    }
}

TEST_F(ComboHisto, TextsTypedAndChosenByTheUser)
{
    writeHistory("SEARCH", {{0, "disjoncteur"}, {1, "relais"}});
    CComboHisto combo;
    ASSERT_TRUE(combo.Create(&settings, "SEARCH", CRect(10, 10, 210, 200), &parent, 1019));
    combo.ShowWindow(SW_SHOW);
    combo.SetFocus();
    win32TypeText("moteur");
    win32PumpMessages();
    combo.AddToHistory();
    EXPECT_EQ(shown(combo), (Texts{"moteur", "disjoncteur", "relais"}));

    // Choosing an entry with the keys and adding it again changes nothing.
    combo.SetFocus();
    win32KeyPress(VK_DOWN);
    win32KeyPress(VK_DOWN);
    win32PumpMessages();
    EXPECT_EQ(combo.GetCurSel(), 1);
    combo.AddToHistory();
    EXPECT_EQ(shown(combo), (Texts{"moteur", "disjoncteur", "relais"}));
    combo.DestroyWindow();
    EXPECT_EQ(written("SEARCH", 0), "moteur");
}

TEST_F(ComboHisto, ASelectedEntryIsTakenWholeAndKeysBeyondTheCountStay)
{
    const std::string longEntry(200, 'L');
    writeHistory("REF", {{0, "a"}, {1, longEntry}, {5, "old"}});
    CComboHisto combo;
    ASSERT_TRUE(combo.Create(&settings, "REF", CRect(0, 0, 200, 200), &parent, 127));
    combo.SetCurSel(1);
    combo.AddToHistory();
    EXPECT_EQ(shown(combo), (Texts{"a", longEntry, "old"})) << "the selected entry is in the list already";
    combo.SetCurSel(-1);
    combo.SetWindowText("b");
    combo.AddToHistory();
    combo.DestroyWindow();
    EXPECT_EQ(written("REF", 0), "b");
    EXPECT_EQ(written("REF", 2), longEntry);
    EXPECT_EQ(written("REF", 3), "old");
    EXPECT_EQ(written("REF", 5), "old") << "keys beyond the count keep what they held";
}

} // namespace

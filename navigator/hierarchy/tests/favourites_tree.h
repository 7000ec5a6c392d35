// The favourites tree's fixture: two markets (AB and CD) whose nodes the tests' access keys
// name, FAV00.BIN written by hand in the temporary folder, a result view that records the
// messages it gets, and a message-box hook.
#pragma once

#include "cnavi/data_favoris.h"
#include "cnavi/list_favoris.h"
#include "market_bases.h"

#include <string>
#include <vector>

namespace favtest {

inline std::string le16(unsigned v) { return std::string{char(v & 0xFF), char(v >> 8 & 0xFF)}; }
inline std::string le32(unsigned long v) { return le16(unsigned(v & 0xFFFF)) + le16(unsigned(v >> 16 & 0xFFFF)); }
inline std::string text(const std::string& s) { return std::string(1, char(s.size())) + s; }

// One node record: key, label, expanded, kind, child count (the children follow).
inline std::string record(const std::string& key, const std::string& label, unsigned expanded, unsigned kind,
                          unsigned children)
{
    return text(key) + text(label) + le32(expanded) + le16(kind) + le16(children);
}
const std::string kHeader = le32(0x000F89A3) + le32(1);
const std::string kNewClass = std::string("\xFF\xFF\x00\x00\x0C\x00", 6) + "CDataFavoris";
const std::string kKnownClass = le16(0x8001);

// Keys: entry node 2 (PRODUCT), base number, then the positions with their labels.
const std::string kKeySensorOne = "2|1|0\xB2Sensors\xB2|0\xB2Sensor one\xB2";
const std::string kKeySensorTwo = "2|1|0\xB2Sensors\xB2|1\xB2Sensor two\xB2";
const std::string kKeyToolOne = "2|2|0\xB2Tools\xB2|0\xB2Tool one\xB2";

const char* const kMarketAB =
    "group|S|102|0|Sensors|1|\n"
    "model|M1|5|S|Sensor one|AB|1|1||\n"
    "model|M2|2|S|Sensor two|AB|2|1||\n"
    "model|M3|1|S|Sensor three|AB|3|1||\n";
const char* const kMarketCD =
    "group|T|102|0|Tools|1|\n"
    "model|N1|1|T|Tool one|CD|1|1||\n";

// A window standing for the result view: it keeps the messages 1041 it gets.
class RecordingResultView : public CWnd {
public:
    struct Selection {
        WPARAM position;
        LPARAM doubleClick;
    };
    std::vector<Selection> selections;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CListFavoris::kSelectResultMessage) selections.push_back({wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class FavouritesTest : public MarketBasesTest {
protected:
    void SetUp() override
    {
        MarketBasesTest::SetUp();
        boxes().clear();
        previousHook_ = win32SetMessageBoxHook(&FavouritesTest::recordBox);
        ASSERT_TRUE(resultView.CreateEx(0, nullptr, "Resultats", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
        panes.resultView = &resultView;
    }
    void TearDown() override
    {
        if (tree.GetSafeHwnd() != nullptr) tree.DestroyWindow();
        if (resultView.GetSafeHwnd() != nullptr) resultView.DestroyWindow();
        win32SetMessageBoxHook(previousHook_);
        MarketBasesTest::TearDown();
    }
    // Both markets open (or those `listed`), then the tree made over FAV00.BIN.
    void open(const std::string& listed = "")
    {
        openMarkets({{"AB", "Market AB", kMarketAB}, {"CD", "Market CD", kMarketCD}}, "", listed);
        ASSERT_TRUE(tree.Create(&settings, CRect(0, 0, 300, 400), &panes, 1101));
    }
    std::string favouritesFile() { return at("tmp/FAV00.BIN"); }
    std::vector<std::string> lines() const { return TreeLines(tree); }
    // Destroys the tree (which writes its file) and answers the file's bytes.
    std::string closeAndRead()
    {
        tree.DestroyWindow();
        return read(favouritesFile());
    }

    struct Box {
        std::string text, caption;
        UINT type;
    };
    static std::vector<Box>& boxes()
    {
        static std::vector<Box> shown;
        return shown;
    }

    RecordingResultView resultView;
    CListFavoris tree;

private:
    static int recordBox(HWND, LPCSTR text, LPCSTR caption, UINT type)
    {
        boxes().push_back({text ? text : "", caption ? caption : "", type});
        return IDOK;
    }
    MessageBoxHook previousHook_ = nullptr;
};

} // namespace favtest

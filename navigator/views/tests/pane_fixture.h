// The panes' fixture: the four views of the navigator frame created over a small frame that
// stands in for the navigator's (it relays 1036 and 1040 to the panes as the real frame
// does) and for the navigator window (it records what the panes ask of the toolbar, the
// exit and the sending of results), over two market bases of the hierarchy tests.
#pragma once

#include "cnavi/hier_view.h"
#include "cnavi/info_views.h"
#include "cnavi/main_view.h"
#include "cnavi/mainwnd_messages.h"
#include "cnavi/pane_links.h"
#include "cnavi/program_launch.h"

#include "cnavi/mm_node.h"
#include "market_bases.h"

#include <widgetry/grid_wnd.h>

#include <string>
#include <vector>

class PaneHost : public CFrameWnd, public cnavi::INavigatorFrame, public cnavi::INavigatorWindowLink {
public:
    CConfigur* settings = nullptr;
    cnavi::CMainView* main = nullptr;
    cnavi::CHierView* hier = nullptr;
    cnavi::CInfoView* info = nullptr;
    cnavi::CDescView* desc = nullptr;

    // What the panes asked of the window, one line each ("result commands 1", "enable 40024
    // 1", "favourites 0 0 1", "exit", "send -1", "search text X", "part number text X",
    // "clear search", "search history X", "part number history").
    std::vector<std::string> calls;
    // The modes and indexes relayed.
    std::vector<LPARAM> modes;
    std::vector<WPARAM> selections;
    // Whether 1036 reaches the information and description views.
    bool relayModesToInfoPanes = true;

    CConfigur* GetSettings() override { return settings; }
    cnavi::CMainView* GetMainView() override { return main; }
    cnavi::CHierView* GetHierView() override { return hier; }

    void EnableResultCommands(BOOL enable) override { calls.push_back("result commands " + std::to_string(enable)); }
    void EnableCommand(UINT id, BOOL enable) override
    {
        calls.push_back("enable " + std::to_string(id) + " " + std::to_string(enable));
    }
    void SetToolbarControls(BOOL a, BOOL b, BOOL c) override
    {
        calls.push_back("favourites " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    }
    void Exit() override { calls.push_back("exit"); }
    void SendResultToClient(int index) override { calls.push_back("send " + std::to_string(index)); }
    void SetSearchText(LPCSTR text) override { calls.push_back(std::string("search text ") + text); }
    void SetPartNumberText(LPCSTR text) override { calls.push_back(std::string("part number text ") + text); }
    void ClearSearchText() override { calls.push_back("clear search"); }
    void AddSearchHistory(LPCSTR text) override { calls.push_back(std::string("search history ") + text); }
    void AddPartNumberHistory() override { calls.push_back("part number history"); }

    bool called(const std::string& line) const
    {
        for (const std::string& c : calls)
            if (c == line) return true;
        return false;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == cnavi::kMsgSetMode) {
            modes.push_back(lParam);
            for (CWnd* pane : {static_cast<CWnd*>(main), static_cast<CWnd*>(info), static_cast<CWnd*>(desc)})
                if (pane != nullptr && pane->GetSafeHwnd() != nullptr && (pane == main || relayModesToInfoPanes))
                    pane->SendMessage(message, wParam, lParam);
            return 1;
        }
        if (message == cnavi::kMsgSelectionChanged) {
            selections.push_back(wParam);
            for (CWnd* pane : {static_cast<CWnd*>(info), static_cast<CWnd*>(desc), static_cast<CWnd*>(hier)})
                if (pane != nullptr && pane->GetSafeHwnd() != nullptr) pane->SendMessage(message, wParam, lParam);
            return 1;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

// Entry nodes of the four modes, then FUNCTION: Move (Rotate with three models, Push), and
// PRODUCT: Drives; the models' documents name a PDF data sheet, a film and guides.
inline std::string paneMarketLines(const std::string& code)
{
    return "document|DOC_" + code + "|30|1|30|Data sheet|SHEET-1.PDF|\n"
           "group|F1|101|0|Move|1|\n"
           "group|F11|101|F1|Rotate|1|\n"
           "group|F12|101|F1|Push|1|\n"
           "group|P1|102|0|Drives|1|\n"
           "model|" + code + "-M1|2|F11|Master one|" + code + "-M1|1|1|A master|\n"
           "model|" + code + "-M2|5|F11|Slave two|" + code + "-M2|2|1|A slave|DOC_" + code + "\n"
           "model|" + code + "-M3|5|F11,P1|Slave three|" + code + "-M3|3|1|Another slave|\n";
}

class PaneTest : public MarketBasesTest {
protected:
    void SetUp() override
    {
        MarketBasesTest::SetUp();
        AfxSetResourceHandle(cnavi::NavigatorResources());
        started().clear();
        startAnswer() = 33;
        previousStarter = cnavi::SetProgramStarter(&PaneTest::recordStart);
    }
    void TearDown() override
    {
        if (host != nullptr && host->GetSafeHwnd() != nullptr) host->DestroyWindow();
        cnavi::SetProgramStarter(previousStarter);
        MarketBasesTest::TearDown();
    }

    // Opens markets AB and CD with `extra` settings lines, every mode allowed, and creates
    // the four panes over the host frame, each given its initial update.
    void createPanes(const std::string& extra = "")
    {
        openMarkets({{"AB", "Market AB", paneMarketLines("AB")}, {"CD", "Market CD", paneMarketLines("CD")}}, extra);
        settings.SetModeInterface(0xFFFF);
        host = new PaneHost;  // deletes itself with its window
        host->settings = &settings;
        ASSERT_TRUE(host->Create(nullptr, "Panes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
        host->hier = new cnavi::CHierView;
        host->main = new cnavi::CMainView;
        host->desc = new cnavi::CDescView;
        host->info = new cnavi::CInfoView;
        ASSERT_TRUE(host->hier->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 250, 560), host, 1));
        ASSERT_TRUE(host->main->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(250, 0, 780, 360), host, 2));
        ASSERT_TRUE(host->desc->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(250, 360, 500, 560), host, 3));
        ASSERT_TRUE(host->info->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(500, 360, 780, 560), host, 4));
        host->main->OnInitialUpdate();
        host->hier->OnInitialUpdate();
        host->desc->OnInitialUpdate();
        host->info->OnInitialUpdate();
    }

    void setting(const char* section, const char* key, const char* value)
    {
        ::WritePrivateProfileString(section, key, value, iniFile.c_str());
    }
    cnavi::CMainView& mainView() { return *host->main; }
    cnavi::CHierView& hierView() { return *host->hier; }

    // Reports a cell of a grid to the main view as the grid does.
    LRESULT select(UINT gridId, UINT row, UINT col)
    {
        GRIDCELLMSG cell{};
        cell.wRow = WORD(row);
        cell.wCol = WORD(col);
        return mainView().OnSelChange(gridId, LPARAM(&cell));
    }
    LRESULT activate(UINT gridId, UINT row, UINT col)
    {
        GRIDCELLMSG cell{};
        cell.wRow = WORD(row);
        cell.wCol = WORD(col);
        return mainView().OnCellChange(gridId, LPARAM(&cell));
    }
    // Runs what the view posted to itself (command 1025).
    static void pump()
    {
        MSG message;
        while (::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&message);
    }
    std::vector<std::string> shownLabels()
    {
        std::vector<std::string> out;
        CObArray* nodes = mainView().GetNodeList();
        for (INT_PTR i = 0; nodes != nullptr && i < nodes->GetSize(); ++i) {
            CString label;
            static_cast<CMMNode*>(nodes->GetAt(i))->GetLabel(label);
            out.emplace_back(label);
        }
        return out;
    }

    // What the starter was asked to start, one line each: the program, then each argument in
    // brackets ("file " before a file's).
    static std::vector<std::string>& started()
    {
        static std::vector<std::string> lines;
        return lines;
    }
    static UINT& startAnswer()
    {
        static UINT answer = 33;
        return answer;
    }
    static UINT recordStart(LPCSTR program, const std::vector<cnavi::ProgramArgument>& arguments)
    {
        std::string line(program != nullptr ? program : "");
        for (const cnavi::ProgramArgument& argument : arguments)
            line += std::string(" [") + (argument.isFile ? "file " : "") + std::string(argument.text) + "]";
        started().push_back(line);
        return startAnswer();
    }

    PaneHost* host = nullptr;
    cnavi::ProgramStarter previousStarter = nullptr;
};

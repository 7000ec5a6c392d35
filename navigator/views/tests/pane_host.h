// A small frame that stands in for the navigator's around the four panes (it relays 1036
// and 1040 to them as the real frame does) and for the navigator window (it records what
// the panes ask of the toolbar, the exit and the sending of results). Tests and the fuzz
// target use it.
#pragma once

#include "cnavi/hier_view.h"
#include "cnavi/info_views.h"
#include "cnavi/main_view.h"
#include "cnavi/mainwnd_messages.h"
#include "cnavi/pane_links.h"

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

// Creates the four panes over `host` (already created) and gives each its initial update.
inline bool CreatePanes(PaneHost& host)
{
    host.hier = new cnavi::CHierView;  // each deletes itself with its window
    host.main = new cnavi::CMainView;
    host.desc = new cnavi::CDescView;
    host.info = new cnavi::CInfoView;
    if (!host.hier->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 250, 560), &host, 1) ||
        !host.main->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(250, 0, 780, 360), &host, 2) ||
        !host.desc->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(250, 360, 500, 560), &host, 3) ||
        !host.info->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(500, 360, 780, 560), &host, 4))
        return false;
    host.main->OnInitialUpdate();
    host.hier->OnInitialUpdate();
    host.desc->OnInitialUpdate();
    host.info->OnInitialUpdate();
    return true;
}

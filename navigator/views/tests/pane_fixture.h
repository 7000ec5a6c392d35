// The panes' fixture: the four views over the host frame of pane_host.h, over two market
// bases of the hierarchy tests, with a recording program starter.
#pragma once

#include "pane_host.h"

#include "cnavi/program_launch.h"

#include "cnavi/mm_node.h"
#include "market_bases.h"

#include <widgetry/grid_wnd.h>

#include <string>
#include <vector>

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
           "model|" + code + "-M3|5|F11,P1|Slave three|" + code + "-M3|3|1|Another slave|\n"
           // Under "Push": nodes whose model code holds '*' and whose link names a program.
           "document|LNK_DET|3|1|40|Detection\xA4 note|DETECTI.EXE|\n"
           "document|LNK_GDE|3|1|41|Wiring guide\xA4 note|WIRING.EXE|\n"
           "document|LNK_MOV|3|1|42|Film|CLIP.MOV|\n"
           "document|LNK_EVIL|3|1|43|Evil|..\\EVIL.EXE|\n"
           "model|" + code + "-G1|5|F12|Detector|DE*1|11|1||LNK_DET\n"
           "model|" + code + "-G2|5|F12|Wiring|GD*2|12|1||LNK_GDE\n"
           "model|" + code + "-G3|5|F12|Clip|MV*3|13|1||LNK_MOV\n"
           "model|" + code + "-G4|5|F12|Evil|EV*4|14|1||LNK_EVIL\n"
           // Under "Drives": a model whose program link opens the cross-reference search.
           "document|XREF|10|1|44|CROSSREF = DRV|drv.xrf|\n"
           "model|" + code + "-X1|5|P1|Cross|XR1|15|1||XREF\n";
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

    // Opens markets AB (with `moreLines` after its own) and CD with `extra` settings lines,
    // every mode allowed, and creates the four panes over the host frame, each given its
    // initial update.
    void createPanes(const std::string& extra = "", const std::string& moreLines = "")
    {
        openMarkets({{"AB", "Market AB", paneMarketLines("AB") + moreLines}, {"CD", "Market CD", paneMarketLines("CD")}},
                    extra);
        settings.SetModeInterface(0xFFFF);
        host = new PaneHost;  // deletes itself with its window
        host->settings = &settings;
        ASSERT_TRUE(host->Create(nullptr, "Panes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
        ASSERT_TRUE(CreatePanes(*host));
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

// What the tests of the topology names share: the stand-in of the application's topology
// view, known by its class name ("CAsiTopoView"), the names called through their table the
// way the grammars call them, and the current drawing document chosen by its name.
#pragma once

#include "network/topology_functions.h"

#include "drawdocs/doc_names.h"
#include "framework/frame_messages.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// The topology view is the application's: the tests' stand-in carries its class name and
// notes the "#DataMiseAJour" notices it is handed. Made by a split frame as its first working
// page it goes with its window like every view; made on a test's stack it stays.
// (Its runtime class is implemented in topology_functions_test.cpp.)
class CAsiTopoView : public CView {
    DECLARE_DYNCREATE(CAsiTopoView)
public:
    void OnDraw(CDC*) override {}

    std::vector<std::pair<WPARAM, LPARAM>> notices;
    BOOL m_bAvecSaFenetre = FALSE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == framework::msgDataMiseAJour) {
            notices.emplace_back(wParam, lParam);
            return 0x10000;
        }
        return CView::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override {
        if (m_bAvecSaFenetre)
            CView::PostNcDestroy();
    }
};

class CVueTopoDerivee : public CAsiTopoView {
    DECLARE_DYNCREATE(CVueTopoDerivee)
};

namespace topologytest {

template <typename... Cells> LONG Call(const char* name, Cells... cells) {
    FARPROC function = GetAsiFolioFunctionByName(name);
    EXPECT_NE(function, nullptr) << name;
    if (function == nullptr)
        return -1;
    auto typed = reinterpret_cast<MonitorActionFn<sizeof...(Cells)>>(function);
    return typed(MonitorCell(cells)...)->result;
}

// Makes the document the current drawing document (null: none).
inline void Activate(CDocBas* document) {
    reinterpret_cast<MonitorActionFn<1>>(GetDocBaseFunctionByName("DocActivate"))(
        reinterpret_cast<MonitorCell>(document));
}

// The current sheet exported through "AsiDocExportWmf" into the file, read back with its
// header; null when the export or the reading failed.
inline HENHMETAFILE ExportMetafile(const std::string& file, ENHMETAHEADER& header) {
    if (Call("AsiDocExportWmf", file.c_str()) != 1)
        return nullptr;
    HENHMETAFILE metafile = GetEnhMetaFile(file.c_str());
    if (metafile != nullptr && GetEnhMetaFileHeader(metafile, sizeof header, &header) == 0) {
        DeleteEnhMetaFile(metafile);
        return nullptr;
    }
    return metafile;
}

} // namespace topologytest

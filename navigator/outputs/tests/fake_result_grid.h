// A result grid that does nothing but give its current row and write its text export: the
// tools' tests and benchmark hand it to the tools menu.
#pragma once

#include "cnavi/output_windows.h"

#include <win32/files.h>

#include <cstdio>
#include <string>

class FakeResultGrid : public cnavi::ResultGrid {
public:
    BOOL Create(CConfigur*, CWnd*, UINT, BOOL, BOOL, cnavi::ResultGridHost*) override { return TRUE; }
    CWnd* GetWnd() override { return nullptr; }
    void Remplir() override {}
    BOOL IsUpToDate(BOOL) const override { return TRUE; }
    void CopyRows(BOOL) override {}
    void Paste() override {}
    int Print() override { return 0; }
    void SetExpanded(BOOL) override {}
    BOOL IsExpanded() const override { return FALSE; }
    int ImportText(LPCSTR) override { return 0; }
    // `lines` copies of the line, each ended by CR LF.
    int ExportText(LPCSTR path) override
    {
        std::FILE* out = std::fopen(win32HostPath(path).c_str(), "wb");
        if (out == nullptr) return 0;
        for (int i = 0; i < lines; ++i) std::fprintf(out, "%d\t%s\r\n", i + 1, line.c_str());
        std::fclose(out);
        return 1;
    }
    int ExportXml(LPCSTR) override { return 0; }
    int TransformXml(LPCSTR, LPCSTR, LPCSTR) override { return 0; }
    void AddEntryRow() override {}
    void DeleteRows() override {}
    void EditCurrentResult() override {}
    void SetShowEan(BOOL) override {}
    void SetGestResult(cnavi::CGestResult*) override {}
    void SetRefUtl(CRefUtl*) override {}
    int GetCurrentRow() const override { return row; }

    int row = 0;
    int lines = 1;
    std::string line = "REF-1\tDesignation\t12.50";
};

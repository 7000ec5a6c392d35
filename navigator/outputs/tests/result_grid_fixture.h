// The result grid over a frame of its own, a settings file in the test's folder, results
// made from part numbers with their article data, a catalogue of a few part numbers in
// place of the brand catalogues, a host that records the grid's upward calls and a message
// box hook that answers and records the grid's questions.
#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include <win32/msgbox.h>

#include "cnavi/config/gest_result.h"
#include "cnavi/configur.h"
#include "cnavi/grille_resultat.h"
#include "cnavi/list_result.h"
#include "cnavi/output_windows.h"
#include "cnavi/result_catalogue.h"
#include "nav_test_folder.h"

// The grid's upward calls, in order.
class RecordingHost : public cnavi::ResultGridHost {
public:
    void ModifyResult() override { calls.push_back("ModifyResult"); }
    void UpdateStatusTotals(LPCSTR) override { calls.push_back("UpdateStatusTotals"); }
    void ResetResultCommands() override { calls.push_back("ResetResultCommands"); }
    void RecordResult(int index) override { calls.push_back("RecordResult " + std::to_string(index)); }
    void SetStatusText(LPCSTR text) override { calls.push_back(std::string("SetStatusText ") + text); }
    CString GetTotalText() const override { return totalText; }
    std::vector<std::string> calls;
    CString totalText = "123.45";
};

// One reference line of a made result.
struct Line {
    const char* code;
    long quantity;
    DWORD price;  // hundredths
    WORD unit;
    const char* delay;
    const char* ean;
    const char* designation;
};

// A catalogue of part numbers per brand, answering the grids' questions.
struct FakeCatalogue {
    std::map<std::string, std::vector<std::string>> references;  // brand -> part numbers
    std::map<std::string, std::string> eans;                       // EAN -> part number
    struct Trade {
        DWORD price;
        std::string delay;
    };
    std::map<std::string, Trade> trade;  // part number -> price and delay text
    std::vector<std::string> patterns;   // the texts searched, in order
    std::vector<std::string> connected;  // the codes of the connected catalogues

    static FakeCatalogue*& current()
    {
        static FakeCatalogue* catalogue = nullptr;
        return catalogue;
    }
    static short findRefRes(LPCSTR code, LPCSTR text, LPCSTR mode, LPCSTR, WORD capacity, WORD* count,
                            CatxRefSearchRecord* records)
    {
        *count = 0;
        current()->patterns.push_back(text);
        const auto brand = current()->references.find(code);
        // As the catalogue access library: a code that names no catalogue or chapter.
        if (brand == current()->references.end()) return -302;
        std::string pattern = text;
        const bool prefix = (mode != nullptr && mode[0] == '*') || pattern.find('*') != std::string::npos;
        if (!pattern.empty() && pattern.back() == '*') pattern.pop_back();
        for (const std::string& reference : brand->second) {
            const bool match = prefix ? reference.compare(0, pattern.size(), pattern) == 0 : reference == pattern;
            if (!match) continue;
            if (*count < capacity) {
                CatxRefSearchRecord& record = records[*count];
                std::memset(&record, 0, sizeof record);
                record.one = 1;
                std::strncpy(record.reference, reference.c_str(), sizeof record.reference);
                std::strncpy(record.text, ("Text of " + reference).c_str(), sizeof record.text);
            }
            ++*count;
        }
        return 0;
    }
    static short inqConnect(WORD capacity, WORD* count, CatxConnectRecord* records)
    {
        *count = 0;
        for (const std::string& code : current()->connected) {
            if (*count < capacity) {
                records[*count] = CatxConnectRecord{};
                std::strncpy(records[*count].code, code.c_str(), sizeof records[*count].code - 1);
            }
            ++*count;
        }
        return 0;
    }
    static short searchRefData(LPCSTR, LPCSTR, WORD, WORD, WORD, const void* value, WORD, WORD capacity,
                               CatxSearchResultRecord* records, WORD* count)
    {
        // EAN codes beginning with the value, in code order.
        *count = 0;
        const std::string wanted = static_cast<const char*>(value);
        for (const auto& [ean, reference] : current()->eans) {
            if (ean.compare(0, wanted.size(), wanted) != 0) continue;
            if (*count < capacity) {
                std::memset(&records[*count], 0, sizeof records[*count]);
                std::memcpy(records[*count].reference, reference.c_str(), std::min(reference.size(), size_t(18)));
            }
            ++*count;
        }
        return 0;
    }
    static short getRefOneData(LPCSTR, LPCSTR, const char*, const char* ref, SHORT, void* value)
    {
        for (const auto& [ean, reference] : current()->eans)
            if (reference == ref) {
                std::strcpy(static_cast<char*>(value), ean.c_str());
                return 0;
            }
        return -1;
    }
    static short getRefTwoData(LPCSTR, LPCSTR, const char*, const char* ref, SHORT, SHORT, void* price, void* delay)
    {
        const auto found = current()->trade.find(ref);
        if (found == current()->trade.end()) return -1;
        *static_cast<DWORD*>(price) = found->second.price;
        std::strcpy(static_cast<char*>(delay), found->second.delay.c_str());
        return 0;
    }
};

// The grid with the import's column choice answered by the test.
class AnsweredGrid : public cnavi::CGrilleResultat {
public:
    int fieldAnswer = 1;
    int choices = 0;

protected:
    int ChooseImportField(const char*) override
    {
        ++choices;
        return fieldAnswer;
    }
};

class ResultGridTest : public NavFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(::LoadLibrary(NAVRES32_LIBRARY), nullptr);
        frame = new CFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(frame->Create(nullptr, "Navigateur", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 500)));
        app.m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOW);
        ini = at("CNAVI.INI");
        settingsFile("");
        FakeCatalogue::current() = &catalogue;
        savedCalls = cnavi::CatalogueCalls();
        cnavi::CatalogueCalls().findRefRes = FakeCatalogue::findRefRes;
        cnavi::CatalogueCalls().searchRefData = FakeCatalogue::searchRefData;
        cnavi::CatalogueCalls().inqConnect = FakeCatalogue::inqConnect;
        cnavi::CatalogueCalls().getRefOneData = FakeCatalogue::getRefOneData;
        cnavi::CatalogueCalls().getRefTwoData = FakeCatalogue::getRefTwoData;
        boxes().clear();
        answers().clear();
        previousBoxHook = win32SetMessageBoxHook(answerBox);
    }
    void TearDown() override
    {
        if (grid.GetSafeHwnd()) grid.DestroyWindow();
        // The frame stops being the main window before it goes: the main window's end posts
        // the quit, which would end the next test's first modal loop.
        app.m_pMainWnd = nullptr;
        frame->DestroyWindow();
        cnavi::CatalogueCalls() = savedCalls;
        FakeCatalogue::current() = nullptr;
        win32SetMessageBoxHook(previousBoxHook);
    }

    // The settings file: `param` lines in section PARAM, brands AS and XX (names "Asi brand"
    // and "Other"), then the further sections.
    void settingsFile(const std::string& param, const std::string& sections = "")
    {
        write(ini, "[PARAM]\r\nTASK=NOTASK\r\n" + param + "[BRANDS]\r\nCODES=AS,XX\r\nAS=Asi brand\r\nXX=Other\r\n"
                   "DEBEANAS=2071830\r\nDEBEANXX=3999\r\n" + sections);
        settings.SetIniFile(ini.c_str());
    }

    // A new grid in place of the one made before: a data grid window is made once per object.
    void renewGrid()
    {
        if (grid.GetSafeHwnd()) grid.DestroyWindow();
        grid.~AnsweredGrid();
        new (&grid) AnsweredGrid;
    }
    // The quantity of a result's reference line, read out of its packed record.
    static long quantityOf(CResult* result, int line = 0)
    {
        LONG quantity = 0;
        std::memcpy(&quantity, &result->GetRequete()->GetPartModel(line)->globalQuantity, sizeof quantity);
        return quantity;
    }
    // Creates the grid over the frame with the settings as they are.
    void create(BOOL userReferences = FALSE, BOOL delays = FALSE)
    {
        grid.SetHost(&host);
        ASSERT_TRUE(grid.Create(&settings, frame, cnavi::CGrilleResultat::kControlId, userReferences, delays));
        grid.SetGestResult(&builder);
        grid.MoveWindow(0, 0, 780, 460);
        grid.ShowWindow(SW_SHOW);
    }

    // A result of those lines in the session's list, in group `group`.
    CResult* addResult(const std::vector<Line>& lines, short group = 0, const char* brand = "AS")
    {
        std::string codes;
        for (const Line& line : lines) codes += (codes.empty() ? "" : "+") + std::string(line.code);
        auto* result = new CResultReference(lines.empty() ? 1 : lines[0].quantity, codes.c_str(), brand);
        for (size_t i = 0; i < lines.size(); ++i) {
            CatxRefEntry* part = result->GetRequete()->GetPartModel(int(i));
            part->globalQuantity = lines[i].quantity;
            std::strncpy(part->designation, lines[i].designation, sizeof part->designation);
            result->GetRefLists().Append(LONG(lines[i].price), 0, lines[i].unit, lines[i].delay, lines[i].ean);
        }
        result->SetGroup(group);
        settings.GetListResult()->Add(result);
        return result;
    }

    CString cell(UINT row, UINT col)
    {
        CString text;
        grid.GetCellText(row, col, text);
        return text;
    }
    DWORD kind(UINT row, UINT col)
    {
        const GridCell* record = grid.Cell(row, col);
        return record != nullptr ? record->nFlags & 0xFF : 0xFFFF;
    }
    DWORD alignment(UINT row, UINT col)
    {
        const GridCell* record = grid.Cell(row, col);
        return record != nullptr ? record->nFormat & 3 : 0xFFFF;
    }

    // Message boxes: each shown box is recorded as its text; the next answer is taken from
    // the list (IDOK when it is empty).
    static std::vector<std::string>& boxes()
    {
        static std::vector<std::string> shown;
        return shown;
    }
    static std::vector<int>& answers()
    {
        static std::vector<int> list;
        return list;
    }
    static int answerBox(HWND, LPCSTR text, LPCSTR, UINT)
    {
        boxes().push_back(text != nullptr ? text : "");
        if (answers().empty()) return IDOK;
        const int answer = answers().front();
        answers().erase(answers().begin());
        return answer;
    }

    CWinApp app{"Navigateur"};
    CFrameWnd* frame = nullptr;
    std::string ini;
    CConfigur settings;
    cnavi::CGestResult builder{&settings, nullptr};
    RecordingHost host;
    FakeCatalogue catalogue;
    cnavi::ResultCatalogueCalls savedCalls;
    MessageBoxHook previousBoxHook = nullptr;
    AnsweredGrid grid;
};

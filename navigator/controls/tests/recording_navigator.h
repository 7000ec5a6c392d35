// Test doubles of what the dialogs ask above themselves: a navigator window that records
// every call it gets, the registration of a window as a session's navigator window, and
// the outputs' services recording their calls. All write into one call log, so that a test
// sees the order of calls across them.
#pragma once

#include "cnavi/cnavi_app.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/navigator_places.h"
#include "cnavi/output_services.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace navtest {

using CallLog = std::vector<std::string>;

inline std::string Text(LPCSTR text) { return text != nullptr ? std::string(text) : std::string("(null)"); }

class RecordingNavigatorWindow : public CWnd, public cnavi::INavigatorPlaces {
public:
    explicit RecordingNavigatorWindow(CallLog& log) : calls(log) {}

    void ShowHierarchyPlace(LPCSTR name, WORD number) override
    {
        calls.push_back("ShowHierarchyPlace(" + Text(name) + ", " + std::to_string(number) + ")");
    }
    void UpdateStatusTotals() override { calls.push_back("UpdateStatusTotals"); }
    void ClearContext() override { calls.push_back("ClearContext"); }
    BOOL AddReference(LPCSTR brandCode, LPCSTR partNumber, int kind, BOOL modify, int index) override
    {
        calls.push_back("AddReference(" + Text(brandCode) + ", " + Text(partNumber) + ", " + std::to_string(kind) +
                        ", " + std::to_string(modify) + ", " + std::to_string(index) + ")");
        return addReferenceAnswer;
    }
    int GetNavigationModes(CStringArray& texts, CDWordArray& modes) override
    {
        calls.push_back("GetNavigationModes");
        texts.RemoveAll();
        modes.RemoveAll();
        for (const auto& [text, mode] : navigationModes) {
            texts.Add(text.c_str());
            modes.Add(mode);
        }
        return int(navigationModes.size());
    }
    CWnd* GetMainWindow() override
    {
        calls.push_back("GetMainWindow");
        return mainWindow;
    }

    CallLog& calls;
    BOOL addReferenceAnswer = TRUE;
    std::vector<std::pair<std::string, DWORD>> navigationModes;
    CWnd* mainWindow = nullptr;
};

// Registers a window as the navigator window of a session while the scope lives.
class SessionWindowScope : public cnavi::NavigatorWindow {
public:
    SessionWindowScope(WORD session, CWnd* window) : m_session(session), m_window(window)
    {
        if (CCnaviApp* app = cnaviApp()) app->SetSessionWindow(session, this);
    }
    ~SessionWindowScope() override
    {
        if (CCnaviApp* app = cnaviApp()) app->RemoveSessionWindow(m_session);
    }
    INT_PTR RunModal() override { return IDCANCEL; }
    BOOL CreateModeless() override { return FALSE; }
    HWND GetHandle() const override { return m_window != nullptr ? m_window->GetSafeHwnd() : nullptr; }
    CWnd* GetWnd() override { return m_window; }

private:
    WORD m_session;
    CWnd* m_window;
};

class RecordingDocumentList : public cnavi::DocumentList {
public:
    RecordingDocumentList(CallLog& log, std::vector<std::string> documents) : calls(log), files(std::move(documents)) {}
    BOOL Attach(CWnd*, UINT id) override
    {
        calls.push_back("DocumentList.Attach(" + std::to_string(id) + ")");
        return TRUE;
    }
    int Init(LPCSTR settingsFile) override
    {
        calls.push_back("DocumentList.Init(" + Text(settingsFile) + ")");
        return 0;
    }
    void SetNode(CMMNode* node, LPCSTR reference) override
    {
        calls.push_back(std::string("DocumentList.SetNode(") + (node != nullptr ? "node" : "null") + ", " +
                        Text(reference) + ")");
    }
    void SetNodes(const CPtrArray& nodes, LPCSTR reference) override
    {
        calls.push_back("DocumentList.SetNodes(" + std::to_string(nodes.GetSize()) + ", " + Text(reference) + ")");
    }
    void Refresh() override { calls.push_back("DocumentList.Refresh"); }
    void ShowPlaceholder() override { calls.push_back("DocumentList.ShowPlaceholder"); }
    void SetDragWnd(CWnd* window) override
    {
        calls.push_back(std::string("DocumentList.SetDragWnd(") + (window != nullptr ? "window" : "null") + ")");
    }
    void OnSaveAs() override { calls.push_back("DocumentList.OnSaveAs"); }
    int GetDocumentCount() const override { return int(files.size()); }
    CString GetDocumentFile(int index) const override
    {
        return index >= 0 && index < int(files.size()) ? CString(files[size_t(index)].c_str()) : CString();
    }

    CallLog& calls;
    std::vector<std::string> files;
};

// Fills the outputs' services with recording ones while the scope lives, then puts the
// table back as it was. The document lists made list `documents`; the guide answers
// `guideTakes`.
class RecordingOutputServices {
public:
    explicit RecordingOutputServices(CallLog& log) : calls(log), m_previous(cnavi::RegisteredOutputServices())
    {
        active() = this;
        cnavi::OutputServices& services = cnavi::RegisteredOutputServices();
        services.createDocumentList = [] () -> cnavi::DocumentList* {
            active()->calls.push_back("CreateDocumentList");
            return new RecordingDocumentList(active()->calls, active()->documents);
        };
        services.findGuidePair = [](CWnd*, LPCSTR catalogue, LPCSTR guideFile, CListResult*, CConfigur&,
                                    LPCSTR partNumber, int& taken) {
            active()->calls.push_back("FindGuidePair(" + Text(catalogue) + ", " + Text(guideFile) + ", " +
                                      Text(partNumber) + ")");
            taken = active()->guideTakes;
            return active()->guideTakes;
        };
        services.runReportDialog = [](CConfigur&, CWnd*, CListResult* results, CResultData* data,
                                      BOOL assistant) -> INT_PTR {
            active()->calls.push_back(std::string("RunReportDialog(") + (results != nullptr ? "results" : "null") +
                                      ", " + (data != nullptr ? "data" : "null") + ", " + std::to_string(assistant) + ")");
            return IDOK;
        };
    }
    ~RecordingOutputServices()
    {
        cnavi::RegisteredOutputServices() = m_previous;
        active() = nullptr;
    }

    CallLog& calls;
    std::vector<std::string> documents;
    int guideTakes = 0;

private:
    static RecordingOutputServices*& active()
    {
        static RecordingOutputServices* current = nullptr;
        return current;
    }
    cnavi::OutputServices m_previous;
};

} // namespace navtest

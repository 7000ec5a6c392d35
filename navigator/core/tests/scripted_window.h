// A scripted navigator window registered in place of the real one: it records what the
// consultation routine handed it, answers with a scripted end code, can run a script while
// it is "open" (adding results, say), and in modeless mode lives as a hidden real window so
// that the session sees it as open.
#pragma once

#include "cnavi/cnavi_app.h"
#include "cnavi/configur.h"
#include "cnavi/navigator_parts.h"

#include <afxwin.h>

#include <functional>
#include <string>

struct WindowScript {
    INT_PTR endCode = 1;
    std::function<void(CConfigur&)> whileOpen;
    // What the last window saw when it was made and run.
    int windowsMade = 0;
    bool hadParent = false;
    std::string iniFile;
    WORD flags = 0;
    DWORD modes = 0;
    DWORD catalogueInterface = 0;
    DWORD configureMode = 0;
    bool wasMainWindow = false;
};

class ScriptedWindow : public cnavi::NavigatorWindow {
public:
    ScriptedWindow(CConfigur& settings, CWnd* parent) : m_settings(settings)
    {
        WindowScript& s = script();
        ++s.windowsMade;
        s.hadParent = parent != nullptr;
    }
    ~ScriptedWindow() override
    {
        if (m_handle != NULL) ::DestroyWindow(m_handle);
    }
    INT_PTR RunModal() override
    {
        record();
        script().wasMainWindow = cnaviApp()->m_pMainWnd == &m_wnd;
        if (script().whileOpen) script().whileOpen(m_settings);
        return script().endCode;
    }
    BOOL CreateModeless() override
    {
        record();
        m_handle = ::CreateWindowEx(0, "STATIC", "navigator", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
        return m_handle != NULL;
    }
    HWND GetHandle() const override { return m_handle; }
    CWnd* GetWnd() override { return &m_wnd; }
    // Closes the modeless window as the user would.
    void Close()
    {
        ::DestroyWindow(m_handle);
        m_handle = NULL;
    }

    static WindowScript& script()
    {
        static WindowScript s;
        return s;
    }
    static cnavi::NavigatorWindow* make(CConfigur& settings, CWnd* parent) { return new ScriptedWindow(settings, parent); }
    // Registers the scripted window for the life of the object, in place of the window the
    // library registered when it loaded, which comes back after.
    struct Registration {
        Registration() : previous(cnavi::RegisteredParts().createNavigatorWindow)
        {
            script() = WindowScript();
            cnavi::RegisteredParts().createNavigatorWindow = &ScriptedWindow::make;
        }
        ~Registration() { cnavi::RegisteredParts().createNavigatorWindow = previous; }
        cnavi::NavigatorWindow* (*previous)(CConfigur&, CWnd*);
    };

private:
    void record()
    {
        WindowScript& s = script();
        s.iniFile = LPCSTR(m_settings.GetIniFile());
        s.flags = m_settings.GetFlags();
        s.modes = m_settings.GetModeInterface();
        s.catalogueInterface = m_settings.GetCatInterfaceMode();
        s.configureMode = m_settings.IsConfigureMode();
    }

    CConfigur& m_settings;
    HWND m_handle = NULL;
    CWnd m_wnd;  // the window's class-library object, as the library object sees it
};

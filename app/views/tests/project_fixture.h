// What the tests of the project window share: AS-i documents in AS-i frames under the
// framework's main frame, a configuration with the test's settings and base folder, a
// profile of the test's own, recording pages, and a recorder of the "#DataMiseAJour"
// notices each page window receives.
#pragma once

#include "../../framework/tests/fake_services.h"
#include "../../framework/tests/view_fixture.h"

#include "views/asi_split.h"
#include "views/asi_topo_view.h"
#include "views/asi_working_view.h"

#include "framework/frame_messages.h"
#include "network/asi_document.h"
#include "win32/user_display.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <map>
#include <utility>
#include <vector>

namespace viewstest {

// A page of the tests: it answers "#DataMiseAJour" and "#Bom_export" and notes them.
class CPageTemoin : public CView {
    DECLARE_DYNCREATE(CPageTemoin)
public:
    void OnDraw(CDC*) override {}
    std::vector<std::pair<WPARAM, LPARAM>> notices;
    // The objects of the arrays of code 2, taken when the notice came (the array is the
    // sender's and goes with the call).
    std::vector<CObject*> added;
    int bomExports = 0;
    // What the page does when it is asked for the bill of materials.
    static std::function<void()>& bom() {
        static std::function<void()> action;
        return action;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == framework::msgDataMiseAJour) {
            notices.emplace_back(wParam, lParam);
            if (wParam == 2 && lParam) {
                const auto* objects = reinterpret_cast<const CObArray*>(lParam);
                for (INT_PTR i = 0; i < objects->GetSize(); ++i) added.push_back((*objects)[i]);
            }
            return kMessageTraite;
        }
        if (message == views::msgBomExport) {
            ++bomExports;
            if (bom()) bom()();
            return kMessageTraite;
        }
        return CView::WindowProc(message, wParam, lParam);
    }
};

// An object a page heard of with code 2 goes unless the store took it (it has a parent then).
inline void deleteUnlessStored(CObject* object) {
    auto* data = dynamic_cast<CBasicData*>(object);
    if (data && data->m_pParent) return;
    if (data) data->SupprimerEnfants(FALSE);
    delete object;
}

// The AS-i frame whose references page is a recording page.
class CCadreAsiTemoin : public CAsiSplit {
    DECLARE_DYNCREATE(CCadreAsiTemoin)
public:
    CRuntimeClass* GetReferencesPageClass() override { return RUNTIME_CLASS(CPageTemoin); }
};

// A runtime class registered under a name for the life of the object, unless a class of
// that name is already registered (a page another part of the program brings).
class ClasseNommee {
public:
    ClasseNommee(const char* name, CRuntimeClass* model) {
        if (CRuntimeClass::FromName(name)) return;
        record_ = *model;
        record_.m_lpszClassName = name;
        record_.m_pBaseClass = model;
        record_.m_pNextClass = nullptr;
        registration_ = std::make_unique<AFX_CLASSINIT>(&record_);
    }

private:
    CRuntimeClass record_{};
    std::unique_ptr<AFX_CLASSINIT> registration_;
};

// Notes, window by window, the "#DataMiseAJour" codes the windows receive, in order.
class RelaisTemoin {
public:
    void ecouter(CWnd* window, int tag) {
        if (!window || !window->GetSafeHwnd()) return;
        HWND handle = window->GetSafeHwnd();
        listened()[handle] = {tag, reinterpret_cast<WNDPROC>(::GetWindowLongPtr(handle, GWLP_WNDPROC))};
        ::SetWindowLongPtr(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure));
    }
    ~RelaisTemoin() {
        for (auto& [handle, entry] : listened())
            if (::IsWindow(handle)) ::SetWindowLongPtr(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.second));
        listened().clear();
        heard().clear();
    }
    static std::vector<std::pair<int, WPARAM>>& heard() {
        static std::vector<std::pair<int, WPARAM>> log;
        return log;
    }

private:
    static std::map<HWND, std::pair<int, WNDPROC>>& listened() {
        static std::map<HWND, std::pair<int, WNDPROC>> windows;
        return windows;
    }
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto found = listened().find(window);
        if (found == listened().end()) return ::DefWindowProc(window, message, wParam, lParam);
        if (message == framework::msgDataMiseAJour) heard().emplace_back(found->second.first, wParam);
        return ::CallWindowProc(found->second.second, window, message, wParam, lParam);
    }
};

class ProjectTest : public frameworktest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        registered = &framework::Configuration();
        configuration.paths[0] = folder.string();
        framework::SetConfigurationServices(&configuration);
        std::string name = std::string("project_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        std::free(const_cast<char*>(app.m_pszProfileName));
        app.m_pszProfileName = ::strdup(name.c_str());
        char windows[MAX_PATH] = "";
        ::GetWindowsDirectory(windows, sizeof windows);
        profile = std::string(windows) + "/" + name;
        std::filesystem::remove(profile);
    }
    void TearDown() override {
        ViewTest::TearDown();
        win32SetScreenSize(0, 0);
        framework::SetConfigurationServices(registered);
        std::filesystem::remove(profile);
    }
    CRuntimeClass* documentClass() override { return RUNTIME_CLASS(CAsiDoc); }
    CRuntimeClass* viewClass() override { return RUNTIME_CLASS(CAsiTopoView); }
    CRuntimeClass* frameClass() override { return RUNTIME_CLASS(CCadreAsiTemoin); }

    // A new project in a new AS-i frame.
    CCadreAsiTemoin* openFrame() {
        app.OnFileNew();
        return dynamic_cast<CCadreAsiTemoin*>(frame->MDIGetActive());
    }
    void set(const char* section, const char* key, const char* value) { app.WriteProfileString(section, key, value); }

    frameworktest::FakeConfiguration configuration;
    ConfigurationServices* registered = nullptr;
    std::string profile;
};

}  // namespace viewstest

// What the tests of the framework drawing document share: a document over real Sketch
// drawings linked to a document data block of the test's own, a network data object whose
// answers to each relation code, event and query are scripted, symbols made from compact
// drawings, a main frame with an active child frame that notes "#DataMiseAJour", and a
// runner that answers the framework's message box.
#pragma once

#include "drawdocs/doc_mini.h"
#include "drawdocs/sketch_data.h"

#include "framework/dialog_ids.h"
#include "framework/frame_messages.h"
#include "framework/network_objects.h"
#include "framework/project_file.h"
#include "framework/trace.h"

#include <langset/langset.h>
#include <sketch/sketch.h>

#include <afxwin.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace minitest {

// A compact drawing of one w x h rectangle with its lower-left corner at the origin.
inline WORD RectangleCompact(LONG w, LONG h) {
    WORD scratch = EG_InitSketch();
    RECT r{0, h, w, 0};
    EG_CreateRectangle(scratch, nullptr, &r, FALSE);
    WORD compact = EG_CreateCompactModel(scratch, 0);
    EG_FreeSketch(scratch);
    return compact;
}

// A data object of the tests. Related ids: the script's list for a code, else every
// graphic object it holds. Events are noted (and passed on to the base, which forgets its
// graphic objects on a reset); the rejoin test answers `rejoint`.
class CDonneeTest : public CBasicData {
    DECLARE_SERIAL(CDonneeTest)
public:
    CDonneeTest() = default;
    explicit CDonneeTest(const char* name) : m_strNom(name) {}

    int GetObjetsGraphiques(int kind, DWORD id, CDWordArray& objects) override {
        auto scripted = related.find(kind);
        if (scripted != related.end()) {
            for (DWORD d : scripted->second)
                objects.Add(d);
            return 1;
        }
        for (int i = 0; i < m_dwaObjets.GetSize(); ++i)
            objects.Add(m_dwaObjets[i]);
        (void)id;
        return 1;
    }
    LONG SetAttribut(int code, LONG value) override {
        events.emplace_back(code, value);
        if (code == -3 && value == 0)
            return rejoint;
        return CBasicData::SetAttribut(code, value);
    }
    CBasicData* Cloner(BOOL) const override {
        auto* clone = new CDonneeTest((m_strNom + " (copie)").c_str());
        ++clones;
        return clone;
    }
    WORD GetGraphisme(int) override { return graphic ? RectangleCompact(graphic, graphic) : 0; }
    BOOL GetTexte(int index, CString& out) const override {
        out = index == 3 ? CString(m_strNomFonc.c_str()) : CString();
        return index == 3 && !m_strNomFonc.empty();
    }
    void SetNomFonctionnel(LPCTSTR text) override { m_strNomFonc = text ? text : ""; }
    void GetLibelleAffiche(CString& text, int) const override { text = m_strNom.c_str(); }
    void DessinerNomsFonc(WORD drawing, CDWordArray& ids, LPVOID) override {
        if (m_strNomFonc.empty())
            return;
        POINT at{namePosition.x, namePosition.y};
        if (DWORD id = EG_CreateText(drawing, nullptr, m_strNomFonc.c_str(), &at, FALSE))
            ids.Add(id);
    }
    BOOL EstOrientable(WORD) override { return orientable; }
    BOOL Orienter(WORD, DWORD id, LPVOID) override {
        oriented.push_back(id);
        return TRUE;
    }
    BOOL EstMultiSymbole(LPARAM, LPVOID) override { return multiSymbol; }
    void Serialize(CArchive& ar) override {
        CBasicData::Serialize(ar);
        CString name(m_strNom.c_str());
        if (ar.IsStoring()) {
            ar << name;
        } else {
            ar >> name;
            m_strNom = name;
        }
    }

    std::string m_strNom;
    std::string m_strNomFonc;
    std::map<int, std::vector<DWORD>> related;
    std::vector<std::pair<int, LONG>> events;
    std::vector<DWORD> oriented;
    LONG rejoint = 0;
    LONG graphic = 100;
    BOOL orientable = TRUE;
    BOOL multiSymbol = FALSE;
    POINT namePosition{0, 0};
    static inline int clones = 0;
};

// A child frame that notes every "#DataMiseAJour" it is sent, with the objects it carried.
class CCadreNotant : public CMDIChildWnd {
public:
    struct Notice {
        WPARAM code;
        std::vector<CObject*> objects;
    };
    std::vector<Notice> notices;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == framework::msgDataMiseAJour) {
            Notice notice{wParam, {}};
            if (wParam == 5 || wParam == 7) {
                notice.objects.push_back(reinterpret_cast<CObject*>(lParam));
            } else if (auto* array = reinterpret_cast<CObArray*>(lParam)) {
                for (int i = 0; i < array->GetSize(); ++i)
                    notice.objects.push_back(array->GetAt(i));
            }
            notices.push_back(std::move(notice));
            return 0x10000;
        }
        return CMDIChildWnd::WindowProc(message, wParam, lParam);
    }
};

// Answers the framework's message boxes while it lives: each box shown is noted and ended
// with the next answer (the button's index).
class BoxAnswers {
public:
    explicit BoxAnswers(std::vector<int> answers) : answers_(std::move(answers)) {
        previous_ = win32SetIdleHook(idle, this);
    }
    ~BoxAnswers() { win32SetIdleHook(previous_, nullptr); }
    BoxAnswers(const BoxAnswers&) = delete;
    BoxAnswers& operator=(const BoxAnswers&) = delete;
    std::vector<std::string> asked;

private:
    static void idle(void* context) {
        auto* self = static_cast<BoxAnswers*>(context);
        HWND box = GetActiveWindow();
        if (box == nullptr || box == self->answered_ || GetDlgItem(box, IDC_MESSAGE_TEXTE) == nullptr ||
            self->next_ >= self->answers_.size())
            return;
        self->answered_ = box;
        char text[512] = {};
        GetDlgItemText(box, IDC_MESSAGE_TEXTE, text, sizeof text);
        self->asked.push_back(text);
        // A click as a person would make it; it arrives once the idle moment is over.
        RECT r;
        GetWindowRect(GetDlgItem(box, 100 + self->answers_[self->next_++]), &r);
        win32MouseClick(Win32MouseButton::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    std::vector<int> answers_;
    size_t next_ = 0;
    HWND answered_ = nullptr;
    Win32IdleHook previous_ = nullptr;
};

// The application object of the tests that need a main window: one for the whole program,
// since the class library keeps the current application for the process.
inline CWinApp& TestApplication() {
    static CWinApp* application = AfxGetApp() != nullptr ? AfxGetApp() : new CWinApp("Essai");
    return *application;
}

// The main window of the tests that need one, made once for the program as the program
// makes its own.
inline CMDIFrameWnd& TestMainFrame() {
    static CMDIFrameWnd* frame = [] {
        TestApplication();
        auto* made = new CMDIFrameWnd;
        made->Create(nullptr, "Essai");
        AfxGetApp()->m_pMainWnd = made;
        return made;
    }();
    return *frame;
}

class MiniTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources = ::LoadLibrary(BPRES_LIBRARY);
        ASSERT_NE(resources, nullptr);
        AfxSetResourceHandle(resources);
        // The message box's captions are translated texts: the library is registered with
        // the translation library once, as the program's start-up does.
        static const bool translated = [] {
            NlsAddResourceInstance(::LoadLibrary(BPRES_LIBRARY));
            return true;
        }();
        (void)translated;
        traces.clear();
        framework::SetTraceSink([this](const std::string& line) { traces.push_back(line); });
        data.m_pRacine = new CBasicData;
        document.SetDocData(&data);
        char title[64] = {};
        RECT work{};
        ASSERT_TRUE(document.New(&work, title));
        document.SetConfirmerDonnees(FALSE);
    }
    void TearDown() override {
        framework::SetTraceSink(nullptr);
        if (child != nullptr)
            child->DestroyWindow();
        AfxSetResourceHandle(::GetModuleHandle(nullptr));
        if (resources != nullptr)
            ::FreeLibrary(resources);
    }

    WORD Sketch() { return document.GetSketch(0xFFFF); }

    // A symbol of a w x h rectangle at (x, y) on the level (0 to 31), not selected.
    DWORD AddSymbol(LONG x, LONG y, LONG w = 100, LONG h = 50, int level = 1) {
        WORD compact = RectangleCompact(w, h);
        DWORD id = document.AddCompactAsOneSymbol(compact, x, y, level, FALSE);
        EG_FreeSketch(compact);
        EXPECT_NE(id, 0u);
        return id;
    }
    // A data object under the root, tied to the ids.
    CDonneeTest* AddData(const char* name, std::initializer_list<DWORD> ids) {
        auto* object = new CDonneeTest(name);
        data.m_pRacine->AjouterEnfant(object, FALSE);
        bool first = true;
        for (DWORD id : ids) {
            if (first)
                object->m_dwCle = id;
            first = false;
            EXPECT_TRUE(document.LierObjet(id, 0, 0, object, -1));
        }
        return object;
    }
    std::vector<DWORD> Selected() {
        CDWordArray ids;
        document.GetSelectedIds(ids);
        return std::vector<DWORD>(ids.GetData(), ids.GetData() + ids.GetSize());
    }
    void Select(std::initializer_list<DWORD> ids) {
        EG_EmptySelection(Sketch(), nullptr);
        for (DWORD id : ids)
            EG_SelectObject(Sketch(), nullptr, id);
    }
    bool Exists(DWORD id) {
        RECT r;
        return EG_GetRectObject(Sketch(), id, FALSE, &r) != 0;
    }
    // Holds a key down (or lets it go) as the keyboard state the document reads.
    static void HoldKey(int key, bool down) {
        BYTE state[256] = {};
        GetKeyboardState(state);
        state[key] = down ? 0x80 : 0;
        SetKeyboardState(state);
    }
    // A main frame with an active child frame that notes the data notices.
    CCadreNotant* OpenChildFrame() {
        return OpenChild(new CCadreNotant);
    }
    template <class Child> Child* OpenChild(Child* made) {
        CMDIFrameWnd& frame = TestMainFrame();
        EXPECT_TRUE(made->Create(nullptr, "Sch\xE9ma", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                 CFrameWnd::rectDefault, &frame));
        frame.MDIActivate(made);
        child = made;
        return made;
    }

    HINSTANCE resources = nullptr;
    std::vector<std::string> traces;
    CDocData data;
    CDocMini document;
    CMDIChildWnd* child = nullptr;
};

} // namespace minitest

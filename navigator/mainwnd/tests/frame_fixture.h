// The frame's fixture: the navigator frame with its four real panes, over the panes'
// market bases, as a child of a plain top-level window standing in for the navigator
// window; file dialogs and message boxes answered by hooks that record what was asked.
#pragma once

#include "cnavi/main_frame.h"
#include "pane_fixture.h"

#include <win32/commdlg_common.h>
#include <win32/commdlg_file.h>

#include <string>
#include <vector>

struct AskedFile {
    UINT kind;
    std::string fileName, folder, filter;
};

struct ShownMessage {
    std::string text, caption;
    UINT type;
};

class FrameTest : public PaneTest {
protected:
    void SetUp() override
    {
        PaneTest::SetUp();
        asked().clear();
        shown().clear();
        fileAnswer() = "";
        boxAnswer() = IDYES;
        previousDialogHook_ = win32SetCommonDialogHook(&FrameTest::answerDialog);
        previousBoxHook_ = win32SetMessageBoxHook(&FrameTest::answerBox);
    }
    void TearDown() override
    {
        if (window_.GetSafeHwnd() != nullptr) window_.DestroyWindow();
        win32SetCommonDialogHook(previousDialogHook_);
        win32SetMessageBoxHook(previousBoxHook_);
        PaneTest::TearDown();
    }

    // Opens market AB with `extra` settings lines and creates the frame over a client of
    // cx x cy; the frame deletes itself with its window.
    void createFrame(const std::string& extra = "", int cx = 800, int cy = 600)
    {
        openMarkets({{"AB", "Market AB", paneMarketLines("AB")}}, extra);
        settings.SetModeInterface(0xFFFF);
        ASSERT_TRUE(window_.CreateEx(0, AfxRegisterWndClass(0), "Navigator", WS_POPUP | WS_VISIBLE,
                                     CRect(0, 0, cx, cy), nullptr, 0));
        frame = new cnavi::CMainFrame;
        frame->m_pConfigur = &settings;
        ASSERT_TRUE(frame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), &window_));
    }

    std::string iniText(const char* section, const char* key)
    {
        char text[256] = {};
        ::GetPrivateProfileString(section, key, "", text, sizeof text, iniFile.c_str());
        return text;
    }

    static std::vector<AskedFile>& asked()
    {
        static std::vector<AskedFile> files;
        return files;
    }
    static std::vector<ShownMessage>& shown()
    {
        static std::vector<ShownMessage> boxes;
        return boxes;
    }
    // The path typed into the next file dialogs; empty cancels them.
    static std::string& fileAnswer()
    {
        static std::string answer;
        return answer;
    }
    static int& boxAnswer()
    {
        static int answer = IDYES;
        return answer;
    }

    cnavi::CMainFrame* frame = nullptr;

private:
    static void answerDialog(HWND dialog, UINT kind, void* request)
    {
        const auto* ofn = static_cast<const OPENFILENAME*>(request);
        std::string filter;
        for (const char* p = ofn->lpstrFilter; p != nullptr && *p != '\0'; p += std::strlen(p) + 1)
            filter += std::string(p) + "|";
        asked().push_back({kind, ofn->lpstrFile != nullptr ? ofn->lpstrFile : "",
                           ofn->lpstrInitialDir != nullptr ? ofn->lpstrInitialDir : "", filter});
        win32AnswerCommonDialog(dialog, fileAnswer().empty() ? nullptr : fileAnswer().c_str(), !fileAnswer().empty());
    }
    static int answerBox(HWND, LPCSTR text, LPCSTR caption, UINT type)
    {
        shown().push_back({text != nullptr ? text : "", caption != nullptr ? caption : "", type});
        return boxAnswer();
    }

    CWnd window_;
    Win32CommonDialogHook previousDialogHook_ = nullptr;
    MessageBoxHook previousBoxHook_ = nullptr;
};

// The document list's tests: a list over a hidden owner, the navigator's texts, a starter
// and a desktop opener that record what would have been started, a message-box hook, and
// the lines as the user reads them.
#pragma once

#include "cnavi/list_doc.h"
#include "cnavi/program_start.h"
#include "nav_test_folder.h"

#include <win32/msgbox.h>
#include <win32/shellapi.h>
#include <windows.h>

#include <string>
#include <vector>

struct RecordedStart {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const RecordedStart&) const = default;
};

inline std::vector<RecordedStart>& recordedStarts()
{
    static std::vector<RecordedStart> starts;
    return starts;
}

inline std::vector<std::string>& recordedBoxes()
{
    static std::vector<std::string> boxes;
    return boxes;
}

inline UINT recordStart(LPCSTR program, const std::vector<cnavi::ProgramArgument>& arguments)
{
    RecordedStart start{program != nullptr ? program : "", {}};
    for (const auto& argument : arguments) start.arguments.push_back(std::string(argument.text));
    recordedStarts().push_back(start);
    return 33;
}

inline int recordOpener(int argc, const char* const* argv)
{
    RecordedStart start{"(desktop)", {}};
    for (int i = 1; i < argc; ++i) start.arguments.push_back(argv[i]);
    recordedStarts().push_back(start);
    return 0;
}

inline int recordMessageBox(HWND, LPCSTR text, LPCSTR, UINT)
{
    recordedBoxes().push_back(text != nullptr ? text : "");
    return IDOK;
}

class DocumentListTest : public NavFolderTest {
public:
    // A document given as {label, file, type}.
    struct Doc {
        const char* label;
        const char* file;
        WORD type;
    };

protected:
    void SetUp() override
    {
        resources = ::LoadLibrary(NAVRES32_LIBRARY);
        ASSERT_NE(resources, nullptr);
        cnavi::SetNavigatorResources(resources);
        recordedStarts().clear();
        recordedBoxes().clear();
        previousStarter = cnavi::SetProgramStarter(&recordStart);
        previousOpener = win32SetOpenerHook(&recordOpener);
        previousBox = win32SetMessageBoxHook(&recordMessageBox);
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 600), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, CRect(0, 0, 300, 500), &owner, 1025));
        settings = at("CNAVI.INI");
        writeSettings("");
    }
    void TearDown() override
    {
        if (list.GetSafeHwnd() != nullptr) list.DestroyWindow();
        if (owner.GetSafeHwnd() != nullptr) owner.DestroyWindow();
        win32SetMessageBoxHook(previousBox);
        win32SetOpenerHook(previousOpener);
        cnavi::SetProgramStarter(previousStarter);
        cnavi::SetNavigatorResources(nullptr);
        if (resources != nullptr) ::FreeLibrary(resources);
    }

    void writeSettings(const std::string& more)
    {
        write(settings, more);
        list.Init(settings.c_str());
    }

    // Each line: its text indented by two blanks a level, and its item data in brackets.
    std::vector<std::string> shownLines() const
    {
        std::vector<std::string> shown;
        for (int line = 0; line < list.CListBox::GetCount(); ++line) {
            char text[256] = {};
            list.GetText(line, text, sizeof text);
            shown.push_back(std::string(2 * list.GetLineInfo(LHQ_LEVEL, line), ' ') + text + " [" +
                            std::to_string(list.GetItemData(line)) + "]");
        }
        return shown;
    }

    void show(const std::vector<Doc>& documents, bool nodeZeroOpened = false)
    {
        CStringArray labels, files;
        CWordArray types;
        for (const Doc& doc : documents) {
            labels.Add(doc.label);
            files.Add(doc.file);
            types.Add(doc.type);
        }
        list.ShowDocuments(labels, files, types, nodeZeroOpened);
    }

    // Selects the line showing `text` (as shownLines gives it, without the data).
    void select(const std::string& text)
    {
        for (int line = 0; line < list.CListBox::GetCount(); ++line) {
            char shown[256] = {};
            list.GetText(line, shown, sizeof shown);
            if (text == shown) {
                list.SetCurSel(line);
                return;
            }
        }
        ADD_FAILURE() << "no line " << text;
    }

    HINSTANCE resources = nullptr;
    cnavi::ProgramStarter previousStarter = nullptr;
    Win32OpenerHook previousOpener = nullptr;
    MessageBoxHook previousBox = nullptr;
    CWnd owner;
    cnavi::CListDoc list;
    std::string settings;
};

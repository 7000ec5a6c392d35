// What the grids' tests share: a frame that notes the messages the grids send it, elements
// whose catalogue choices list part numbers, the PDF printer of a test, and PNG captures.
#pragma once

#include "views_fixture.h"

#include "framework/frame_messages.h"
#include "framework/network_objects.h"

#include "busplan/pdf_printer.h"
#include "busplan/png_pixels.h"

#include <afxwin.h>

#include <string>
#include <vector>

namespace gridtest {

// Notes every message given to it, and answers the framework's messages as handled.
class NotingFrame : public CFrameWnd {
public:
    struct Note {
        UINT message;
        WPARAM code;
        LPARAM data;
    };
    std::vector<Note> notes;
    std::vector<UINT> watched;
    int count(UINT message, WPARAM code) const {
        int n = 0;
        for (const Note& note : notes) n += note.message == message && note.code == code;
        return n;
    }
    int count(UINT message) const {
        int n = 0;
        for (const Note& note : notes) n += note.message == message;
        return n;
    }
    // Hands the posted messages on.
    static void pump() {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        for (UINT m : watched)
            if (m == message) {
                notes.push_back({message, wParam, lParam});
                return kMessageTraite;
            }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

// A catalogue choice listing the part numbers it is given.
class ListedChoice : public CChoixCatalogue {
public:
    struct Part {
        const char* number;
        const char* label;
        DWORD quantity;
        DWORD batch;
    };
    explicit ListedChoice(std::vector<Part> parts, WORD model = 0) : parts_(std::move(parts)), model_(model) {}
    int GetReferences(CStringArray& numbers, CStringArray& labels, CDWordArray& quantities,
                      CDWordArray& batches) const override {
        numbers.RemoveAll();
        labels.RemoveAll();
        quantities.RemoveAll();
        batches.RemoveAll();
        for (const Part& p : parts_) {
            numbers.Add(p.number);
            labels.Add(p.label);
            quantities.Add(p.quantity);
            batches.Add(p.batch);
        }
        return int(parts_.size());
    }
    WORD GetNumeroModele() const override { return model_; }

private:
    std::vector<Part> parts_;
    WORD model_;
};

// An element of the given type under `parent` (none: a root), named, with its parts.
inline CBasicData* element(CBasicData* parent, const char* name, std::vector<ListedChoice::Part> parts, WORD type = 3,
                           WORD model = 0) {
    auto* out = new CBasicData(type, 0);
    out->m_strLibelle = name;
    out->m_dwEtat = 0;
    if (!parts.empty()) out->m_pChoix = new ListedChoice(std::move(parts), model);
    if (parent) parent->AjouterEnfant(out);
    return out;
}

// Printing and previewing write this PDF; the print dialog is answered with OK.
inline void answerPrint(HWND dialog, UINT, void*) { ::SendMessage(dialog, WM_COMMAND, IDOK, 0); }
inline void usePdfPrinter(CWinApp& app, const std::string& pdf) {
    busplan::usePdfPrinter(app, pdf);
    win32SetCommonDialogHook(answerPrint);
}

// The command ids of the context menu a grid builds (0 for a separator).
template <class Grid> std::vector<UINT> menuIds(Grid& grid) {
    CMenu menu;
    menu.CreatePopupMenu();
    grid.ConstruireMenu(menu);
    std::vector<UINT> ids;
    for (UINT i = 0; i < menu.GetMenuItemCount(); ++i) ids.push_back(menu.GetMenuItemID(int(i)));
    menu.DestroyMenu();
    return ids;
}

// A window captured to PNG and read back; pixels in the window's coordinates.
class Capture : public busplan::PngPixels {
public:
    Capture(HWND window, const std::string& path)
        : PngPixels(win32CaptureWindow(window, path.c_str()) ? path : std::string()) {}
};

}  // namespace gridtest

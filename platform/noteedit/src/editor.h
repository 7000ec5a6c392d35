// One editor window's state: its document, caret, typing style, printer and screen layout.
// The window keeps a pointer to it in its extra bytes from creation to destruction.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "document.h"
#include "layout.h"

namespace noteedit {

struct PrinterChoice {
    std::string device, driver, port;
    std::vector<uint8_t> devMode; // a copy of the caller's block; empty: the printer's own
};

struct Editor {
    HWND window = nullptr;
    DWORD style = 0;
    Document document;
    Position caret;
    bool typingBold = false;
    bool redraw = true;
    bool changed = false;
    std::string name;
    PrinterChoice printer;
    bool hasPrinter = false;
    int marginPoints = 72;
    int scrollY = 0;
    Layout layout;
    bool layoutValid = false;

    // After any change of the document: the layout is made again and the window repainted
    // (unless painting is suspended).
    void contentChanged(bool markChanged = true);
    // The screen layout, made when needed for the window's width.
    const Layout& screenLayout();
    void moveCaret(Position to);
    // Refused (NOTEEDIT_REFUSED) or done (0): the command of the Delete key.
    LRESULT deleteForward();
    void repaint();
    void placeCaret();
};

Editor* editorOf(HWND window);

// Ordinal 40's work (printing.cpp).
bool printDocument(Editor& editor);

} // namespace noteedit

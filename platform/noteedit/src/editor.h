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
    // Invalidated and not painted since: a further change needs no new invalidation.
    bool paintPending = false;
    // The caret is to be placed at that paint.
    bool caretPending = false;
    // Unique in the process, so that no editor made later, even at the same address or
    // window, is taken for this one; the revision changes with every change of the document.
    const uint64_t identity = nextIdentity();
    uint64_t revision = 0;

    static uint64_t nextIdentity();

    // The document; one lent to another editor is first read back from its bytes.
    Document& document()
    {
        if (lent_) takeBack();
        return document_;
    }
    // Replaces the document (one lent is not read back for it).
    void replaceDocument(Document&& document);
    // Hands the document's paragraphs over to another editor and keeps `rtf`, the block this
    // editor wrote of it, in their place (its room is given back in `rtf`): the document
    // is what those bytes read as, and they are read only when it is asked for again.
    Document lend(std::string& rtf);

    // After any change of the document, the caret standing where the change left it
    // (inside the document): the layout is made again when next needed and the window
    // repainted (unless painting is suspended).
    void contentChanged(bool markChanged = true);
    // The screen layout, made when needed for the window's width.
    const Layout& screenLayout();
    void moveCaret(Position to);
    // Refused (NOTEEDIT_REFUSED) or done (0): the command of the Delete key.
    LRESULT deleteForward();
    void repaint();
    void placeCaret();
    // Places the caret now, or at the paint that is pending.
    void placeCaretSoon();

private:
    Document document_;
    // The document was lent: `lentRtf_` is what it is.
    bool lent_ = false;
    std::string lentRtf_;
    void takeBack();
};

Editor* editorOf(HWND window);

// Ordinal 40's work (printing.cpp).
bool printDocument(Editor& editor);

} // namespace noteedit

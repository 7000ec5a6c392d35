// The clipboard, held in this process: one list of (format, handle) pairs in the order
// they were set, opened by one window and thread at a time.
//
// Data set belongs to the clipboard: it is released by its format when replaced or
// emptied (clipboard_synthesis.cpp), and formats Windows makes from others are made when
// first asked for and kept as entries of their own until the data changes.
//
// The window that empties the clipboard owns it: the owner before it gets
// WM_DESTROYCLIPBOARD, and a format set with no data (delayed rendering) is asked of the
// owner with WM_RENDERFORMAT when someone reads it.
#include "clipboard_synthesis.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "display_port.h"
#include <mutex>
#include <thread>
#include <vector>

namespace user32 {
namespace {

struct Entry {
    UINT format;
    HANDLE data;
    bool synthesized = false;  // made from another entry on request
};

struct Clipboard {
    std::mutex lock;
    bool open = false;
    HWND openedBy = nullptr;
    HWND owner = nullptr;
    std::thread::id openingThread;
    std::vector<Entry> entries;
    bool changed = false; // emptied or set since opened: a display hears of the new text
};

Clipboard& clipboard() {
    static Clipboard* instance = new Clipboard;
    return *instance;
}

void releaseEntry(const Entry& entry) { releaseClipboardData(entry.format, entry.data); }

const Entry* entryOf(const Clipboard& c, UINT format) {
    for (const Entry& entry : c.entries)
        if (entry.format == format) return &entry;
    return nullptr;
}

// The formats on offer: those set, then those that can be made from them.
std::vector<UINT> formatsOffered(const Clipboard& c) {
    std::vector<UINT> formats;
    for (const Entry& entry : c.entries) formats.push_back(entry.format);
    for (const Entry& entry : c.entries)
        for (UINT made : {CF_DIB, CF_BITMAP, CF_ENHMETAFILE, CF_METAFILEPICT, CF_OEMTEXT, CF_TEXT})
            if (synthesisSourceFor(made) == entry.format && !entryOf(c, made)) formats.push_back(made);
    return formats;
}

// Whether the calling thread has the clipboard open; sets ERROR_CLIPBOARD_NOT_OPEN when
// not. Caller holds the lock.
bool openHere(const Clipboard& c) {
    if (c.open && c.openingThread == std::this_thread::get_id()) return true;
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return false;
}

} // namespace
} // namespace user32

using namespace user32;

BOOL WINAPI OpenClipboard(HWND window) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    if (c.open) {
        if (c.openedBy == window && c.openingThread == std::this_thread::get_id()) return TRUE;
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    c.open = true;
    c.openedBy = window;
    c.openingThread = std::this_thread::get_id();
    return TRUE;
}

BOOL WINAPI CloseClipboard(void) {
    Clipboard& c = clipboard();
    std::string text;
    bool offer = false;
    {
        std::lock_guard<std::mutex> guard(c.lock);
        if (!openHere(c)) return FALSE;
        c.open = false;
        c.openedBy = nullptr;
        c.openingThread = {};
        for (const Entry& entry : c.entries)
            if (entry.format == CF_TEXT && entry.data && c.changed) {
                auto* bytes = static_cast<const char*>(GlobalLock(entry.data));
                size_t size = GlobalSize(entry.data);
                if (bytes) text.assign(bytes, strnlen(bytes, size));
                GlobalUnlock(entry.data);
                offer = true;
            }
        c.changed = false;
    }
    if (offer) displayClipboardChanged(text);
    return TRUE;
}

BOOL WINAPI EmptyClipboard(void) {
    Clipboard& c = clipboard();
    HWND previousOwner;
    {
        std::lock_guard<std::mutex> guard(c.lock);
        if (!openHere(c)) return FALSE;
        previousOwner = c.owner;
        c.owner = nullptr;
    }
    if (previousOwner && IsWindow(previousOwner)) SendMessage(previousOwner, WM_DESTROYCLIPBOARD, 0, 0);
    std::lock_guard<std::mutex> guard(c.lock);
    for (const Entry& entry : c.entries) releaseEntry(entry);
    c.entries.clear();
    c.owner = c.openedBy;
    c.changed = true;
    return TRUE;
}

HANDLE WINAPI SetClipboardData(UINT format, HANDLE data) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    if (!openHere(c)) return nullptr;
    if (format == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Data made from the old data is stale now.
    std::erase_if(c.entries, [&](const Entry& e) {
        if (e.synthesized && e.format != format) releaseEntry(e);
        return e.synthesized && e.format != format;
    });
    auto found = std::find_if(c.entries.begin(), c.entries.end(), [&](const Entry& e) { return e.format == format; });
    c.changed = true;
    if (found == c.entries.end()) {
        c.entries.push_back({format, data});
    } else {
        if (found->data != data) releaseEntry(*found);
        found->data = data;
        found->synthesized = false;
    }
    return data;
}

// Text another program of the display offers takes the place of our CF_TEXT.
static void takeDisplayText(Clipboard& c) {
    {
        std::lock_guard<std::mutex> guard(c.lock);
        if (!c.open || c.openingThread != std::this_thread::get_id()) return;
    }
    std::string text;
    if (!displayClipboardText(text)) return;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!block) return;
    if (auto* bytes = static_cast<char*>(GlobalLock(block))) {
        std::memcpy(bytes, text.c_str(), text.size() + 1);
        GlobalUnlock(block);
    }
    std::lock_guard<std::mutex> guard(c.lock);
    auto found = std::find_if(c.entries.begin(), c.entries.end(), [](const Entry& e) { return e.format == CF_TEXT; });
    if (found == c.entries.end()) {
        c.entries.push_back({CF_TEXT, block});
    } else {
        releaseEntry(*found);
        found->data = block;
    }
}

HANDLE WINAPI GetClipboardData(UINT format) {
    Clipboard& c = clipboard();
    HWND renderer = nullptr;
    if (format == CF_TEXT) takeDisplayText(c);
    {
        std::lock_guard<std::mutex> guard(c.lock);
        if (!openHere(c)) return nullptr;
        if (const Entry* entry = entryOf(c, format)) {
            if (entry->data || !c.owner) return entry->data;
            renderer = c.owner;
        }
    }
    // Delayed rendering: the owner puts the data in with SetClipboardData.
    if (renderer) SendMessage(renderer, WM_RENDERFORMAT, format, 0);
    std::lock_guard<std::mutex> guard(c.lock);
    if (!openHere(c)) return nullptr;
    if (const Entry* entry = entryOf(c, format)) return entry->data;
    const Entry* source = entryOf(c, synthesisSourceFor(format));
    if (!source || !source->data) return nullptr;
    HANDLE made = synthesizeClipboardData(format, source->format, source->data);
    if (made) c.entries.push_back({format, made, true});
    return made;
}

BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    std::vector<UINT> offered = formatsOffered(c);
    return std::find(offered.begin(), offered.end(), format) != offered.end();
}

UINT WINAPI EnumClipboardFormats(UINT format) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    if (!openHere(c)) return 0;
    SetLastError(ERROR_SUCCESS); // 0 then means "no more formats"
    std::vector<UINT> offered = formatsOffered(c);
    if (format == 0) return offered.empty() ? 0 : offered.front();
    for (size_t i = 0; i + 1 < offered.size(); ++i)
        if (offered[i] == format) return offered[i + 1];
    return 0;
}

int WINAPI CountClipboardFormats(void) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    return int(formatsOffered(c).size());
}

// The clipboard, held in this process: one list of (format, handle) pairs in the order
// they were set, opened by one window and thread at a time.
//
// Memory formats hold global-memory blocks that belong to the clipboard once set: it
// frees them with GlobalFree when they are replaced or emptied. Formats that hold GDI
// objects, private formats and owner-display formats are not global memory and are not
// freed here, as Windows leaves private formats to their owner.
//
// The window that empties the clipboard owns it: the owner before it gets
// WM_DESTROYCLIPBOARD, and a format set with no data (delayed rendering) is asked of the
// owner with WM_RENDERFORMAT when someone reads it.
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

constexpr UINT kDisplayBitmap = 0x0082;
constexpr UINT kDisplayEnhancedMetafile = 0x008E;
constexpr UINT kGdiObjectFirst = 0x0300;
constexpr UINT kGdiObjectLast = 0x03FF;

struct Entry {
    UINT format;
    HANDLE data;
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

bool holdsGlobalMemory(UINT format) {
    switch (format) {
    case CF_BITMAP: case CF_PALETTE: case CF_ENHMETAFILE: case CF_OWNERDISPLAY:
    case kDisplayBitmap: case kDisplayEnhancedMetafile:
        return false;
    }
    if (format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST) return false;
    if (format >= kGdiObjectFirst && format <= kGdiObjectLast) return false;
    return true;
}

void release(const Entry& entry) {
    if (entry.data && holdsGlobalMemory(entry.format)) GlobalFree(entry.data);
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
    for (const Entry& entry : c.entries) release(entry);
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
    auto found = std::find_if(c.entries.begin(), c.entries.end(), [&](const Entry& e) { return e.format == format; });
    c.changed = true;
    if (found == c.entries.end()) {
        c.entries.push_back({format, data});
    } else {
        if (found->data != data) release(*found);
        found->data = data;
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
        release(*found);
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
        for (const Entry& entry : c.entries)
            if (entry.format == format) {
                if (entry.data || !c.owner) return entry.data;
                renderer = c.owner;
            }
    }
    if (!renderer) return nullptr;
    // Delayed rendering: the owner puts the data in with SetClipboardData.
    SendMessage(renderer, WM_RENDERFORMAT, format, 0);
    std::lock_guard<std::mutex> guard(c.lock);
    for (const Entry& entry : c.entries)
        if (entry.format == format) return entry.data;
    return nullptr;
}

BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    return std::any_of(c.entries.begin(), c.entries.end(), [&](const Entry& e) { return e.format == format; });
}

UINT WINAPI EnumClipboardFormats(UINT format) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    if (!openHere(c)) return 0;
    SetLastError(ERROR_SUCCESS); // 0 then means "no more formats"
    if (format == 0) return c.entries.empty() ? 0 : c.entries.front().format;
    for (size_t i = 0; i + 1 < c.entries.size(); ++i)
        if (c.entries[i].format == format) return c.entries[i + 1].format;
    return 0;
}

int WINAPI CountClipboardFormats(void) {
    Clipboard& c = clipboard();
    std::lock_guard<std::mutex> guard(c.lock);
    return int(c.entries.size());
}

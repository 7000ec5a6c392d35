// What the list view, the tree view and the header share in reading their mouse and
// keyboard input and in answering for their items.
#pragma once

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace comctl {

// Letters typed within this time (milliseconds) of each other extend the prefix that the
// item search looks for; after it a letter starts a new prefix.
inline constexpr DWORD kSearchPause = 1000;

// The client point a mouse message carries (signed 16-bit coordinates in its lParam).
inline POINT pointOf(LPARAM lParam) { return POINT{short(LOWORD(lParam)), short(HIWORD(lParam))}; }

// An item's text into the caller's buffer of `size` bytes, cut to fit and terminated;
// nothing for no buffer, the callback marker or no room.
inline void copyText(const std::string& text, LPSTR buffer, int size) {
    if (!buffer || buffer == LPSTR_TEXTCALLBACK || size <= 0) return;
    size_t n = std::min(text.size(), size_t(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// The size of one picture of an image list; none without a list.
inline SIZE imageSize(HIMAGELIST list) {
    int cx = 0, cy = 0;
    if (!list || !ImageList_GetIconSize(list, &cx, &cy)) return SIZE{0, 0};
    return SIZE{cx, cy};
}

} // namespace comctl

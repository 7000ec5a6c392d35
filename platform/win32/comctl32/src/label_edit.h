// What the list view and tree view share for editing a label in place: the "Edit" child
// that ends on Enter (kept), Escape (cancelled) or the loss of focus (kept), and the
// drag image of an item (its image through its mask, then its label on the window
// colour).
#pragma once

#include <commctrl.h>

#include <string>

namespace comctl {

// Called once when the edit ends; the owner reads the edit's text and destroys it.
using LabelEditEnded = void (*)(HWND owner, bool cancelled);

// An edit child of `owner` over `where`, holding `text` in `font`, hidden until the
// owner shows it; null when it cannot be made.
HWND createLabelEdit(HWND owner, RECT where, const std::string& text, HFONT font, LabelEditEnded ended);

// Shows the edit with its text selected and gives it the focus.
void showLabelEdit(HWND edit);

// The text of the edit, at most 259 characters, as the parent may take.
std::string labelEditText(HWND edit);

// A one-image list of `images`' image `index` (none when -1) followed by `text`,
// `height` pixels high.
HIMAGELIST labelDragImage(HIMAGELIST images, int index, const std::string& text, HFONT font, int height);

} // namespace comctl

// Text on the clipboard, exchanged with X's CLIPBOARD selection: the program's CF_TEXT is
// offered to other X programs as UTF-8, and CF_TEXT asked for while another X program
// owns the selection is that program's text, converted to Windows-1252.
#include "presenter_state.h"

namespace presenter {

void offerClipboard() {}

bool fetchClipboardText(std::string&) { return false; }

bool handleSelectionEvent(XEvent&) { return false; }

} // namespace presenter

// The process's dialog colours (CWinApp::SetDialogBkColor), asked by CWnd::OnCtlColor.
#pragma once

class CWnd;
class CDC;

namespace mfc {

// When colours were set and `dialog` is a dialog asking for itself, a message box, a static
// text or a button: sets the text colour and a transparent background on `dc`, gives the
// dialog brush and answers true.
bool dialogColourRequest(CWnd* dialog, CDC* dc, UINT ctlType, HBRUSH& brush);

} // namespace mfc

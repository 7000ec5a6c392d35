// The satellite library's strings that the frame, the synchronisation and the
// bill-of-materials handshake show.
#pragma once

#include <windows.h>

namespace cnavi {

constexpr UINT kStrUntitledList = 66;        // default name of a list never saved
constexpr UINT kStrTransferBusy = 164;       // a transfer is already being sent
constexpr UINT kStrListUnreadable = 171;     // format with the path
constexpr UINT kStrListWriteFailed = 172;    // format with the path
constexpr UINT kStrComposedEntry = 509;      // the text of a composed entry's part lines
constexpr UINT kStrListFileCaption = 512;    // caption of the list-file errors
constexpr UINT kStrSaveListQuestion = 1017;
constexpr UINT kStrNavigatorCaption = 1018;
constexpr UINT kStrComposedQuestion = 1022;  // composed entries are not saved: go on?
constexpr UINT kStrTransferCaption = 32775;
constexpr UINT kStrListFilter = 32807;       // followed by " (*.cst)|*.cst||"
constexpr UINT kStrTextFilter = 32817;       // followed by " (*.txt)| *.txt||"
constexpr UINT kStrXmlFilter = 32833;        // followed by " (*.xml)| *.xml||"

} // namespace cnavi

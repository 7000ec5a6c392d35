// Synchronisation with other programs: a navigator window publishes single results to the
// programs running beside it and announces that it closes, by registered messages sent to
// every top-level window with the session number, and a transfer file per session
// ("COMM<session>.BIN" in the project folder, in the navigator result-file format) that
// exists only while the update is being sent.
#pragma once

#include <afxwin.h>

class CConfigur;

namespace cnavi {

// The registered messages, registered when the library loads. The fourth name is only
// registered: the navigator neither sends nor handles it.
extern const UINT msgSynchroCatalogueUpdate;       // sent: session, index of the result
extern const UINT msgSynchroCatalogueAcknoledge;   // posted back by a receiver: session
extern const UINT msgSynchroCatalogueClose;        // sent: session, 0
extern const UINT msgSynchroFinVelisse;

// How long a sent broadcast may hold the navigator, in milliseconds.
constexpr UINT kSynchroSendTimeout = 5000;

// Sends a registered message to every top-level window, here and in the other programs,
// waiting at most kSynchroSendTimeout for their handling.
void BroadcastBounded(UINT message, WPARAM wParam, LPARAM lParam);

// Publishes the result at index (-1: the last) of the settings' result list to the other
// programs; `window` is the navigator window whose queued acknowledgements are dropped and
// over which the busy message is shown. Nothing happens for an index beyond the list.
void SendResultToClient(CConfigur& settings, HWND window, int index);

// Announces that the navigator window of this session closes (modeless windows only).
void AnnounceClose(CConfigur& settings);

// The transfer file's path: PATH/AFFAIRE as it stands followed by "COMM<session>.BIN".
CString TransferFilePath(CConfigur& settings);

} // namespace cnavi

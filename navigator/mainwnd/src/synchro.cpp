// Publishing a result to the other programs and announcing the window's end: registered
// messages sent to every top-level window, the result in a transfer file that lives only
// while the update is being sent.
#include "cnavi/synchro.h"

#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "frame_folders.h"
#include "frame_strings.h"

namespace cnavi {

const UINT msgSynchroCatalogueUpdate = ::RegisterWindowMessage("SynchroCatalogueUpdate");
const UINT msgSynchroCatalogueAcknoledge = ::RegisterWindowMessage("SynchroCatalogueAcknoledge");
const UINT msgSynchroCatalogueClose = ::RegisterWindowMessage("SynchroCatalogueClose");
const UINT msgSynchroFinVelisse = ::RegisterWindowMessage("SynchroFinVelisse");

namespace {

// FALSE while an update is being sent: a receiver that calls back into the navigator
// during the broadcast must not start a second transfer over the file being read.
BOOL transferFree = TRUE;

} // namespace

void BroadcastBounded(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A program that hangs in its handler cannot hold the navigator longer than this.
    DWORD_PTR answer = 0;
    ::SendMessageTimeout(HWND_BROADCAST, message, wParam, lParam, SMTO_ABORTIFHUNG, kSynchroSendTimeout, &answer);
}

CString TransferFilePath(CConfigur& settings)
{
    CString name;
    name.Format("COMM%d.BIN", int(settings.GetSessionNumber()));
    return ProjectFolder(settings.GetIniFile()) + name;
}

void SendResultToClient(CConfigur& settings, HWND window, int index)
{
    if (!transferFree) {
        ::MessageBox(window, LoadNavigatorString(kStrTransferBusy), LoadNavigatorString(kStrTransferCaption),
                     MB_ICONINFORMATION);
        return;
    }
    CListResult* list = settings.GetListResult();
    if (list == nullptr) return;
    const CString path = TransferFilePath(settings);
    const int i = index == -1 ? list->GetCount() - 1 : index;
    CResult* result = list->GetAt(i);
    if (result == nullptr) return;

    // The result is lent to a list of one for the writer, never copied.
    CListResult single;
    single.Add(result);
    if (single.SaveResFile(path) == 1) {
        CWaitCursor wait;
        settings.SetLastResFile(path);
        transferFree = FALSE;
        BroadcastBounded(msgSynchroCatalogueUpdate, settings.GetSessionNumber(), LPARAM(i));
        MSG msg;
        while (::PeekMessage(&msg, window, msgSynchroCatalogueAcknoledge, msgSynchroCatalogueAcknoledge, PM_REMOVE)) {
        }
        transferFree = TRUE;
    }
    // Whatever happened, no transfer file outlives its update.
    ::DeleteFile(path);
    single.Extract(0);
}

void AnnounceClose(CConfigur& settings)
{
    BroadcastBounded(msgSynchroCatalogueClose, settings.GetSessionNumber(), 0);
}

} // namespace cnavi

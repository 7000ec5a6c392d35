// Broadcasts of registered messages to the other processes of the same user and session.
//
// Windows hands a message sent or posted to HWND_BROADCAST to the top-level windows of
// every program on the desktop. Here each process that registered a window message keeps
// an endpoint: a datagram socket in a rendezvous folder under the Windows directory
// ("Broadcast/<session>", mode 0700, so only the user's own processes meet there, and
// each test process, with its own Windows directory, meets only the processes it starts).
// A registered message broadcast in one process travels by name to every other endpoint
// of the folder; a receiver that registered the same name delivers it, under its own
// number, to its top-level windows through their threads' loops; one that did not drops it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "broadcast_datagram.h"

namespace user32 {

// Called by RegisterWindowMessage with the number it gave: the number may now cross
// processes. The process's endpoint is opened (once) when it has both a registered
// message and a top-level window to receive it, or when it first broadcasts one: not
// while static objects are made, before the program chose its Windows directory.
void rememberRegisteredMessage(UINT number);
// Called when a top-level window is made.
void topLevelWindowMade();

// Hands a broadcast message to the other processes when it is a registered one. Post and
// Notify return at once; Send waits, at most `timeout` milliseconds, until every process
// reached has handled it (answering what is sent to this thread meanwhile).
void broadcastToPeers(BroadcastKind kind, UINT message, WPARAM wParam, LPARAM lParam, DWORD timeout);

// The time limit of a broadcast SendMessage.
constexpr DWORD kBroadcastSendTimeout = 10000;

// The other processes' windows: every process with a window keeps an endpoint, and
// answers a listing with its top-level windows and a raise by bringing one to the front,
// both through the loop of the thread that owns the windows.
struct PeerWindow {
    std::string endpoint; // the owning process's endpoint
    DWORD process = 0;    // its process id
    PeerWindowRecord record;
};
// The time limit of a listing or a raise: a process that does not answer by then is left out.
constexpr DWORD kPeerQueryTimeout = 1000;
// The top-level windows of the other processes (in the order of their endpoints' names,
// each process's topmost first), answering what is sent to this thread meanwhile.
std::vector<PeerWindow> listPeerWindows();
// Asks the owning process to bring its window to the foreground (or to the top of its
// windows); true when it did.
bool raisePeerWindow(const std::string& endpoint, uint32_t window, bool foreground);

} // namespace user32

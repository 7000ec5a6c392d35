// The endpoint of this process for broadcasts between processes, its receiving thread and
// the waits of a broadcast SendMessage (rules in broadcast_peers.h and the README).
//
// Threads: the receiving thread only reads datagrams and hands each one, as an arrival, to
// the threads that own windows (through their queue of incoming sends, so that the loops
// they already run deliver it); it never touches a window. An arrival enumerates its own
// thread's top-level windows there. A Send is answered when every arrival made for it has
// run (the last reference to its answer goes).
#include "broadcast_peers.h"

#include "broadcast_datagram.h"
#include "window_manager.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "handle_table.h"
#include "win32/files.h"
#include "win32/session.h"

namespace user32 {
namespace {

// At most this many entries of the rendezvous folder are looked at per broadcast.
constexpr int kMostPeers = 256;
// A receiver's queue holds few datagrams (net.unix.max_dgram_qlen, often 10) and its
// receiving thread empties it at once; a sender waits for room at most this long (a
// stopped process), then that process misses the message, as a full queue refuses a post.
constexpr time_t kSendWaitSeconds = 2;

struct Endpoint {
    int folder = -1; // the rendezvous folder (O_PATH)
    int socket = -1;
    std::string name;
    pid_t owner = 0;
};

// Made once and never torn down: the receiving thread may still run while the process ends.
struct Peers {
    std::once_flag opened;
    Endpoint endpoint;
    std::mutex lock; // guards registered, pending
    std::set<UINT> registered;
    struct Pending {
        Pending(uint64_t number, ThreadState* thread) : request(number), waiter(thread) {}
        uint64_t request;
        ThreadState* waiter;
        std::set<std::string> awaited;    // endpoints reached that have not answered yet
        std::set<std::string> answeredBy; // answers come in while the datagrams go out
        uint64_t result = 0;              // a Raise's answer
        std::vector<PeerWindow> windows;  // the WindowLists of a ListWindows
    };
    std::vector<Pending*> pending;
    std::atomic<uint64_t> nextRequest{1};
    std::atomic<bool> topLevelMade{false};
};

Peers& peers() {
    static auto* instance = new Peers;
    return *instance;
}

// The folder name of this session (win32/session.h): "default" for the user's default
// session, "s-<name>" for a plain session name, "d-" and a hash for a display, else "h-" and
// a hash of the session's name, so that any session text is a safe name.
std::string sessionFolderName() {
    const Win32Session session = win32CurrentSession();
    if (session.kind == Win32Session::Kind::UserDefault) return "default";
    const std::string_view text(session.name);
    const bool plain = text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
    const bool named = session.kind == Win32Session::Kind::Named;
    if (named && plain) return "s-" + std::string(text);
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%s-%016llx", named ? "h" : "d", static_cast<unsigned long long>(hash));
    return buffer;
}

// The address of an entry of the rendezvous folder. Through the folder's descriptor, so
// that a deep Windows directory does not overflow the socket address.
bool addressOf(const Endpoint& e, const std::string& name, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    const int n = std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d/%s", e.folder, name.c_str());
    return n > 0 && size_t(n) < sizeof address.sun_path;
}

// The rendezvous folder, made with mode 0700; refused unless it is a real folder of this
// user that nobody else may enter.
int openRendezvousFolder() {
    char windows[MAX_PATH];
    const UINT length = GetWindowsDirectory(windows, sizeof windows);
    if (length == 0 || length >= sizeof windows) return -1;
    std::string folder = win32HostPath(windows) + "/Broadcast";
    mkdir(folder.c_str(), 0700);
    folder += "/" + sessionFolderName();
    mkdir(folder.c_str(), 0700);
    const int fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 077) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

void receive();

void openEndpoint() {
    Endpoint& e = peers().endpoint;
    const int folder = openRendezvousFolder();
    if (folder < 0) return;
    uint64_t random = 0;
    if (getrandom(&random, sizeof random, 0) != ssize_t(sizeof random)) random = uint64_t(clock()) ^ uint64_t(getpid()) << 20;
    char name[kLongestEndpointName + 1];
    std::snprintf(name, sizeof name, "%d-%016llx", int(getpid()), static_cast<unsigned long long>(random));
    e.folder = folder;
    e.name = name;
    sockaddr_un address;
    const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || !addressOf(e, e.name, address) || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0) close(fd);
        close(folder);
        e = Endpoint{};
        return;
    }
    const timeval wait{kSendWaitSeconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    e.socket = fd;
    e.owner = getpid();
    // The name goes with the process; a process that dies without this is cleaned up by
    // the next sender (its address refuses).
    std::atexit([] {
        const Endpoint& own = peers().endpoint;
        if (own.owner == getpid()) unlinkat(own.folder, own.name.c_str(), 0);
    });
    std::thread(receive).detach();
}

bool endpointOpen() { return peers().endpoint.socket >= 0; }

void sendDatagram(const std::string& to, const std::vector<uint8_t>& bytes, int* error) {
    const Endpoint& e = peers().endpoint;
    sockaddr_un address;
    *error = 0;
    if (!addressOf(e, to, address)) {
        *error = ENAMETOOLONG;
        return;
    }
    if (sendto(e.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&address),
               sizeof address) < 0)
        *error = errno;
}

// ---- arrivals: run by the threads that own windows ----

// Answers a Send once the last arrival made for it has run.
struct Answer {
    Answer(std::string sender, uint64_t number) : to(std::move(sender)), request(number) {}
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;
    std::string to;
    uint64_t request;
    std::atomic<uint64_t> result{0};
    ~Answer() {
        BroadcastDatagram d;
        d.kind = BroadcastKind::Answer;
        d.request = request;
        d.wParam = result;
        d.sender = peers().endpoint.name;
        int error;
        sendDatagram(to, encodeBroadcast(d), &error);
    }
};

// Answers a ListWindows with what every thread that owns windows listed, once the last
// of them has listed its own.
struct Listing {
    Listing(std::string sender, uint64_t number) : to(std::move(sender)), request(number) {}
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    std::string to;
    uint64_t request;
    std::mutex lock;
    std::vector<PeerWindowRecord> windows;
    ~Listing() {
        int error;
        sendDatagram(to, encodeWindowList(peers().endpoint.name, request, windows), &error);
    }
};

struct Arrival {
    BroadcastKind kind;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::shared_ptr<Answer> answer;
    std::shared_ptr<Listing> listing;
};

// The top-level windows of the thread `t`, topmost first (run on that thread).
std::vector<HWND> topLevelWindowsOf(ThreadState& t) {
    std::vector<HWND> tops;
    for (Window* w : state().desktop->children)
        if (w->thread == &t && !w->destroyed) tops.push_back(w->handle);
    return tops;
}

void listWindows(ThreadState& t, Listing& listing) {
    std::vector<PeerWindowRecord> records;
    for (HWND h : topLevelWindowsOf(t)) {
        const Window* w = findWindowQuiet(h);
        if (!w || !w->cls) continue;
        records.push_back(PeerWindowRecord{uint32_t(kernel32::tableHandleOf(h)), t.id, uint32_t(w->style),
                                           w->cls->name, w->text});
    }
    std::lock_guard<std::mutex> guard(listing.lock);
    listing.windows.insert(listing.windows.end(), records.begin(), records.end());
}

// Brings the window to the front when it is one of this thread's top-level windows.
void raiseWindow(ThreadState& t, const Arrival& a) {
    const HWND target = HWND(kernel32::pointerHandleOf(uint32_t(a.wParam)));
    for (HWND h : topLevelWindowsOf(t)) {
        if (h != target) continue;
        const BOOL done = a.lParam ? SetForegroundWindow(h) : BringWindowToTop(h);
        a.answer->result = done ? 1 : 0;
    }
}

void deliverArrival(ThreadState& t, CrossThreadSend* send) {
    std::unique_ptr<CrossThreadSend> own(send);
    std::unique_ptr<Arrival> a(static_cast<Arrival*>(send->context));
    if (a->kind == BroadcastKind::ListWindows) {
        listWindows(t, *a->listing);
        return;
    }
    if (a->kind == BroadcastKind::Raise) {
        raiseWindow(t, *a);
        return;
    }
    for (HWND h : topLevelWindowsOf(t)) {
        if (a->kind == BroadcastKind::Post) {
            PostMessage(h, a->message, a->wParam, a->lParam);
        } else if (Window* w = findWindowQuiet(h)) {
            ++t.sendDepth;
            callProcedure(w, w->proc, a->message, a->wParam, a->lParam);
            --t.sendDepth;
        }
    }
}

// Hands what arrived to every thread that owns windows: a message, a ListWindows or a
// Raise. What is answered is answered when the last thread has run its arrival (at once
// when no thread owns windows).
void handOut(const BroadcastDatagram& d, UINT message) {
    std::shared_ptr<Answer> answer;
    std::shared_ptr<Listing> listing;
    if (d.kind == BroadcastKind::Send || d.kind == BroadcastKind::Raise)
        answer = std::make_shared<Answer>(d.sender, d.request);
    if (d.kind == BroadcastKind::ListWindows) listing = std::make_shared<Listing>(d.sender, d.request);
    std::vector<ThreadState*> owners;
    {
        State& s = state();
        std::lock_guard<std::mutex> guard(s.lock);
        for (auto& t : s.threads)
            if (t->windows > 0) owners.push_back(t.get());
    }
    const bool aboutWindows = d.kind == BroadcastKind::ListWindows || d.kind == BroadcastKind::Raise;
    if (!message && !aboutWindows) return; // not registered here: dropped (a Send is answered at once)
    for (ThreadState* t : owners) {
        auto* send = new CrossThreadSend{nullptr, 0, 0, 0};
        send->deliver = deliverArrival;
        send->context = new Arrival{d.kind, message, WPARAM(d.wParam), LPARAM(d.lParam), answer, listing};
        {
            std::lock_guard<std::mutex> guard(t->lock);
            t->incoming.push_back(send);
        }
        wakeThread(*t);
    }
}

void wakeWaiter(ThreadState* waiter) {
    if (!waiter) return;
    { std::lock_guard<std::mutex> guard(waiter->lock); }
    wakeThread(*waiter);
}

// The process id an endpoint's name begins with.
DWORD processOfEndpoint(const std::string& name) { return DWORD(std::strtoul(name.c_str(), nullptr, 10)); }

void answered(const BroadcastDatagram& d) {
    ThreadState* waiter = nullptr;
    {
        Peers& p = peers();
        std::lock_guard<std::mutex> guard(p.lock);
        for (Peers::Pending* pending : p.pending) {
            if (pending->request != d.request || pending->answeredBy.size() >= size_t(kMostPeers)) continue;
            pending->answeredBy.insert(d.sender);
            pending->awaited.erase(d.sender);
            pending->result = d.wParam;
            waiter = pending->waiter;
        }
    }
    wakeWaiter(waiter);
}

// A WindowList: the windows of one process, for the ListWindows it answers.
void listed(const std::string& sender, uint64_t request, std::vector<PeerWindowRecord>& windows) {
    ThreadState* waiter = nullptr;
    {
        Peers& p = peers();
        std::lock_guard<std::mutex> guard(p.lock);
        for (Peers::Pending* pending : p.pending) {
            if (pending->request != request || pending->answeredBy.count(sender)) continue;
            pending->answeredBy.insert(sender);
            pending->awaited.erase(sender);
            for (PeerWindowRecord& w : windows) pending->windows.push_back(PeerWindow{sender, processOfEndpoint(sender), w});
            waiter = pending->waiter;
        }
    }
    wakeWaiter(waiter);
}

// The receiving thread: reads datagrams for as long as the process lives.
void receive() {
    const int fd = peers().endpoint.socket;
    std::vector<uint8_t> room(kLongestWindowList + 1);
    uint8_t* buffer = room.data();
    for (;;) {
        const ssize_t n = recv(fd, buffer, room.size(), MSG_TRUNC);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (n > 5 && size_t(n) <= kLongestWindowList && buffer[5] == uint8_t(BroadcastKind::WindowList)) {
            std::string sender;
            uint64_t request = 0;
            std::vector<PeerWindowRecord> windows;
            if (decodeWindowList(buffer, size_t(n), sender, request, windows) && sender != peers().endpoint.name)
                listed(sender, request, windows);
            continue;
        }
        BroadcastDatagram d;
        if (size_t(n) > kLongestBroadcastDatagram || !decodeBroadcast(buffer, size_t(n), d)) continue;
        if (d.sender == peers().endpoint.name) continue;
        if (d.kind == BroadcastKind::Answer) {
            answered(d);
            continue;
        }
        if (d.kind == BroadcastKind::ListWindows || d.kind == BroadcastKind::Raise) {
            handOut(d, 0);
            continue;
        }
        UINT message = GlobalFindAtom(d.name.c_str());
        {
            Peers& p = peers();
            std::lock_guard<std::mutex> guard(p.lock);
            if (!p.registered.count(message)) message = 0;
        }
        handOut(d, message);
    }
}

// ---- sending ----

// Sends the datagram to every other endpoint of the folder; the names reached. An entry
// whose address refuses belongs to a process that died: it is removed.
std::set<std::string> sendToAll(const std::vector<uint8_t>& bytes) {
    std::set<std::string> reached;
    const Endpoint& e = peers().endpoint;
    const int fd = openat(e.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return reached;
    DIR* folder = fdopendir(fd);
    if (!folder) {
        close(fd);
        return reached;
    }
    int looked = 0;
    while (dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (!isEndpointName(name) || name == e.name) continue;
        if (++looked > kMostPeers) break;
        int error;
        sendDatagram(name, bytes, &error);
        if (error == 0) reached.insert(name);
        else if (error == ECONNREFUSED) unlinkat(e.folder, name.c_str(), 0);
    }
    closedir(folder);
    return reached;
}

// Waits until every endpoint reached has answered, or the time is up, running what other
// threads and arrivals send to this thread meanwhile.
void awaitAnswers(Peers::Pending& pending, DWORD timeout) {
    Peers& p = peers();
    ThreadState& me = *pending.waiter;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    std::unique_lock<std::mutex> lock(me.lock);
    for (;;) {
        if (!me.incoming.empty()) {
            lock.unlock();
            runIncomingSends(me);
            lock.lock();
            continue;
        }
        {
            std::lock_guard<std::mutex> guard(p.lock);
            if (pending.awaited.empty()) return;
        }
        if (me.wake.wait_until(lock, deadline) == std::cv_status::timeout) return;
    }
}

// Sends a request to the endpoint `to` (every other endpoint when empty) and waits, at
// most `timeout` milliseconds, until each one reached has answered; the pending record
// then holds what came. The record is registered before anything is sent, so that no
// answer comes before it.
void requestAndAwait(Peers::Pending& pending, const std::vector<uint8_t>& bytes, const std::string& to, DWORD timeout) {
    Peers& p = peers();
    if (bytes.empty()) return;
    {
        std::lock_guard<std::mutex> guard(p.lock);
        p.pending.push_back(&pending);
    }
    std::set<std::string> reached;
    if (to.empty()) {
        reached = sendToAll(bytes);
    } else {
        int error;
        sendDatagram(to, bytes, &error);
        if (error == 0) reached.insert(to);
    }
    {
        // Answers may already have come: keep awaiting only those reached and not answered.
        std::lock_guard<std::mutex> guard(p.lock);
        std::set<std::string> waiting;
        for (const std::string& name : reached)
            if (!pending.answeredBy.count(name)) waiting.insert(name);
        pending.awaited = std::move(waiting);
    }
    awaitAnswers(pending, timeout);
    std::lock_guard<std::mutex> guard(p.lock);
    p.pending.erase(std::find(p.pending.begin(), p.pending.end(), &pending));
}

} // namespace

void rememberRegisteredMessage(UINT number) {
    if (number < 0xC000 || number > 0xFFFF) return;
    Peers& p = peers();
    {
        std::lock_guard<std::mutex> guard(p.lock);
        p.registered.insert(number);
    }
    if (p.topLevelMade) std::call_once(p.opened, openEndpoint);
}

// Every process with a window keeps an endpoint, so that the others see its windows.
void topLevelWindowMade() {
    Peers& p = peers();
    if (p.topLevelMade.exchange(true)) return;
    std::call_once(p.opened, openEndpoint);
}

void broadcastToPeers(BroadcastKind kind, UINT message, WPARAM wParam, LPARAM lParam, DWORD timeout) {
    Peers& p = peers();
    {
        std::lock_guard<std::mutex> guard(p.lock);
        if (!p.registered.count(message)) return;
    }
    std::call_once(p.opened, openEndpoint);
    if (!endpointOpen()) return;
    char name[kLongestMessageName + 1];
    if (!GlobalGetAtomName(ATOM(message), name, sizeof name)) return;
    BroadcastDatagram d;
    d.kind = kind;
    d.request = kind == BroadcastKind::Send ? p.nextRequest++ : 0;
    d.wParam = uint64_t(wParam);
    d.lParam = uint64_t(lParam);
    d.sender = p.endpoint.name;
    d.name = name;
    const std::vector<uint8_t> bytes = encodeBroadcast(d);
    if (bytes.empty()) return;
    if (kind != BroadcastKind::Send) {
        sendToAll(bytes);
        return;
    }
    Peers::Pending pending(d.request, &currentThread());
    requestAndAwait(pending, bytes, {}, timeout);
}

std::vector<PeerWindow> listPeerWindows() {
    Peers& p = peers();
    std::call_once(p.opened, openEndpoint);
    if (!endpointOpen()) return {};
    BroadcastDatagram d;
    d.kind = BroadcastKind::ListWindows;
    d.request = p.nextRequest++;
    d.sender = p.endpoint.name;
    Peers::Pending pending(d.request, &currentThread());
    requestAndAwait(pending, encodeBroadcast(d), {}, kPeerQueryTimeout);
    // In the order of the endpoints' names, each process's windows topmost first, whatever
    // order the answers came in.
    std::stable_sort(pending.windows.begin(), pending.windows.end(),
                     [](const PeerWindow& a, const PeerWindow& b) { return a.endpoint < b.endpoint; });
    return std::move(pending.windows);
}

bool raisePeerWindow(const std::string& endpoint, uint32_t window, bool foreground) {
    Peers& p = peers();
    std::call_once(p.opened, openEndpoint);
    if (!endpointOpen() || !isEndpointName(endpoint)) return false;
    BroadcastDatagram d;
    d.kind = BroadcastKind::Raise;
    d.request = p.nextRequest++;
    d.wParam = window;
    d.lParam = foreground ? 1 : 0;
    d.sender = p.endpoint.name;
    Peers::Pending pending(d.request, &currentThread());
    requestAndAwait(pending, encodeBroadcast(d), endpoint, kPeerQueryTimeout);
    return pending.answeredBy.count(endpoint) && pending.result == 1;
}

} // namespace user32

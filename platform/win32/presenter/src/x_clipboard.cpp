// Text on the clipboard, exchanged with X's CLIPBOARD selection: the program's CF_TEXT is
// offered to other X programs (as UTF-8, or Latin-1 for old ones), and CF_TEXT asked for
// while another X program owns the selection is that program's text, converted to
// Windows-1252. Asking waits at most a second for the other program to answer.
#include <X11/Xatom.h>
#include <poll.h>

#include <chrono>

#include "presenter_state.h"

namespace presenter {
namespace {

constexpr int kAnswerWaitMs = 1000;
constexpr long kLongestText = 16 * 1024 * 1024; // in 32-bit units of XGetWindowProperty

void answer(const XSelectionRequestEvent& request) {
    Connection& c = connection();
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = request.property ? request.property : request.target;
    if (request.target == c.atoms.targets) {
        Atom offered[] = {c.atoms.targets, c.atoms.utf8String, XA_STRING};
        XChangeProperty(c.display, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(offered), 3);
    } else if (request.target == c.atoms.utf8String || request.target == XA_STRING) {
        std::string text = request.target == XA_STRING ? win32Utf8ToAnsi(c.clipboardOffered) : c.clipboardOffered;
        XChangeProperty(c.display, request.requestor, reply.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    } else {
        reply.property = None; // a kind of data we do not have
    }
    XSendEvent(c.display, request.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
    XFlush(c.display);
}

} // namespace

void offerClipboard(const char* text, size_t size) {
    Connection& c = connection();
    c.clipboardOffered = win32AnsiToUtf8(std::string_view(text, size));
    XSetSelectionOwner(c.display, c.atoms.clipboard, c.helper, CurrentTime);
    c.ownsClipboard = XGetSelectionOwner(c.display, c.atoms.clipboard) == c.helper;
}

bool fetchClipboardText(std::string& windows1252) {
    Connection& c = connection();
    if (c.ownsClipboard || XGetSelectionOwner(c.display, c.atoms.clipboard) == None) return false;
    XDeleteProperty(c.display, c.helper, c.atoms.selectionProperty);
    XConvertSelection(c.display, c.atoms.clipboard, c.atoms.utf8String, c.atoms.selectionProperty, c.helper,
                      CurrentTime);
    XFlush(c.display);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMs);
    XEvent event;
    while (!XCheckTypedWindowEvent(c.display, c.helper, SelectionNotify, &event)) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{ConnectionNumber(c.display), POLLIN, 0};
        poll(&p, 1, int(left.count()));
    }
    if (event.xselection.property == None) return false;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(c.display, c.helper, c.atoms.selectionProperty, 0, kLongestText, True, AnyPropertyType,
                           &type, &format, &count, &after, &data) != Success || !data)
        return false;
    std::string got(reinterpret_cast<const char*>(data), format == 8 ? count : 0);
    XFree(data);
    windows1252 = type == XA_STRING ? got : win32Utf8ToAnsi(got);
    return true;
}

bool handleSelectionEvent(XEvent& event) {
    Connection& c = connection();
    if (event.type == SelectionRequest && event.xselectionrequest.selection == c.atoms.clipboard) {
        answer(event.xselectionrequest);
    } else if (event.type == SelectionClear && event.xselectionclear.selection == c.atoms.clipboard) {
        c.ownsClipboard = false; // another program's text is the clipboard's now
    }
    return false;
}

} // namespace presenter

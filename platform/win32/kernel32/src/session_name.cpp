// The session of this process (see win32/session.h), read from the environment at each
// call so that a test may step into another one.
#include "win32/session.h"

#include <cstdlib>
#include <cstring>

namespace {

// ":0.1" and ":0" are one display: the screen number after the display's is dropped.
std::string displayWithoutScreen(const char* display)
{
    std::string text = display;
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) return text;
    const size_t dot = text.find('.', colon);
    if (dot != std::string::npos && dot + 1 < text.size() &&
        std::strspn(text.c_str() + dot + 1, "0123456789") == text.size() - dot - 1)
        text.resize(dot);
    return text;
}

} // namespace

Win32Session win32CurrentSession()
{
    Win32Session session;
    if (const char* named = std::getenv("BUSPLAN_SESSION"); named && *named) {
        session.kind = Win32Session::Kind::Named;
        session.name = named;
    } else if (const char* display = std::getenv("DISPLAY"); display && *display) {
        session.kind = Win32Session::Kind::Display;
        session.name = displayWithoutScreen(display);
    }
    return session;
}

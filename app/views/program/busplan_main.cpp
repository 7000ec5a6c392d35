// The main program: its one application object and the class library's start, run and end.
#include "views/asi_app.h"

#include <win32/user_display.h>

#include <cstdio>
#include <cstdlib>
#include <string>

CAsiApp theApp;

int main(int argc, char** argv) {
    // Without a display every window would live in memory only: a start nobody can see,
    // waiting for input that never comes.
    if (!win32DisplayAttached()) {
        const char* display = std::getenv("DISPLAY");
        if (display && *display)
            std::fprintf(stderr, "busplan: no display: nothing answers on DISPLAY=%s\n", display);
        else
            std::fprintf(stderr, "busplan: no display: DISPLAY is not set (start an X server, or run under xvfb-run)\n");
        return 1;
    }
    // The command line as the program received it, words joined by single blanks.
    std::string ligne;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) ligne += ' ';
        ligne += argv[i];
    }
    return AfxWinMain(::GetModuleHandle(nullptr), nullptr, ligne.data(), SW_SHOW);
}

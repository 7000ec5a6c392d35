// The floor of the program's start to its first window on the screen: an Xlib program that
// does nothing but connect, make one window, map it and wait until the benchmark ends it.
#include <X11/Xlib.h>

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 500, 300, 0, 0, 0);
    XMapWindow(d, w);
    XSync(d, False);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
    }
}

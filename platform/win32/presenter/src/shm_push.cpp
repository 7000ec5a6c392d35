// Pixels to the X server through a shared-memory segment of the presenter's own (MIT-SHM):
// the parts of a window's surface that changed are copied into the segment and the server
// copies them from there, with no pixels on the socket. Cairo's X surface does the same,
// but with a pool of its own whose pages the system hands out one fault at a time at their
// first touch: the first push of a full-screen frame took 2,000 faults, tens of milliseconds
// on a virtual machine, on the way to the program's first windows. Our segment is made with
// its pages already in place (one call populates them all) and grows only for a larger
// window. Where the server has no MIT-SHM or its pixels are not laid out as Cairo's, the
// caller copies through Cairo's X surface.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <pixman.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <cstdint>
#include <cstring>

#include "presenter_state.h"

namespace presenter {
namespace {

// The segment and the image over it, as large as the largest window pushed so far.
struct Segment {
    XShmSegmentInfo info{};
    XImage* image = nullptr;
    size_t bytes = 0;
    bool refused = false; // the server has no MIT-SHM, or it failed once: Cairo's path
};

// Set by the error handler in place while the server attaches the segment: a server that
// says it has MIT-SHM may still be unable to reach our memory (a display on another
// machine, reached through a forwarded connection), and answers the attach with an error.
bool attachRefused = false;
int noteAttachError(Display*, XErrorEvent*) {
    attachRefused = true;
    return 0;
}

Segment& segment() {
    static Segment* instance = new Segment;
    return *instance;
}

// Whether the server's image of the default visual is laid out as Cairo's RGB24 pixels:
// 32 bits a pixel, little-endian words, red in the third byte.
bool serverTakesCairoPixels(Connection& c) {
    return c.depth == 24 && c.visual->red_mask == 0xFF0000 && c.visual->green_mask == 0xFF00 &&
           c.visual->blue_mask == 0xFF && ImageByteOrder(c.display) == LSBFirst;
}

void drop(Connection& c, Segment& s) {
    if (!s.info.shmaddr) return;
    if (!s.image) s.image = XShmCreateImage(c.display, c.visual, unsigned(c.depth), ZPixmap, nullptr, &s.info, 1, 1);
    XShmDetach(c.display, &s.info);
    XSync(c.display, False);
    s.image->data = nullptr; // the segment's, not Xlib's to free
    XDestroyImage(s.image);
    shmdt(s.info.shmaddr);
    s = Segment{};
}

// An image of `width` x `height` pixels over the segment, grown when needed; null when the
// server cannot take one.
XImage* imageOf(Connection& c, int width, int height) {
    Segment& s = segment();
    if (s.refused) return nullptr;
    const size_t bytes = size_t(width) * size_t(height) * 4;
    if (!s.image || bytes > s.bytes) {
        drop(c, s);
        if (!XShmQueryExtension(c.display) || !serverTakesCairoPixels(c)) {
            s.refused = true;
            return nullptr;
        }
        s.info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (s.info.shmid < 0) {
            s.refused = true;
            return nullptr;
        }
        s.info.shmaddr = static_cast<char*>(shmat(s.info.shmid, nullptr, 0));
        if (s.info.shmaddr == reinterpret_cast<char*>(-1)) {
            shmctl(s.info.shmid, IPC_RMID, nullptr);
            s = Segment{};
            s.refused = true;
            return nullptr;
        }
        madvise(s.info.shmaddr, bytes, MADV_POPULATE_WRITE); // a wish: refused, pages come one by one
        s.info.readOnly = True;
        XSync(c.display, False); // earlier requests' errors are not the attach's
        attachRefused = false;
        XErrorHandler previous = XSetErrorHandler(noteAttachError);
        const bool attachedByServer = XShmAttach(c.display, &s.info) && (XSync(c.display, False), !attachRefused);
        XSetErrorHandler(previous);
        shmctl(s.info.shmid, IPC_RMID, nullptr); // gone once both sides let it go
        if (!attachedByServer) {
            shmdt(s.info.shmaddr);
            s = Segment{};
            s.refused = true;
            return nullptr;
        }
        s.bytes = bytes;
    }
    if (s.image) {
        s.image->data = nullptr;
        XDestroyImage(s.image);
    }
    s.image = XShmCreateImage(c.display, c.visual, unsigned(c.depth), ZPixmap, s.info.shmaddr, &s.info,
                              unsigned(width), unsigned(height));
    if (!s.image || s.image->bits_per_pixel != 32 || s.image->bytes_per_line != width * 4) {
        if (s.image) s.image->data = nullptr;
        drop(c, s);
        s.refused = true;
        return nullptr;
    }
    return s.image;
}

} // namespace

bool pushThroughSharedMemory(Shown& s, cairo_surface_t* pixels, const cairo_region_t* parts) {
    Connection& c = connection();
    cairo_rectangle_int_t box;
    cairo_region_get_extents(parts, &box);
    const int width = cairo_image_surface_get_width(pixels), height = cairo_image_surface_get_height(pixels);
    if (box.x < 0 || box.y < 0 || box.x + box.width > width || box.y + box.height > height) return false;
    XImage* image = imageOf(c, box.width, box.height);
    if (!image) return false;
    auto* from = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(pixels));
    auto* to = reinterpret_cast<uint32_t*>(image->data);
    const int stride = cairo_image_surface_get_stride(pixels) / 4;
    GC gc = DefaultGC(c.display, c.screen);
    for (int i = 0; i < cairo_region_num_rectangles(parts); ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(parts, i, &r);
        // pixman copies with the processor's widest moves, as Cairo's own push does.
        if (!pixman_blt(from, to, stride, image->bytes_per_line / 4, 32, 32, r.x, r.y, r.x - box.x, r.y - box.y,
                        r.width, r.height))
            for (int y = 0; y < r.height; ++y)
                std::memcpy(to + size_t(r.y - box.y + y) * (image->bytes_per_line / 4) + (r.x - box.x),
                            from + size_t(r.y + y) * stride + r.x, size_t(r.width) * 4);
        XShmPutImage(c.display, s.x, gc, image, r.x - box.x, r.y - box.y, r.x, r.y, unsigned(r.width),
                     unsigned(r.height), False);
    }
    XSync(c.display, False); // the server has read the segment before it is written again
    return true;
}

void forgetSharedMemory() {
    Connection& c = connection();
    drop(c, segment());
    segment() = Segment{};
}

} // namespace presenter

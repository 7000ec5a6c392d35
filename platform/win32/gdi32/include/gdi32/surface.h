// What the rest of the platform layer needs of our GDI beyond Win32: device contexts over
// a Cairo image surface that someone else owns (the window layer's windows and screen),
// and a look at the pixels a DC drew (tests, debugging).
#pragma once

#include <windows.h>

#include <cairo.h>

#include <functional>

namespace gdi32 {

// A device context that draws on `surface` (an RGB24 image surface that outlives the DC)
// with its device origin at `origin` of the surface and `size` pixels of it visible.
// `beforeFirstUse`, if any, runs once with the DC before its pixels are first drawn on or
// read (through GDI or surfaceOfDC); a DC only asked for its capabilities never runs it.
HDC createSurfaceDC(cairo_surface_t* surface, POINT origin, SIZE size,
                    std::function<void(HDC)> beforeFirstUse = {});
// An image surface as cairo_image_surface_create makes it (zeroed; in error past Cairo's
// limits) whose memory, from 128 KiB on, is mapped with its pages in place, and from 2 MiB
// on comes in the processor's large pages where the system offers them: the first drawing
// on a window-sized surface then takes a few page faults instead of hundreds or thousands,
// which on a virtual machine cost as much as the drawing.
cairo_surface_t* createImageSurface(cairo_format_t format, int width, int height);
// The image surface a DC draws on (its selected bitmap's for memory DCs), null for none.
cairo_surface_t* surfaceOfDC(HDC hdc);
// Writes the DC's pixels to a PNG file (aside, then renamed); false on failure.
bool writeDCToPng(HDC hdc, const char* path);

// The size of the screen that display and memory DCs made from now on report (HORZRES,
// VERTRES and the millimetres at 96 dots per inch); the window layer sets it with the
// screen's. 0 x 0 goes back to 1920 x 1440.
void setScreenSize(int width, int height);

} // namespace gdi32

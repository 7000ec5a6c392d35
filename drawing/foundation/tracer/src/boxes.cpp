// Message boxes of the engine: shown whatever the trace switch says, task-modal and
// without owner window.
#include "tracer/tracer.h"
#include "tracer_state.h"

using namespace tracer;

namespace {

constexpr int kBoxTextSize = 300;
constexpr int kBoxTitleSize = 80;
constexpr int kBoxFormatSize = 255;

int showBox(const char* caption, const char* text, UINT style) {
    return MessageBox(nullptr, text, caption, style | MB_TASKMODAL);
}

} // namespace

extern "C" {

int MSG_Box(HWND, const char* caption, const char* format, UINT style, ...) {
    char text[kBoxTextSize];
    va_list args;
    va_start(args, style);
    formatBounded(text, sizeof text, format, args);
    va_end(args);
    return showBox(caption, text, style);
}

int MSG_Box_FRS(HWND, HINSTANCE module, UINT titleId, UINT messageId, UINT style, ...) {
    char title[kBoxTitleSize] = "";
    if (titleId != 0 && LoadString(module, titleId, title, sizeof title) <= 0)
        copyBounded(title, sizeof title, "--- TITRE ---");
    char format[kBoxFormatSize];
    if (LoadString(module, messageId, format, sizeof format) <= 0)
        copyBounded(format, sizeof format, "--- MESSAGE ---");
    char text[kBoxTextSize];
    va_list args;
    va_start(args, style);
    formatBounded(text, sizeof text, format, args);
    va_end(args);
    return showBox(title, text, style);
}

} // extern "C"

// Paper sizes and orientation of the PDF printer.
#include "printer_setup.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace gdi32 {

namespace {

constexpr int dotsPerInch = 300;
constexpr short shortestPaper = 10;   // tenths of a millimetre
constexpr short longestPaper = 10000;

struct Paper {
    short code;
    short width, length; // tenths of a millimetre, portrait
};

constexpr Paper papers[] = {
    {DMPAPER_LETTER, 2159, 2794}, {DMPAPER_LEGAL, 2159, 3556}, {DMPAPER_A3, 2970, 4200},
    {DMPAPER_A4, 2100, 2970},     {DMPAPER_A5, 1480, 2100},
};

const Paper* findPaper(short code) {
    for (const Paper& p : papers)
        if (p.code == code) return &p;
    return nullptr;
}

bool plausibleLength(short tenths) { return tenths >= shortestPaper && tenths <= longestPaper; }

int pixels(int tenthsOfMm) { return (tenthsOfMm * dotsPerInch + 127) / 254; }

} // namespace

DEVMODEA defaultDevMode() {
    DEVMODEA dm{};
    std::memcpy(dm.dmDeviceName, "PDF", 4);
    dm.dmSpecVersion = DM_SPECVERSION;
    dm.dmSize = sizeof(DEVMODEA);
    dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_PRINTQUALITY | DM_COLOR | DM_YRESOLUTION;
    dm.dmOrientation = DMORIENT_PORTRAIT;
    dm.dmPaperSize = DMPAPER_A4;
    dm.dmScale = 100;
    dm.dmCopies = 1;
    dm.dmPrintQuality = dotsPerInch;
    dm.dmYResolution = dotsPerInch;
    dm.dmColor = DMCOLOR_COLOR;
    return dm;
}

void mergeDevMode(DEVMODEA& settings, const void* in) {
    if (in == nullptr) return;
    DEVMODEA given{};
    // dmSize is at the same place in every version of the structure; read it first.
    WORD size;
    std::memcpy(&size, static_cast<const BYTE*>(in) + offsetof(DEVMODEA, dmSize), sizeof size);
    if (size < offsetof(DEVMODEA, dmFormName)) return;
    std::memcpy(&given, in, size < sizeof given ? size : sizeof given);
    if ((given.dmFields & DM_ORIENTATION) &&
        (given.dmOrientation == DMORIENT_PORTRAIT || given.dmOrientation == DMORIENT_LANDSCAPE))
        settings.dmOrientation = given.dmOrientation;
    if ((given.dmFields & DM_PAPERSIZE) && findPaper(given.dmPaperSize)) {
        settings.dmPaperSize = given.dmPaperSize;
        settings.dmFields &= ~(DM_PAPERLENGTH | DM_PAPERWIDTH);
    }
    if ((given.dmFields & DM_PAPERLENGTH) && plausibleLength(given.dmPaperLength)) {
        settings.dmPaperLength = given.dmPaperLength;
        settings.dmFields |= DM_PAPERLENGTH;
    }
    if ((given.dmFields & DM_PAPERWIDTH) && plausibleLength(given.dmPaperWidth)) {
        settings.dmPaperWidth = given.dmPaperWidth;
        settings.dmFields |= DM_PAPERWIDTH;
    }
    if ((given.dmFields & DM_COPIES) && given.dmCopies >= 1) settings.dmCopies = given.dmCopies;
}

DeviceGeometry printerGeometry(const DEVMODEA& settings) {
    const Paper* paper = findPaper(settings.dmPaperSize);
    if (paper == nullptr) paper = findPaper(DMPAPER_A4);
    int width = (settings.dmFields & DM_PAPERWIDTH) ? settings.dmPaperWidth : paper->width;
    int length = (settings.dmFields & DM_PAPERLENGTH) ? settings.dmPaperLength : paper->length;
    if (settings.dmOrientation == DMORIENT_LANDSCAPE) std::swap(width, length);
    return DeviceGeometry{pixels(width), pixels(length), (width + 5) / 10, (length + 5) / 10, dotsPerInch, dotsPerInch};
}

} // namespace gdi32

// The default printer from WIN.INI and the DEVNAMES and DEVMODE blocks of the print dialogs.
#include "printer_setup.h"

#include <cstring>

namespace comdlg {
namespace {

constexpr const char* kPdfDevice = "PDF";
constexpr const char* kPdfDriver = "WINSPOOL";

std::string field(const std::string& text, size_t index) {
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) {
        start = text.find(',', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    size_t end = index < 2 ? text.find(',', start) : std::string::npos; // the port may hold commas
    std::string f = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    f.erase(0, f.find_first_not_of(' '));
    f.erase(f.find_last_not_of(' ') + 1);
    return f;
}

} // namespace

DEVMODE defaultDevMode(const std::string& device) {
    DEVMODE mode{};
    lstrcpyn(reinterpret_cast<LPSTR>(mode.dmDeviceName), device.c_str(), CCHDEVICENAME);
    mode.dmSpecVersion = DM_SPECVERSION;
    mode.dmSize = sizeof(DEVMODE);
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_COLOR | DM_COLLATE;
    mode.dmOrientation = DMORIENT_PORTRAIT;
    mode.dmPaperSize = DMPAPER_A4;
    mode.dmPaperLength = 2970;
    mode.dmPaperWidth = 2100;
    mode.dmScale = 100;
    mode.dmCopies = 1;
    mode.dmPrintQuality = 300;
    mode.dmYResolution = 300;
    mode.dmColor = DMCOLOR_COLOR;
    mode.dmCollate = DMCOLLATE_FALSE;
    return mode;
}

PrinterChoice defaultPrinter() {
    char text[1024] = {};
    GetProfileString("windows", "device", "", text, sizeof text);
    PrinterChoice p;
    std::string entry = text;
    p.device = field(entry, 0);
    p.driver = field(entry, 1);
    p.port = field(entry, 2);
    if (p.device.empty()) p.device = kPdfDevice;
    if (p.driver.empty()) p.driver = kPdfDriver;
    if (p.port.empty()) {
        char folder[MAX_PATH] = {};
        UINT n = GetWindowsDirectory(folder, sizeof folder);
        p.port = std::string(folder, n < sizeof folder ? n : 0) + "/PRINT.PDF";
    }
    p.mode = defaultDevMode(p.device);
    return p;
}

bool readDevNames(HGLOBAL block, PrinterChoice& out) {
    SIZE_T size = GlobalSize(block);
    const char* bytes = static_cast<const char*>(GlobalLock(block));
    if (!bytes || size < sizeof(DEVNAMES)) {
        if (bytes) GlobalUnlock(block);
        return false;
    }
    DEVNAMES names;
    std::memcpy(&names, bytes, sizeof names);
    auto text = [&](WORD offset, std::string& to) {
        if (offset < sizeof(DEVNAMES) || offset >= size) return false;
        size_t length = strnlen(bytes + offset, size - offset);
        if (offset + length >= size) return false; // not ended inside the block
        to.assign(bytes + offset, length);
        return true;
    };
    bool ok = text(names.wDriverOffset, out.driver) && text(names.wDeviceOffset, out.device) &&
              text(names.wOutputOffset, out.port);
    GlobalUnlock(block);
    return ok;
}

bool readDevMode(HGLOBAL block, DEVMODE& out) {
    SIZE_T size = GlobalSize(block);
    const void* bytes = GlobalLock(block);
    if (!bytes) return false;
    DEVMODE mode{};
    std::memcpy(&mode, bytes, size < sizeof mode ? size : sizeof mode);
    GlobalUnlock(block);
    // A block too small for the fields it claims is not a device mode.
    if (size < offsetof(DEVMODE, dmFormName) || mode.dmSize < offsetof(DEVMODE, dmFormName) || mode.dmSize > size)
        return false;
    mode.dmDeviceName[CCHDEVICENAME - 1] = 0;
    out = mode;
    return true;
}

HGLOBAL makeDevNames(const PrinterChoice& printer, bool isDefault) {
    std::string strings = printer.driver + '\0' + printer.device + '\0' + printer.port + '\0';
    size_t size = sizeof(DEVNAMES) + strings.size();
    if (size > 0xFFFF) return nullptr;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    char* bytes = static_cast<char*>(GlobalLock(block));
    if (!bytes) {
        if (block) GlobalFree(block);
        return nullptr;
    }
    DEVNAMES names;
    names.wDriverOffset = WORD(sizeof(DEVNAMES));
    names.wDeviceOffset = WORD(names.wDriverOffset + printer.driver.size() + 1);
    names.wOutputOffset = WORD(names.wDeviceOffset + printer.device.size() + 1);
    names.wDefault = isDefault ? DN_DEFAULTPRN : 0;
    std::memcpy(bytes, &names, sizeof names);
    std::memcpy(bytes + sizeof names, strings.data(), strings.size());
    GlobalUnlock(block);
    return block;
}

HGLOBAL makeDevMode(const DEVMODE& mode) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODE));
    void* bytes = GlobalLock(block);
    if (!bytes) {
        if (block) GlobalFree(block);
        return nullptr;
    }
    std::memcpy(bytes, &mode, sizeof mode);
    GlobalUnlock(block);
    return block;
}

} // namespace comdlg

// The printers the print dialogs offer: the GDI layer's PDF printer, whose port is the PDF
// file a job writes. The default printer is WIN.INI's [windows] "device" entry
// ("device,driver,port"), else the PDF printer writing PRINT.PDF in the Windows directory.
#pragma once

#include "common_dialog.h"

#include <string>

namespace comdlg {

struct PrinterChoice {
    std::string driver;
    std::string device;
    std::string port;
    DEVMODE mode{};
};

PrinterChoice defaultPrinter();
// A device mode for `device`: A4 portrait, one copy, colour.
DEVMODE defaultDevMode(const std::string& device);

// The caller's DEVNAMES and DEVMODE blocks, checked against their sizes (offsets inside the
// block, names ended); FALSE for a block that cannot be read.
bool readDevNames(HGLOBAL block, PrinterChoice& out);
bool readDevMode(HGLOBAL block, DEVMODE& out);
// New movable blocks holding the choice.
HGLOBAL makeDevNames(const PrinterChoice& printer, bool isDefault);
HGLOBAL makeDevMode(const DEVMODE& mode);

} // namespace comdlg

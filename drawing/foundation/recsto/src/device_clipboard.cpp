// Memory devices and the clipboard: a finished write device hands its block over; a read
// device is opened over the clipboard's block. The caller opens, empties and closes the
// clipboard and registers the format.
#include "address_table.h"
#include "device.h"
#include "recsto/recsto.h"
#include "segment_zone.h"

using namespace recsto;

namespace {

// Drops a device record whose block is not ours to free, with the traces that say so.
void discardWithoutBlock(WORD handle) {
    MSG_Debug("WARNING : Running DM_DevDelete...\n");
    MSG_Debug("RECSTO32 FATAL ERROR - iDM_DevDelete CANNOT BE DONE\n");
    report(2005, 1);
    deviceDiscardHandle(handle);
}

} // namespace

extern "C" {

int DM_DevToClip(UINT format, WORD* device) {
    if (!device) return report(2025, 2026);
    Device d;
    bool usable = deviceFromHandle(*device, d, 2025);
    if (!usable || d.kind != kDeviceMemory || d.direction != kDirectionWrite) {
        if (peekSegment(*device)) deviceDiscardHandle(*device);
        *device = 0;
        return report(2025, 2026);
    }
    finishBlock(d);
    HGLOBAL block = handleFrom(d.handle);
    RECSTO_UNLOCK(block);
    bool given = SetClipboardData(format, block) != nullptr;
    if (given) MSG_Debug("On donne h=%lx au CLIPBOARD...\n", unsigned(d.handle));
    deviceDiscardHandle(*device);
    *device = 0;
    return given ? 0 : report(2025, 2027);
}

WORD DM_ClipToDev(UINT format) {
    Device d;
    if (!deviceOpen(d, kDeviceMemory, kDirectionRead, nullptr, HFILE_ERROR, nullptr)) return report(2030, 1), 0;
    WORD h = deviceToHandle(d);
    if (!h) {
        deviceClose(d, true);
        return report(2030, 1), 0;
    }
    int error = 0;
    HGLOBAL block = nullptr;
    if (!IsClipboardFormatAvailable(format)) error = -1;
    else if (!(block = GetClipboardData(format))) error = 2032;
    if (!error) {
        // Our own empty block goes; the clipboard's block stays the clipboard's.
        deviceClose(d, true);
        Device over;
        if (deviceOpen(over, kDeviceMemory, kDirectionRead, nullptr, HFILE_ERROR, block)) {
            over.dataNumber = d.dataNumber;
            addressHandleSet(over.dataNumber, over.data);
            deviceStore(h, over);
            return h;
        }
        error = 1;
        d = Device();
    } else {
        deviceClose(d, true);
    }
    discardWithoutBlock(h);
    report(2030, UINT(error));
    return 0;
}

} // extern "C"

// The trace channel to an outside viewer: two named semaphores and a named exchange
// block that the viewer creates. A line takes the "empty" token, is copied to the block
// and hands the "full" token over; only the viewer gives the "empty" token back, so lines
// of several processes never mix. A viewer that stops answering costs one wait of 3 s,
// after which the console takes over until the next line tries the channel again.
#include <cstring>

#include "tracer_state.h"

namespace tracer {
namespace {

HANDLE emptySemaphore = nullptr;
HANDLE fullSemaphore = nullptr;
HANDLE exchangeBlock = nullptr;

constexpr DWORD kViewerWaitMs = 3000;

bool channelOpen() { return emptySemaphore && fullSemaphore && exchangeBlock; }

// Opens the three objects in order, stopping at the first that does not exist.
void openChannel() {
    emptySemaphore = OpenSemaphore(SEMAPHORE_ALL_ACCESS, FALSE, "TRC32_Empty");
    if (!emptySemaphore) return;
    fullSemaphore = OpenSemaphore(SEMAPHORE_ALL_ACCESS, FALSE, "TRC32_Full");
    if (!fullSemaphore) return;
    exchangeBlock = OpenFileMapping(FILE_MAP_WRITE, FALSE, "TRC32_Exchange");
}

// Hands the line to the viewer; false when it could not be delivered.
bool deliver(const char* line) {
    if (WaitForSingleObject(emptySemaphore, kViewerWaitMs) != WAIT_OBJECT_0) return false;
    void* view = MapViewOfFile(exchangeBlock, FILE_MAP_WRITE, 0, 0, 0);
    if (!view) return false;
    std::memcpy(view, line, std::strlen(line) + 1);
    ReleaseSemaphore(fullSemaphore, 1, nullptr);
    UnmapViewOfFile(view);
    return true;
}

} // namespace

void sendLine(const char* line) {
    if (!enabled) return;
    bool wasOpen = channelOpen();
    if (!wasOpen) openChannel();
    if (channelOpen() && deliver(line)) return;
    closeChannel();
    if (wasOpen) writeConsole("TRC32 : No server any more...\n");
    writeConsole(line);
}

void closeChannel() {
    for (HANDLE* object : {&emptySemaphore, &fullSemaphore, &exchangeBlock}) {
        if (*object) CloseHandle(*object);
        *object = nullptr;
    }
}

} // namespace tracer

// The table of live sessions. A session handle is a 32-bit number that names one entry,
// never an address: a handle that was never given out, or whose session has ended, finds
// nothing, so every export answers it with -1 instead of reading freed memory.
#pragma once

#include <cstdint>
#include <memory>

namespace blobex {

class CBlbxSession;

// Takes ownership and returns the new handle (never 0, never given out before).
uint32_t addSession(std::unique_ptr<CBlbxSession> session);
// The live session of a handle, nullptr for any other value.
CBlbxSession* findSession(uint32_t handle);
// Takes the session out of the table and hands it back; nullptr when not live.
std::unique_ptr<CBlbxSession> removeSession(uint32_t handle);

} // namespace blobex

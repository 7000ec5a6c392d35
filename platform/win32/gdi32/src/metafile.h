// Metafiles: the Windows metafile format (16-bit records) and the enhanced format
// (32-bit records), each with a recorder behind a metafile DC and a player.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dc.h"

namespace gdi32 {

// A closed metafile: its bytes exactly as the file or clipboard block holds them.
struct MetaFileObject : Object {
    explicit MetaFileObject(DWORD t) : Object(t) {}
    std::vector<uint8_t> bytes;
};

std::unique_ptr<Recorder> makeWmfRecorder(DeviceContext& dc);
std::unique_ptr<Recorder> makeEmfRecorder(DeviceContext& dc, const RECT* frame, const std::string& description);
// The bytes recorded so far, completed with their header and end record.
std::vector<uint8_t> finishWmf(Recorder& r);
std::vector<uint8_t> finishEmf(Recorder& r);

// Checks the header and that every record lies inside the bytes; false for anything else.
bool validWmf(const uint8_t* data, size_t size);
bool validEmf(const uint8_t* data, size_t size);

// Plays the records on a DC. A record that is malformed is skipped.
bool playWmf(HDC hdc, const std::vector<uint8_t>& bytes, MFENUMPROC callback, LPARAM data);
bool playEmf(HDC hdc, const std::vector<uint8_t>& bytes, const RECT* rect);

// Stock object index of a handle, -1 when it is not a stock object.
int stockIndexOf(HGDIOBJ object);

// File helpers: the whole file, or a write aside then rename.
bool readWholeFile(const char* path, std::vector<uint8_t>& out);
bool writeFileAtomically(const char* path, const std::vector<uint8_t>& prefix, const std::vector<uint8_t>& bytes);

} // namespace gdi32

// Shared by the block fuzz targets: each input is one block, given to the readers in a
// buffer of exactly its size, so that any read past its end is caught.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include <afxcoll.h>

template <class H> struct FuzzHolder {
    FuzzHolder(const uint8_t* data, size_t size)
        : bytes(data, data + size), holder(bytes.empty() ? nullptr : bytes.data(), DWORD(bytes.size()))
    {
    }
    std::vector<uint8_t> bytes;
    H holder;
};

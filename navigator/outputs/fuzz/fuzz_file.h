// The fuzz targets' files: each input is written to a file of the process's scratch folder.
#pragma once

#include <busplan/scratch_folder.h>

#include <cstdint>
#include <cstdio>
#include <string>

inline std::string fuzzFile(const char* name, const uint8_t* data, size_t size)
{
    static busplan::ScratchFolder folder("navfuzz_");
    const std::string path = (folder.path() / name).string();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out != nullptr) {
        if (size > 0) std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    return path;
}

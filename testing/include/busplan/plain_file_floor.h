// The floor of a save that writes aside and a read of what it saved: the same bytes
// written into a new file beside the target, renamed over it, and read back whole, with
// nothing of a format. Writing into a new file and renaming it costs the file system
// otherwise than rewriting an existing one, so a floor that rewrote one path would not be
// the floor of such a save.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace busplan {

// Writes `bytes` to "<target>.new", renames that over `target` and reads `target` back
// into `back` (sized to `bytes`); answers the bytes read, 0 when a step fails.
template <class Byte> size_t plainSaveAndRead(const std::string& target, const std::vector<Byte>& bytes, std::vector<Byte>& back)
{
    const std::string aside = target + ".new";
    FILE* out = std::fopen(aside.c_str(), "wb");
    if (out == nullptr) return 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (std::fclose(out) != 0 || !written || std::rename(aside.c_str(), target.c_str()) != 0) return 0;
    FILE* in = std::fopen(target.c_str(), "rb");
    if (in == nullptr) return 0;
    back.resize(bytes.size());
    const size_t read = std::fread(back.data(), 1, back.size(), in);
    std::fclose(in);
    return read;
}

} // namespace busplan

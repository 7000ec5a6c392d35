// Whole-file reading and the written-aside replacement of the language file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace langset {

std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path);
// The bytes from `offset` up to `size` bytes (fewer at the end of the file).
std::optional<std::vector<uint8_t>> readFileRange(const std::string& path, uint32_t offset, size_t size);
// Writes `bytes` to `aside`, then renames it over `path` in one step. On any failure the
// file at `path` is as it was and `aside` is removed.
bool replaceFile(const std::string& path, const std::string& aside, const std::vector<uint8_t>& bytes);

} // namespace langset

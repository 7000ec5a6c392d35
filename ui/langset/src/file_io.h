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
// Writes `bytes` as the file at `path`: written aside under a new name of its own in the
// same folder, then renamed over `path` in one step, as the class library's files are. On
// any failure the file at `path` is as it was and nothing is left aside.
bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace langset

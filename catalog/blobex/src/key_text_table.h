// Key/text tables: the resource table read from a section of a resource file
// (CFileConfig) and its image as a string block of tag 9000 (CStringBlock).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace blobex {

// Keys are compared exactly; pairs keep the order in which their keys first came, and a
// later text for a key replaces the earlier one in its place.
class KeyTextTable {
public:
    void Set(const std::string& key, const std::string& text);
    void Clear();
    const std::vector<std::pair<std::string, std::string>>& Pairs() const { return pairs_; }
    const std::string* Find(const std::string& key) const;

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::unordered_map<std::string, size_t> index_;
};

class CFileConfig {
public:
    CFileConfig(const std::string& path, const std::string& section) { ParseFile(path, section); }
    // Reads the lines `KEY = "text"` of the section; false when the file cannot be read.
    bool ParseFile(const std::string& path, const std::string& section);
    KeyTextTable& Table() { return table_; }

private:
    KeyTextTable table_;
    std::string path_;
    std::string section_;
};

constexpr uint16_t stringBlockTag = 9000;

namespace CStringBlock {
// The block of a table: header, pairs, pool; empty for a table without pairs.
std::vector<uint8_t> Build(const KeyTextTable& table);
// Replaces the table by the pairs of a block of at most `available` bytes (the block's
// own sizes bound every read): 0, or -1 when it is no string block or does not hold
// together, the table then unchanged.
int Read(const uint8_t* block, size_t available, KeyTextTable& table);
} // namespace CStringBlock

// Numbers for texts: each distinct text gets the next number (from 0) the first time it
// comes, and the same number every time after; comparison is exact.
class CStringIndex {
public:
    // Only the first call counts: the list gets `capacity` places.
    void Init(size_t capacity);
    int32_t Number(const std::string& text);
    // The numbered texts; places beyond the last number are empty.
    const std::vector<std::string>& Texts() const { return texts_; }
    int32_t Count() const { return next_ < 0 ? 0 : next_; }

private:
    std::vector<std::string> texts_;
    std::unordered_map<std::string, int32_t> numbers_;
    int32_t next_ = -1;
};

} // namespace blobex

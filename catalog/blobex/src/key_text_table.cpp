// Resource files and string blocks (see key_text_table.h).
#include "key_text_table.h"

#include <windows.h>

#include <cstring>

#include "foundation/byte_io.h"
#include "string_pool.h"

namespace blobex {

void KeyTextTable::Set(const std::string& key, const std::string& text)
{
    const auto found = index_.find(key);
    if (found != index_.end()) {
        pairs_[found->second].second = text;
        return;
    }
    index_.emplace(key, pairs_.size());
    pairs_.emplace_back(key, text);
}

void KeyTextTable::Clear()
{
    pairs_.clear();
    index_.clear();
}

const std::string* KeyTextTable::Find(const std::string& key) const
{
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &pairs_[found->second].second;
}

namespace {

// Resource files are small text files; one beyond this is not one.
constexpr size_t largestResourceFile = 16u << 20;

bool readWholeFile(const std::string& path, std::string& text)
{
    const HFILE file = _lopen(path.c_str(), OF_READ);
    if (file == HFILE_ERROR) return false;
    char buffer[4096];
    bool ok = true;
    for (UINT got; (got = _lread(file, buffer, sizeof buffer)) > 0 && got != UINT(HFILE_ERROR);) {
        text.append(buffer, got);
        if (text.size() > largestResourceFile) {
            ok = false;
            break;
        }
    }
    _lclose(file);
    return ok;
}

void trimTrailingSpaces(std::string& text)
{
    while (!text.empty() && text.back() == ' ') text.pop_back();
}

} // namespace

bool CFileConfig::ParseFile(const std::string& path, const std::string& section)
{
    path_ = path;
    section_ = section;
    std::string text;
    if (!readWholeFile(path, text)) return false;
    bool inSection = false;
    size_t start = 0;
    // The last line counts too when the file does not end with a line feed.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const size_t lineStart = start;
        start = end + 1;
        std::string line = text.substr(lineStart, std::min<size_t>(end - lineStart, 511));
        trimTrailingSpaces(line);
        if (!line.empty() && line[0] == '[') {
            const size_t close = line.find(']');
            inSection = close != std::string::npos && line.compare(1, close - 1, section) == 0 && close - 1 == section.size();
            continue;
        }
        if (!inSection) continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const size_t keyStart = line.find_first_not_of(' ');
        std::string key = keyStart < equals ? line.substr(keyStart, equals - keyStart) : std::string();
        trimTrailingSpaces(key);
        const size_t open = line.find('"', equals + 1);
        const size_t close = line.rfind('"');
        if (open == std::string::npos || close == open) continue;
        table_.Set(key, line.substr(open + 1, close - open - 1));
    }
    return true;
}

std::vector<uint8_t> CStringBlock::Build(const KeyTextTable& table)
{
    std::vector<uint8_t> block;
    if (table.Pairs().empty()) return block;
    CXtraStringPool pool;
    std::vector<uint8_t> pairs;
    foundation::ByteWriter pairWriter(pairs);
    for (const auto& [key, text] : table.Pairs()) {
        pairWriter.u32(pool.Add(key));
        pairWriter.u32(pool.Add(text));
    }
    const uint16_t count = uint16_t(std::min<size_t>(table.Pairs().size(), 0xFFFF));
    pairs.resize(size_t(count) * 8);
    foundation::ByteWriter out(block);
    out.u16(stringBlockTag);
    out.u16(count);
    out.u32(pool.Size());
    out.u32(16);
    out.u32(16 + 8u * count);
    out.bytes(pairs.data(), pairs.size());
    if (pool.Size()) out.bytes(pool.Data(), pool.Size());
    return block;
}

int CStringBlock::Read(const uint8_t* block, size_t available, KeyTextTable& table)
{
    if (!block) return -1;
    foundation::ByteReader header(block, std::min<size_t>(available, 16));
    uint16_t tag = 0, count = 0;
    uint32_t poolSize = 0, pairsAt = 0, poolAt = 0;
    header.u16(tag);
    header.u16(count);
    header.u32(poolSize);
    header.u32(pairsAt);
    header.u32(poolAt);
    if (!header.ok() || tag != stringBlockTag) return -1;
    if (uint64_t(pairsAt) + 8ull * count > available || uint64_t(poolAt) + poolSize > available) return -1;
    const char* pool = reinterpret_cast<const char*>(block + poolAt);
    auto textAt = [&](uint32_t offset, std::string& out) {
        if (offset == 0) return out.clear(), true;
        if (offset >= poolSize) return false;
        const void* end = std::memchr(pool + offset, 0, poolSize - offset);
        if (!end) return false;
        out.assign(pool + offset, static_cast<const char*>(end));
        return true;
    };
    KeyTextTable read;
    foundation::ByteReader pairs(block + pairsAt, size_t(count) * 8);
    for (uint16_t i = 0; i < count; ++i) {
        uint32_t keyAt = 0, textOffset = 0;
        pairs.u32(keyAt);
        pairs.u32(textOffset);
        std::string key, text;
        if (!textAt(keyAt, key) || !textAt(textOffset, text)) return -1;
        read.Set(key, text);
    }
    table = std::move(read);
    return 0;
}

void CStringIndex::Init(size_t capacity)
{
    if (next_ >= 0) return;
    texts_.assign(capacity, std::string());
    next_ = 0;
}

int32_t CStringIndex::Number(const std::string& text)
{
    if (next_ < 0) Init(0);
    const auto [found, added] = numbers_.try_emplace(text, next_);
    if (!added) return found->second;
    // More distinct texts than the capacity given to Init extend the list rather than
    // write past it.
    if (size_t(next_) < texts_.size()) texts_[size_t(next_)] = text;
    else texts_.push_back(text);
    return next_++;
}

} // namespace blobex

// Files written by hand in hex (the project file, the archives): the bytes a fixture
// describes. Two hex digits are a byte, XX*N the byte XX N times, "text" the bytes of the
// text; # runs to the end of the line. A fault in the fixture is a test failure.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace networktest {

inline std::vector<unsigned char> readHexFixture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<unsigned char> bytes;
    size_t at = 0;
    auto hexDigit = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    while (at < text.size()) {
        const char c = text[at];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++at;
        } else if (c == '#') {
            at = text.find('\n', at);
            if (at == std::string::npos) break;
        } else if (c == '"') {
            const size_t close = text.find('"', at + 1);
            if (close == std::string::npos) {
                ADD_FAILURE() << path << ": a text without its closing quote at " << at;
                break;
            }
            bytes.insert(bytes.end(), text.begin() + long(at + 1), text.begin() + long(close));
            at = close + 1;
        } else if (at + 1 < text.size() && hexDigit(c) && hexDigit(text[at + 1])) {
            const auto value = static_cast<unsigned char>(std::stoi(text.substr(at, 2), nullptr, 16));
            at += 2;
            size_t count = 1;
            if (at < text.size() && text[at] == '*') {
                char* end = nullptr;
                count = std::strtoul(text.c_str() + at + 1, &end, 10);
                if (end == text.c_str() + at + 1) ADD_FAILURE() << path << ": a repeat without its count at " << at;
                at = size_t(end - text.c_str());
            }
            bytes.insert(bytes.end(), count, value);
        } else {
            ADD_FAILURE() << path << ": unexpected '" << c << "' at " << at;
            break;
        }
    }
    return bytes;
}

} // namespace networktest

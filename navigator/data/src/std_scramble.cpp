// Writing and reading the scrambled form of a standard table's bytes, line by line.
#include "navdata/std_scramble.h"

#include "navdata/std_table.h"

namespace {
bool separates(unsigned char b) { return b == '\t' || b == '\r' || b == '\n' || b == '\0'; }
bool endsLine(unsigned char b) { return b == '\r' || b == '\n' || b == '\0'; }

// Applies the line key of each line, added (reading) or subtracted (writing).
template <class Step>
void eachLineByte(std::string& bytes, Step step)
{
    size_t lineStart = 0;
    bool inLine = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (endsLine(b)) {
            inLine = false;
            continue;
        }
        if (!inLine) {
            // A line begins after the CR and LF that follow a line end; a NUL ends a line
            // without being skipped, so an empty line may start right after it.
            lineStart = i;
            inLine = true;
        }
        if (!separates(b)) bytes[i] = char(step(b, CCatStd::LineKey(DWORD(lineStart))));
    }
}
} // namespace

bool StdScrambleTable(const std::string& plain, std::string& scrambled)
{
    for (unsigned char b : plain)
        if (b < 0x20 && !separates(b)) return false;
    scrambled = plain;
    eachLineByte(scrambled, [](unsigned char b, unsigned char key) { return (unsigned char)(b - key); });
    return true;
}

std::string StdUnscrambleTable(const std::string& scrambled)
{
    std::string plain = scrambled;
    eachLineByte(plain, [](unsigned char b, unsigned char key) { return (unsigned char)(b + key); });
    return plain;
}

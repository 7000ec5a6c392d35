// Stream wrappers: streams of this library's run time, used only through these calls.
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "toolbelt/toolbelt.h"
#include "toolbelt_internal.h"

namespace {

constexpr int kMaxConversions = 10;
constexpr int kScratchChars = 127;

// How a converted field goes from the scratch storage to the caller's pointer.
enum class Store { Int, Short, Float, Double, Char, Pointer, String };

struct Conversion {
    Store store;
    bool counted; // %n converts without counting in the result
};

// Rewrites `format` so that each assigning conversion reads into a scratch slot of
// fixed type and size: string and character conversions get a width of at most 127,
// integers are read as int and floating point as double. Only the first 10 assigning
// conversions are kept. Fills `conversions` in order.
std::string rewriteFormat(const char* format, std::vector<Conversion>& conversions) {
    std::string out;
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        if (p[1] == '%') {
            out += "%%";
            p += 2;
            continue;
        }
        const char* start = p++;
        bool suppressed = *p == '*';
        if (suppressed) ++p;
        long width = -1;
        if (*p >= '0' && *p <= '9') width = std::strtol(p, const_cast<char**>(&p), 10);
        bool shortInt = false, longValue = false;
        while (*p == 'h' || *p == 'l' || *p == 'L') {
            if (*p == 'h') shortInt = true;
            else longValue = true;
            ++p;
        }
        char type = *p;
        if (!type) break;
        std::string set;
        if (type == '[') {
            const char* q = p + 1;
            if (*q == '^') ++q;
            if (*q == ']') ++q;
            while (*q && *q != ']') ++q;
            if (!*q) break;
            set.assign(p, q + 1);
            p = q + 1;
        } else {
            ++p;
        }
        if (suppressed) {
            out.append(start, p);
            continue;
        }
        if (int(conversions.size()) == kMaxConversions) break;
        long bounded = (width < 0 || width > kScratchChars) ? kScratchChars : width;
        switch (type) {
        case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
            conversions.push_back({shortInt ? Store::Short : Store::Int, true});
            out += "%" + (width >= 0 ? std::to_string(width) : std::string()) + type;
            break;
        case 'n':
            conversions.push_back({shortInt ? Store::Short : Store::Int, false});
            out += "%n";
            break;
        case 'e': case 'E': case 'f': case 'g': case 'G':
            conversions.push_back({longValue ? Store::Double : Store::Float, true});
            out += "%" + (width >= 0 ? std::to_string(width) : std::string()) + "l" + type;
            break;
        case 'c':
            conversions.push_back({Store::Char, true});
            out += "%" + std::to_string(width < 0 ? 1 : bounded) + "c";
            break;
        case 'p':
            conversions.push_back({Store::Pointer, true});
            out += "%p";
            break;
        case 's':
            conversions.push_back({Store::String, true});
            out += "%" + std::to_string(bounded) + "s";
            break;
        case '[':
            conversions.push_back({Store::String, true});
            out += "%" + std::to_string(bounded) + set;
            break;
        default:
            return out; // an unknown conversion ends what the format can read
        }
    }
    return out;
}

// Scratch storage of one conversion: large enough for 127 characters and a NUL, and
// aligned for any value type.
struct alignas(16) Slot {
    char bytes[kScratchChars + 1];
};

} // namespace

extern "C" {

FILE* QO_fopen(const char* name, const char* mode) { return std::fopen(name, mode); }
int QO_fclose(FILE* stream) { return std::fclose(stream); }
int QO_fgetc(FILE* stream) { return std::fgetc(stream); }
char* QO_fgets(char* buffer, int size, FILE* stream) { return std::fgets(buffer, size, stream); }
int QO_fputc(int ch, FILE* stream) { return std::fputc(ch, stream); }
int QO_fputs(const char* text, FILE* stream) { return std::fputs(text, stream); }
int QO_fseek(FILE* stream, long offset, int origin) { return std::fseek(stream, offset, origin); }
long QO_ftell(FILE* stream) { return std::ftell(stream); }

int QO_fprintf(FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int written = std::vfprintf(stream, format, args);
    va_end(args);
    return written;
}

int QO_fscanf(FILE* stream, const char* format, ...) {
    if (!stream || !format) return EOF;
    std::vector<Conversion> conversions;
    std::string bounded = rewriteFormat(format, conversions);
    Slot slots[kMaxConversions] = {};
    int converted = std::fscanf(stream, bounded.c_str(), slots[0].bytes, slots[1].bytes, slots[2].bytes,
                                slots[3].bytes, slots[4].bytes, slots[5].bytes, slots[6].bytes,
                                slots[7].bytes, slots[8].bytes, slots[9].bytes);
    va_list args;
    va_start(args, format);
    int counted = 0;
    for (size_t i = 0; i < conversions.size(); ++i) {
        void* target = va_arg(args, void*);
        const Conversion& c = conversions[i];
        // Fields past the ones converted were never written by the run time.
        if (c.counted ? counted >= converted : counted > converted) break;
        if (c.counted) ++counted;
        if (!target) continue;
        const char* from = slots[i].bytes;
        switch (c.store) {
        case Store::Int: std::memcpy(target, from, sizeof(int)); break;
        case Store::Short: {
            int value;
            std::memcpy(&value, from, sizeof value);
            short narrow = short(value);
            std::memcpy(target, &narrow, sizeof narrow);
            break;
        }
        case Store::Float: {
            double value;
            std::memcpy(&value, from, sizeof value);
            float narrow = float(value);
            std::memcpy(target, &narrow, sizeof narrow);
            break;
        }
        case Store::Double: std::memcpy(target, from, sizeof(double)); break;
        case Store::Char: std::memcpy(target, from, 1); break;
        case Store::Pointer: std::memcpy(target, from, sizeof(void*)); break;
        case Store::String: std::strcpy(static_cast<char*>(target), from); break;
        }
    }
    va_end(args);
    return converted;
}

} // extern "C"

// wsprintf and wvsprintf: the Windows formatting rules, not the C library's. No floating
// point and no %n; at most 1024 characters with the NUL; 'l' and 'h' sizes as Windows
// has them, so %ld reads a 32-bit LONG even where the C long is 64 bits: callers pass
// LONG/DWORD (or int) for %ld, %lu and %lx, never a long.
#include <windows.h>

#include <cstdarg>
#include <cstring>

namespace {

// The buffer wvsprintf may fill: 1023 characters and the NUL that always follows.
constexpr size_t maxCharacters = 1023;

class Output {
public:
    explicit Output(char* buffer) : buffer_(buffer) {}
    void put(char c) {
        if (count_ < maxCharacters) buffer_[count_++] = c;
    }
    void put(const char* text, size_t length) {
        for (size_t i = 0; i < length; ++i) put(text[i]);
    }
    void repeat(char c, size_t times) {
        for (size_t i = 0; i < times && count_ < maxCharacters; ++i) put(c);
    }
    int finish() {
        buffer_[count_] = '\0';
        return int(count_);
    }

private:
    char* buffer_;
    size_t count_ = 0;
};

struct Field {
    bool left = false;       // '-'
    bool alternate = false;  // '#': 0x or 0X before hexadecimal
    bool zeros = false;      // '0'
    size_t width = 0;
    bool hasPrecision = false;
    size_t precision = 0;
    char size = 0;           // 'h', 'l' or 'w'
};

// Writes `prefix` and `body` in a field of `field.width`: padded on the right with '-',
// else on the left with blanks, or with zeros between prefix and body under '0'.
void putField(Output& out, const Field& field, const char* prefix, const char* body, size_t bodyLength,
              bool zeroPadAllowed) {
    size_t prefixLength = std::strlen(prefix);
    size_t length = prefixLength + bodyLength;
    size_t padding = field.width > length ? field.width - length : 0;
    if (field.left) {
        out.put(prefix, prefixLength);
        out.put(body, bodyLength);
        out.repeat(' ', padding);
    } else if (field.zeros && zeroPadAllowed) {
        out.put(prefix, prefixLength);
        out.repeat('0', padding);
        out.put(body, bodyLength);
    } else {
        out.repeat(' ', padding);
        out.put(prefix, prefixLength);
        out.put(body, bodyLength);
    }
}

void putNumber(Output& out, const Field& field, uint32_t magnitude, bool negative, unsigned base, bool upper) {
    char digits[40];
    size_t count = 0;
    const char* symbols = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    do {
        digits[sizeof digits - 1 - count++] = symbols[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    // The precision is a minimum count of digits.
    size_t minimum = field.hasPrecision && field.precision < sizeof digits ? field.precision : 1;
    while (count < minimum) digits[sizeof digits - 1 - count++] = '0';
    const char* prefix = negative ? "-" : "";
    if (field.alternate && base == 16 && !(count == 1 && digits[sizeof digits - 1] == '0'))
        prefix = upper ? "0X" : "0x";
    putField(out, field, prefix, digits + sizeof digits - count, count, !field.hasPrecision);
}

size_t readCount(const char*& p) {
    size_t value = 0;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + size_t(*p - '0');
        if (value > maxCharacters) value = maxCharacters + 1;  // any wider field fills the buffer
        ++p;
    }
    return value;
}

} // namespace

int WINAPI wvsprintf(LPSTR buffer, LPCSTR format, va_list args) {
    if (!buffer) return 0;
    Output out(buffer);
    if (!format) return out.finish();

    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out.put(*p);
            continue;
        }
        ++p;
        Field field;
        for (;; ++p) {
            if (*p == '-') field.left = true;
            else if (*p == '#') field.alternate = true;
            else if (*p == '0') field.zeros = true;
            else break;
        }
        field.width = readCount(p);
        if (*p == '.') {
            ++p;
            field.hasPrecision = true;
            field.precision = readCount(p);
        }
        if (*p == 'l' || *p == 'h' || *p == 'w') field.size = *p++;

        switch (*p) {
        case '\0':
            return out.finish();  // a lone '%' ends the format
        case 'd':
        case 'i': {
            int32_t value = va_arg(args, int32_t);
            if (field.size == 'h') value = int16_t(value);
            uint32_t magnitude = value < 0 ? 0u - uint32_t(value) : uint32_t(value);
            putNumber(out, field, magnitude, value < 0, 10, false);
            break;
        }
        case 'u':
        case 'x':
        case 'X': {
            uint32_t value = va_arg(args, uint32_t);
            if (field.size == 'h') value = uint16_t(value);
            putNumber(out, field, value, false, *p == 'u' ? 10 : 16, *p == 'X');
            break;
        }
        case 'c':
        case 'C': {
            char c = char(va_arg(args, int));
            putField(out, field, "", &c, 1, true);
            break;
        }
        case 's':
        case 'S': {
            // Wide strings do not exist in this system: %ls, %ws and %S take 8-bit text.
            const char* text = va_arg(args, const char*);
            if (!text) text = "(null)";
            size_t length = field.hasPrecision ? strnlen(text, field.precision) : std::strlen(text);
            putField(out, field, "", text, length, true);
            break;
        }
        default:
            out.put(*p);  // "%%" and any character without a meaning as a field
            break;
        }
    }
    return out.finish();
}

int wsprintf(LPSTR buffer, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    int count = wvsprintf(buffer, format, args);
    va_end(args);
    return count;
}

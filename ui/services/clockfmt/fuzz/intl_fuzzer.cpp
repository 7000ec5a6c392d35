// Any "intl" settings and any broken-down time through every format: each result ends
// inside the caller's 80 bytes.
#include "clockfmt/clockfmt.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const keys[] = {"iTime", "iTLzero", "sDate", "sTime",
                            "s1159", "s2359", "sShortDate", "sLongDate"};

} // namespace

// The input: nine 32-bit fields of the time, then the eight settings one per line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tm time{};
    int fields[9] = {};
    size_t head = std::min(size, sizeof fields);
    std::memcpy(fields, data, head);
    time.tm_sec = fields[0];
    time.tm_min = fields[1];
    time.tm_hour = fields[2];
    time.tm_mday = fields[3];
    time.tm_mon = fields[4];
    time.tm_year = fields[5];
    time.tm_wday = fields[6];
    time.tm_yday = fields[7];
    time.tm_isdst = fields[8];

    std::string text(reinterpret_cast<const char*>(data) + head, size - head);
    WriteProfileString("intl", nullptr, nullptr);
    size_t start = 0;
    for (const char* key : keys) {
        if (start > text.size()) {
            break;
        }
        size_t end = std::min(text.find('\n', start), text.size());
        WriteProfileString("intl", key, text.substr(start, end - start).c_str());
        start = end + 1;
    }
    TimeResetInternational();

    char buffer[CLOCKFMT_RESULT_SIZE + 1];
    for (UINT flags = 0; flags < 4; ++flags) {
        for (bool date : {true, false}) {
            buffer[CLOCKFMT_RESULT_SIZE] = 'x';
            date ? TimeFormatDate(buffer, &time, flags) : TimeFormatTime(buffer, &time, flags);
            if (std::strlen(buffer) >= CLOCKFMT_RESULT_SIZE || buffer[CLOCKFMT_RESULT_SIZE] != 'x') {
                std::abort();
            }
        }
    }
    return 0;
}

// FormatMessage from the system: the text of an error code into a buffer or an allocated
// block; unknown codes, small buffers and other sources refused.
#include <windows.h>
#include <win32/messages_text.h>

#include <gtest/gtest.h>

#include <string>

TEST(FormatMessage, SystemTextsOfErrorCodes) {
    char buffer[256];
    struct Case {
        DWORD code;
        const char* text;
    } cases[] = {{ERROR_MOD_NOT_FOUND, "The specified module could not be found.\r\n"},
                 {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified.\r\n"},
                 {ERROR_ACCESS_DENIED, "Access is denied.\r\n"}};
    for (const Case& c : cases) {
        DWORD n = FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, c.code, 0, buffer,
                                sizeof buffer, NULL);
        EXPECT_EQ(std::string(buffer), c.text);
        EXPECT_EQ(n, std::string(c.text).size());
    }
}

TEST(FormatMessage, Refusals) {
    char buffer[8] = "kept";
    struct Case {
        DWORD flags, code, size, error;
    } cases[] = {{FORMAT_MESSAGE_FROM_SYSTEM, 99999, sizeof buffer, ERROR_MR_MID_NOT_FOUND},
                 {FORMAT_MESSAGE_FROM_SYSTEM, ERROR_MOD_NOT_FOUND, sizeof buffer, ERROR_INSUFFICIENT_BUFFER},
                 {FORMAT_MESSAGE_FROM_STRING, ERROR_MOD_NOT_FOUND, sizeof buffer, ERROR_INVALID_PARAMETER},
                 {FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_FROM_HMODULE, 2, sizeof buffer, ERROR_INVALID_PARAMETER},
                 {FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER, 2, sizeof buffer, ERROR_INVALID_PARAMETER}};
    for (const Case& c : cases) {
        SetLastError(0);
        EXPECT_EQ(FormatMessage(c.flags, NULL, c.code, 0, buffer, c.size, NULL), 0u) << c.code;
        EXPECT_EQ(GetLastError(), c.error) << c.code;
        EXPECT_EQ(std::string(buffer), "kept");
    }
    EXPECT_EQ(FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, NULL, 2, 0, NULL, 100, NULL), 0u);
}

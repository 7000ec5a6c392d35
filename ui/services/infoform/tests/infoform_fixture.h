// What the Infoform tests share: the library initialised in the test's module context, every
// message box answered and recorded, and archives in memory.
#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infoform/infoform.h"

#include "../../../../platform/mfc/tests/archive_bytes.h"

namespace infoformtest {

struct MessageSeen {
    std::string text;
    UINT type;
    bool operator==(const MessageSeen&) const = default;
};

class InfoformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(InitInfoformDll(), nullptr);
        messages().clear();
        answer() = IDOK;
        previousHook_ = win32SetMessageBoxHook(record);
    }
    void TearDown() override { win32SetMessageBoxHook(previousHook_); }

    static std::vector<MessageSeen>& messages()
    {
        static std::vector<MessageSeen> seen;
        return seen;
    }
    // What every message box answers.
    static int& answer()
    {
        static int value = IDOK;
        return value;
    }

private:
    static int record(HWND, LPCSTR text, LPCSTR, UINT type)
    {
        messages().push_back({text, type});
        return answer();
    }
    MessageBoxHook previousHook_ = nullptr;
};

// The bytes an object writes into a fresh archive.
inline std::vector<BYTE> archiveBytes(const CObject* object)
{
    return mfctest::archiveBytes([&](CArchive& ar) { ar << object; });
}

// Appends a class-library archive string of `text` to `bytes`.
inline void appendArchiveString(std::vector<BYTE>& bytes, const std::string& text)
{
    bytes.push_back(BYTE(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

inline void appendWord(std::vector<BYTE>& bytes, WORD value)
{
    bytes.push_back(BYTE(value));
    bytes.push_back(BYTE(value >> 8));
}

inline void appendClass(std::vector<BYTE>& bytes, const std::string& name)
{
    appendWord(bytes, 0xFFFF);
    appendWord(bytes, 0);
    appendWord(bytes, WORD(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
}

} // namespace infoformtest

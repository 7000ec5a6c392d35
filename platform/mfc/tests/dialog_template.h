// Dialog templates built in memory, in the Windows DLGTEMPLATE layout (16-bit text).
#pragma once

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace mfctest {

class DialogTemplate {
public:
    DialogTemplate(DWORD style, short cx, short cy, const char* title)
    {
        dword(style);
        dword(0);
        countAt_ = bytes_.size();
        word(0);
        word(10);
        word(10);
        word(WORD(cx));
        word(WORD(cy));
        word(0);  // no menu
        word(0);  // the dialog class
        text(title);
    }
    DialogTemplate& item(const char* cls, WORD id, DWORD style, short x, short y, short cx, short cy,
                         const char* title = "")
    {
        while (bytes_.size() % 4) bytes_.push_back(0);
        dword(style | WS_CHILD | WS_VISIBLE);
        dword(0);
        word(WORD(x));
        word(WORD(y));
        word(WORD(cx));
        word(WORD(cy));
        word(id);
        text(cls);
        text(title);
        word(0);  // no creation data
        ++bytes_[countAt_];
        return *this;
    }
    LPCDLGTEMPLATE get()
    {
        aligned_.assign((bytes_.size() + 3) / 4, 0);
        memcpy(aligned_.data(), bytes_.data(), bytes_.size());
        return reinterpret_cast<LPCDLGTEMPLATE>(aligned_.data());
    }

private:
    void word(WORD w)
    {
        bytes_.push_back(BYTE(w));
        bytes_.push_back(BYTE(w >> 8));
    }
    void dword(DWORD d)
    {
        word(WORD(d));
        word(WORD(d >> 16));
    }
    void text(const char* s)
    {
        for (; *s; ++s) word(BYTE(*s));
        word(0);
    }
    std::vector<BYTE> bytes_;
    std::vector<DWORD> aligned_;
    size_t countAt_ = 0;
};

} // namespace mfctest

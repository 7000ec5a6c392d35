// Dialog templates built in memory, in the Windows DLGTEMPLATE layout (16-bit texts,
// items on 4-byte boundaries): the library's own dialogs, and the tests'.
#pragma once

#include <windows.h>

#include <cstring>
#include <vector>

namespace mfc {

class DialogTemplateBuilder {
public:
    // With a face name the template carries DS_SETFONT and that font.
    DialogTemplateBuilder(DWORD style, short x, short y, short cx, short cy, const char* title,
                          const char* face = nullptr, WORD pointSize = 8)
    {
        dword(face != nullptr ? style | DS_SETFONT : style);
        dword(0);
        countAt_ = bytes_.size();
        word(0);
        for (short v : {x, y, cx, cy}) word(WORD(v));
        word(0);  // no menu
        word(0);  // the dialog class
        text(title);
        if (face != nullptr) {
            word(pointSize);
            text(face);
        }
    }
    // A control of a named class, or of a predefined class by its atom (0x0080 button,
    // 0x0082 static, ...).
    DialogTemplateBuilder& item(const char* cls, WORD id, DWORD style, short x, short y, short cx, short cy,
                                const char* title = "")
    {
        head(id, style, x, y, cx, cy);
        text(cls);
        return tail(title);
    }
    DialogTemplateBuilder& item(WORD atom, WORD id, DWORD style, short x, short y, short cx, short cy,
                                const char* title = "")
    {
        head(id, style, x, y, cx, cy);
        word(0xFFFF);
        word(atom);
        return tail(title);
    }
    // The template, valid until the builder changes or goes.
    LPCDLGTEMPLATE get()
    {
        aligned_.assign((bytes_.size() + 3) / 4, 0);
        memcpy(aligned_.data(), bytes_.data(), bytes_.size());
        return reinterpret_cast<LPCDLGTEMPLATE>(aligned_.data());
    }

private:
    void head(WORD id, DWORD style, short x, short y, short cx, short cy)
    {
        while (bytes_.size() % 4) bytes_.push_back(0);
        dword(style | WS_CHILD | WS_VISIBLE);
        dword(0);
        for (short v : {x, y, cx, cy}) word(WORD(v));
        word(id);
    }
    DialogTemplateBuilder& tail(const char* title)
    {
        text(title);
        word(0);  // no creation data
        ++bytes_[countAt_];
        return *this;
    }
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

} // namespace mfc

// Dialog template headers read for the property sheet: style, size and caption.
#include "dialog_template_info.h"

namespace mfc {

namespace {

class TemplateReader {
public:
    TemplateReader(const BYTE* bytes, size_t size) : bytes_(bytes), size_(size) {}
    bool word(WORD& out)
    {
        if (size_ - pos_ < 2 || pos_ > size_) return false;
        out = WORD(bytes_[pos_] | bytes_[pos_ + 1] << 8);
        pos_ += 2;
        return true;
    }
    bool dword(DWORD& out)
    {
        WORD low, high;
        if (!word(low) || !word(high)) return false;
        out = DWORD(low) | DWORD(high) << 16;
        return true;
    }
    bool skip(size_t n)
    {
        if (size_ - pos_ < n || pos_ > size_) return false;
        pos_ += n;
        return true;
    }
    // A name or ordinal: 0 none, 0xFFFF and a number, or a string of 16-bit characters.
    bool nameOrOrdinal(CString* text)
    {
        WORD first;
        if (!word(first)) return false;
        if (first == 0) return true;
        if (first == 0xFFFF) return skip(2);
        WORD c = first;
        for (;;) {
            if (text != NULL) *text += char(c < 0x100 ? c : '?');
            if (!word(c)) return false;
            if (c == 0) return true;
        }
    }

private:
    const BYTE* bytes_;
    size_t size_;
    size_t pos_ = 0;
};

} // namespace

BOOL readDialogTemplateInfo(const BYTE* bytes, size_t size, DialogTemplateInfo& info)
{
    info = DialogTemplateInfo();
    if (bytes == NULL) return FALSE;
    TemplateReader in(bytes, size);
    WORD version = 0, signature = 0;
    if (!in.word(version) || !in.word(signature)) return FALSE;
    bool extended = version == 1 && signature == 0xFFFF;
    TemplateReader reader(bytes, size);
    DWORD style = 0, exStyle = 0, helpId = 0;
    WORD count, x, y, cx, cy;
    if (extended) {
        if (!reader.skip(4) || !reader.dword(helpId) || !reader.dword(exStyle) || !reader.dword(style)) return FALSE;
    } else if (!reader.dword(style) || !reader.dword(exStyle)) {
        return FALSE;
    }
    if (!reader.word(count) || !reader.word(x) || !reader.word(y) || !reader.word(cx) || !reader.word(cy)) return FALSE;
    info.style = style;
    info.size = CSize(short(cx), short(cy));
    // Menu, class, then the caption.
    if (!reader.nameOrOrdinal(NULL) || !reader.nameOrOrdinal(NULL)) return TRUE;
    reader.nameOrOrdinal(&info.caption);
    return TRUE;
}

BOOL readDialogTemplateInfo(LPCTSTR lpszTemplateName, DialogTemplateInfo& info)
{
    HINSTANCE instance = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
    HRSRC resource = ::FindResource(instance, lpszTemplateName, RT_DIALOG);
    if (resource == NULL) return FALSE;
    HGLOBAL global = ::LoadResource(instance, resource);
    const BYTE* bytes = global != NULL ? static_cast<const BYTE*>(::LockResource(global)) : NULL;
    return readDialogTemplateInfo(bytes, ::SizeofResource(instance, resource), info);
}

} // namespace mfc

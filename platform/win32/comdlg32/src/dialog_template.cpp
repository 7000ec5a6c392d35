// Writes DLGTEMPLATE and DLGITEMTEMPLATE records as a resource compiler lays them out.
#include "dialog_template.h"

namespace comdlg {

DialogTemplate::DialogTemplate(DWORD style, short cx, short cy) {
    auto dword = [&](DWORD v) {
        words_.push_back(WORD(v));
        words_.push_back(WORD(v >> 16));
    };
    dword(style | DS_SETFONT);
    dword(0);
    countAt_ = words_.size();
    for (WORD w : {WORD(0), WORD(0), WORD(0), WORD(cx), WORD(cy)}) words_.push_back(w);
    words_.push_back(0); // no menu
    words_.push_back(0); // the dialog class
    words_.push_back(0); // the caption is set when the dialog starts
    words_.push_back(8);
    text("MS Sans Serif");
}

void DialogTemplate::text(const char* s) {
    for (; *s; ++s) words_.push_back(WORD(static_cast<unsigned char>(*s)));
    words_.push_back(0);
}

void DialogTemplate::item(DWORD style, short x, short y, short cx, short cy, WORD id) {
    if (words_.size() % 2) words_.push_back(0); // items start on a DWORD
    style |= WS_CHILD | WS_VISIBLE;
    lastItemAt_ = words_.size();
    for (WORD w : {WORD(style), WORD(style >> 16), WORD(0), WORD(0), WORD(x), WORD(y), WORD(cx), WORD(cy), id})
        words_.push_back(w);
    words_[countAt_] = ++count_;
}

void DialogTemplate::add(ItemClass cls, const char* caption, DWORD style, short x, short y, short cx, short cy,
                         WORD id) {
    item(style, x, y, cx, cy, id);
    words_.push_back(0xFFFF);
    words_.push_back(WORD(cls));
    text(caption);
    words_.push_back(0); // no creation data
}

void DialogTemplate::add(const char* cls, const char* caption, DWORD style, short x, short y, short cx, short cy,
                         WORD id) {
    item(style, x, y, cx, cy, id);
    text(cls);
    text(caption);
    words_.push_back(0);
}

void DialogTemplate::setExStyle(DWORD exStyle) {
    if (count_ == 0) return;
    words_[lastItemAt_ + 2] = WORD(exStyle);
    words_[lastItemAt_ + 3] = WORD(exStyle >> 16);
}

const DLGTEMPLATE* DialogTemplate::get() { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

} // namespace comdlg

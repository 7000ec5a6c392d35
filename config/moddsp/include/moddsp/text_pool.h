// A pool of texts kept at fixed addresses: a text is added once and found by index; its
// address stays valid while the pool lives, however much it grows.
#pragma once

#include <windows.h>

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

class CTextPool {
public:
    // Index of the text, appended when absent (NULL is the empty text).
    int Interner(LPCSTR text);
    // The pooled copy of the text.
    LPCSTR Pooler(LPCSTR text) { return Texte(Interner(text)); }
    // The text of an index; NULL outside the pool.
    LPCSTR Texte(int index) const;
    int GetSize() const { return int(m_texts.size()); }
    void Vider();

private:
    std::deque<std::string> m_texts;
    std::unordered_map<std::string_view, int> m_index;
};

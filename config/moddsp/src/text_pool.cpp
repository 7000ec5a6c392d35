// Text pools (see moddsp/text_pool.h).
#include "moddsp/text_pool.h"

int CTextPool::Interner(LPCSTR text)
{
    const std::string_view key = text ? text : "";
    const auto found = m_index.find(key);
    if (found != m_index.end()) return found->second;
    m_texts.emplace_back(key);
    const int index = int(m_texts.size() - 1);
    m_index.emplace(m_texts.back(), index);
    return index;
}

LPCSTR CTextPool::Texte(int index) const
{
    return index >= 0 && size_t(index) < m_texts.size() ? m_texts[size_t(index)].c_str() : nullptr;
}

void CTextPool::Vider()
{
    m_index.clear();
    m_texts.clear();
}

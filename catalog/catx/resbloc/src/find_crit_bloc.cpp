// The search criteria block (tag 1300) that CATX builds for an article-base search
// (see catx/res_bloc_add.h).
#include "catx/res_bloc_add.h"

#include "foundation/byte_io.h"

#include <cstring>

namespace {

constexpr WORD classSizes[10] = {0, 2, 2, 4, 4, 4, 8, 4, 2, 32};
constexpr WORD maxQualifier = 8;
constexpr size_t criteriaHeader = 24;

} // namespace

WORD FindCritClassSize(WORD valueClass) { return valueClass < 10 ? classSizes[valueClass] : 0; }

DWORD FindCritPackDate(WORD year, WORD month, WORD day)
{
    return DWORD(day & 0xFF) | DWORD(month & 0xFF) << 8 | DWORD(year) << 16;
}

CFindCritBloc::CFindCritBloc()
    : m_nState(0), m_wCapacity(0), m_wCount(0), m_wWord4(0), m_wClass(0), m_wWord8(0), m_dwAreaSize(0)
{
}

CFindCritBloc::~CFindCritBloc() { Free(); }

BOOL CFindCritBloc::Init(WORD capacity, WORD word4, WORD valueClass, WORD word8)
{
    if (m_nState != 0 || valueClass < 1 || valueClass > 9) return FALSE;
    m_wCapacity = capacity, m_wWord4 = word4, m_wClass = valueClass, m_wWord8 = word8, m_wCount = 0;
    m_dwAreaSize = DWORD(capacity) * FindCritClassSize(valueClass);
    m_qualifiers.assign(size_t(capacity) * 2, 0);
    m_values.assign(m_dwAreaSize, 0);
    m_nState = 1;
    return TRUE;
}

// A text must fit its slot with its NUL: a longer one is refused, never cut or overrun.
BOOL CFindCritBloc::AddValue(const void* value, WORD qualifier)
{
    if (m_nState != 1 || m_wCount >= m_wCapacity || qualifier > maxQualifier || !value) return FALSE;
    const WORD size = FindCritClassSize(m_wClass);
    BYTE* slot = &m_values[size_t(m_wCount) * size];
    switch (m_wClass) {
    case 1: case 2: foundation::storeU16(slot, *static_cast<const WORD*>(value)); break;
    case 3: case 4: case 5: foundation::storeU32(slot, *static_cast<const DWORD*>(value)); break;
    case 6: {
        const BYTE* bytes = static_cast<const BYTE*>(value);
        std::memcpy(slot, bytes, 8);
        break;
    }
    case 7: {
        const WORD* date = static_cast<const WORD*>(value);
        foundation::storeU32(slot, FindCritPackDate(date[0], date[1], date[2]));
        break;
    }
    case 8: foundation::storeU16(slot, *static_cast<const BOOL*>(value) ? 1 : 0); break;
    case 9: {
        const char* text = static_cast<const char*>(value);
        const size_t length = strnlen(text, size);
        if (length >= size) return FALSE;
        std::memset(slot, 0, size);
        std::memcpy(slot, text, length);
        break;
    }
    }
    foundation::storeU16(&m_qualifiers[size_t(m_wCount) * 2], qualifier);
    ++m_wCount;
    return TRUE;
}

const BYTE* CFindCritBloc::Build()
{
    if (m_nState == 0) return NULL;
    if (m_nState == 2) return m_block.data();
    const bool filled = m_wCount > 0;
    std::vector<BYTE> block;
    foundation::ByteWriter out(block);
    out.u16(RESBLOC_TAG_FINDCRIT), out.u16(RESBLOC_VERSION);
    out.u16(m_wWord4), out.u16(m_wClass), out.u16(m_wWord8), out.u16(m_wCount);
    out.u32(m_dwAreaSize);
    out.u32(filled ? DWORD(criteriaHeader) : 0);
    out.u32(filled ? DWORD(criteriaHeader + m_qualifiers.size()) : 0);
    out.bytes(m_qualifiers.data(), m_qualifiers.size());
    out.bytes(m_values.data(), m_values.size());
    m_block.swap(block);
    m_nState = 2;
    return m_block.data();
}

void CFindCritBloc::Free()
{
    std::vector<BYTE>().swap(m_qualifiers);
    std::vector<BYTE>().swap(m_values);
    std::vector<BYTE>().swap(m_block);
    m_nState = 0;
    m_wCapacity = m_wCount = 0;
    m_dwAreaSize = 0;
}

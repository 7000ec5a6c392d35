// The typed records of the QBRA dictionary: construction, copies and field access.
#include <cstring>

#include "foundation/byte_io.h"
#include "xtra/db_record.h"

using foundation::loadU16;
using foundation::loadU32;
using foundation::storeU16;
using foundation::storeU32;

namespace xtra {

CString fieldText(const BYTE* field, size_t width)
{
    const void* end = std::memchr(field, 0, width);
    return CString(reinterpret_cast<const char*>(field),
                   int(end == nullptr ? width : size_t(static_cast<const BYTE*>(end) - field)));
}

void setFieldText(BYTE* field, size_t width, const char* text)
{
    std::memset(field, 0, width);
    if (text == nullptr) return;
    std::memcpy(field, text, std::min(std::strlen(text), width - 1));
}

} // namespace xtra

// Typed records copy the base fields and their own data area; the data pointer stays on
// their own storage.
#define XTRA_TYPED_RECORD_COPIES(Class)                                                                 \
    Class::Class(const Class& other) : CDbRecord(other.GetDb(), m_data, 0, 0, 0, 0)                    \
    {                                                                                                  \
        copyBase(other);                                                                               \
        std::memcpy(m_data, other.m_data, sizeof m_data);                                             \
    }                                                                                                  \
    Class& Class::operator=(const Class& other)                                                        \
    {                                                                                                  \
        copyBase(other);                                                                               \
        std::memcpy(m_data, other.m_data, sizeof m_data);                                             \
        return *this;                                                                                  \
    }

CTextRecord::CTextRecord(VistaDb* db)
    : CDbRecord(db, m_data, xtra::textRecordType, xtra::textKeyField, xtra::none, xtra::none)
{
}
XTRA_TYPED_RECORD_COPIES(CTextRecord)

WORD CTextRecord::GetId() const { return loadU16(m_data); }
void CTextRecord::SetId(WORD id) { storeU16(m_data, id); }

CString CTextRecord::GetTextById(WORD id)
{
    SetId(id);
    if (!FindKey()) {
        SetText("");
        return CString();
    }
    return GetText();
}

int CTextRecord::GetNumberById(WORD id)
{
    SetId(id);
    if (!FindKey()) return -1;
    const CString text = GetText();
    const char* p = text;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    long value = 0;
    // The text holds at most 31 characters: the value cannot overflow a 64-bit long.
    for (; *p >= '0' && *p <= '9'; ++p) value = std::min(value * 10 + (*p - '0'), 0x7FFFFFFFL);
    return int(negative ? -value : value);
}

CFabrRecord::CFabrRecord(VistaDb* db)
    : CDbRecord(db, m_data, xtra::nodeRecordType, xtra::none, xtra::childNodesSet, xtra::childNodesSet)
{
}
XTRA_TYPED_RECORD_COPIES(CFabrRecord)

WORD CFabrRecord::GetId() const { return loadU16(m_data); }
void CFabrRecord::SetId(WORD kind) { storeU16(m_data, kind); }

CRefRecord::CRefRecord(VistaDb* db)
    : CDbRecord(db, m_data, xtra::refRecordType, xtra::refKeyField, xtra::none, xtra::nodeReferencesSet)
{
}
XTRA_TYPED_RECORD_COPIES(CRefRecord)

LONG CRefRecord::GetMinimum() const { return LONG(int32_t(loadU32(m_data + 20))); }
void CRefRecord::SetMinimum(LONG value) { storeU32(m_data + 20, uint32_t(value)); }
LONG CRefRecord::GetMaximum() const { return LONG(int32_t(loadU32(m_data + 24))); }
void CRefRecord::SetMaximum(LONG value) { storeU32(m_data + 24, uint32_t(value)); }
LONG CRefRecord::GetIncrement() const { return LONG(int32_t(loadU32(m_data + 28))); }
void CRefRecord::SetIncrement(LONG value) { storeU32(m_data + 28, uint32_t(value)); }
WORD CRefRecord::GetBatch() const { return loadU16(m_data + 32); }
void CRefRecord::SetBatch(WORD value) { storeU16(m_data + 32, value); }
WORD CRefRecord::GetUnit() const { return loadU16(m_data + 34); }
void CRefRecord::SetUnit(WORD index) { storeU16(m_data + 34, index); }
void CRefRecord::ClearSpare() { storeU16(m_data + 18, 0); }

// The part number is the key, with duplicates: step through them for the manufacturer.
// Without a match the data area keeps what the caller put there.
BOOL CRefRecord::Exists()
{
    BYTE wanted[sizeof m_data];
    std::memcpy(wanted, m_data, sizeof m_data);
    const CString reference = GetDataText();
    const CString fabr = GetFabr();
    const BOOL autoRead = GetAutoRead();
    SetAutoRead(TRUE);
    BOOL found = FindKey();
    while (found && GetDataText() == reference) {
        if (GetFabr() == fabr) {
            SetAutoRead(autoRead);
            return TRUE;
        }
        found = NextKey();
    }
    SetAutoRead(autoRead);
    std::memcpy(m_data, wanted, sizeof m_data);
    return FALSE;
}

CTreeNodeRecord::CTreeNodeRecord(VistaDb* db)
    : CDbRecord(db, m_data, xtra::treeNodeRecordType, xtra::none, xtra::treeChildrenSet, xtra::treeChildrenSet)
{
}
XTRA_TYPED_RECORD_COPIES(CTreeNodeRecord)

CArticleLinkRecord::CArticleLinkRecord(VistaDb* db)
    : CDbRecord(db, m_data, xtra::articleLinkRecordType, xtra::none, xtra::none, xtra::treeReferencesSet)
{
}
XTRA_TYPED_RECORD_COPIES(CArticleLinkRecord)

#undef XTRA_TYPED_RECORD_COPIES

// The ECAD writer's data: header values, attribute entries, sections with the parsing of
// their ecad.ini entries, and the accepted references (see catx/ecad.h).
#include "catx/ecad.h"

#include <cstring>

#include "ecad_writer_impl.h"
#include "product_struct_fields.h"

const char* const CEcadHeader::s_keys[CEcadHeader::FIELD_COUNT] = {
    "VNS", "SYS", "PROZ", "DATE", "FILE", "INSA", "ADRA", "PARA", "INSE", "ADRE", "PARE", "BIBL", "BEM1", "BEM2"};

CEcadItem::CEcadItem() : m_number(ECAD_KIND_OTHER), m_kind(ECAD_KIND_OTHER), m_contact{0, 0, 0, 0} {}

CEcadItem::CEcadItem(const CEcadItem& other) : CObject() { *this = other; }

CEcadItem& CEcadItem::operator=(const CEcadItem& other)
{
    m_key = other.m_key;
    m_source = other.m_source;
    m_number = other.m_number;
    m_kind = other.m_kind;
    std::memcpy(m_contact, other.m_contact, sizeof m_contact);
    m_value = other.m_value;
    m_indirect = other.m_indirect;
    m_contacts = other.m_contacts;
    return *this;
}

void CEcadItem::GetContact(WORD& t, WORD& x, WORD& k, WORD& e) const
{
    t = m_contact[0];
    x = m_contact[1];
    k = m_contact[2];
    e = m_contact[3];
}

namespace {

// Longest source name, constant text and indirect section name an entry may hold.
constexpr int kLongestSource = 9, kLongestConstant = 49, kLongestSection = 29;

// The fields of an entry, each ended by a comma.
class Fields {
public:
    explicit Fields(LPCSTR text) : m_rest(text ? text : "") {}
    // The next field; false when it is not followed by a comma or longer than `longest`.
    bool next(CString& field, int longest = -1)
    {
        const char* comma = std::strchr(m_rest, ',');
        if (!comma) return false;
        field = CString(m_rest, int(comma - m_rest));
        m_rest = comma + 1;
        return longest < 0 || field.GetLength() <= longest;
    }
    bool number(WORD& value)
    {
        CString field;
        if (!next(field)) return false;
        value = WORD(catx::numberOf(field));
        return true;
    }

private:
    const char* m_rest;
};

struct KindWord {
    const char* word;
    WORD kind;
};
const KindWord kKinds[] = {{"DATA", ECAD_KIND_DATA}, {"UNIT", ECAD_KIND_UNIT},   {"REF", ECAD_KIND_REF},
                           {"LIB", ECAD_KIND_LIB},   {"FAB", ECAD_KIND_FAB},     {"QTE", ECAD_KIND_QTE},
                           {"INTERN", ECAD_KIND_INTERN}, {"INDIR", ECAD_KIND_INDIR}};

WORD kindOf(const CString& word)
{
    for (const KindWord& k : kKinds)
        if (word == k.word) return k.kind;
    return ECAD_KIND_OTHER;
}

bool parseMapping(LPCSTR value, CEcadItem& item)
{
    Fields fields(value);
    if (!fields.next(item.m_source, kLongestSource)) return false;
    if (item.m_source == "CONST") {
        item.m_kind = ECAD_KIND_CONST;
        item.m_number = 0;
        return fields.next(item.m_value, kLongestConstant);
    }
    CString kind;
    if (!fields.number(item.m_number) || !fields.next(kind)) return false;
    item.m_kind = kindOf(kind);
    return item.m_kind != ECAD_KIND_INDIR || fields.next(item.m_indirect, kLongestSection);
}

bool parseContact(LPCSTR value, CEcadItem& item)
{
    Fields fields(value);
    if (!fields.next(item.m_source, kLongestSource)) return false;
    for (WORD& number : item.m_contact)
        if (!fields.number(number) || number == 0) return false;
    item.m_kind = ECAD_KIND_CONTACT;
    item.m_number = 0;
    return true;
}

} // namespace

CEcadSection::~CEcadSection() { catx::deleteAll<CEcadItem>(m_items); }

void CEcadSection::AddName(const CString& name)
{
    for (INT_PTR i = 0; i < m_names.GetSize(); ++i)
        if (m_names[i] == name) return;
    m_names.Add(name);
}

BOOL CEcadSection::AddLine(LPCSTR key, LPCSTR value, BOOL contact)
{
    CEcadItem* item = new CEcadItem;
    item->m_key = key;
    if (!(contact ? parseContact(value, *item) : parseMapping(value, *item))) {
        delete item;
        return FALSE;
    }
    AddName(item->m_source);
    m_keys.Add(item->m_key);
    m_items.Add(item);
    return TRUE;
}

BOOL CEcadSection::FindItem(LPCSTR key, CEcadItem& item) const
{
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        const CEcadItem* candidate = static_cast<const CEcadItem*>(m_items[i]);
        if (candidate->IsKey(key)) {
            item = *candidate;
            return TRUE;
        }
    }
    return FALSE;
}

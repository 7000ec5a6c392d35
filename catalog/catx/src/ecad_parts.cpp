// The attribute values of every accepted reference and its component lines: entries
// (pass 1), article data (pass 2), output (pass 3).
#include <cstring>
#include <map>
#include <vector>

#include "catx/ecad.h"
#include "ecad_values.h"
#include "ecad_writer_impl.h"
#include "product_struct_fields.h"

using namespace catx::ecad;

namespace {

constexpr size_t kDescriptionSize = 80, kValueSize = 44;
constexpr size_t kDescriptionNumber = 4, kDescriptionUnit = 38, kUnitWidth = 8, kDescriptionFormat = 46;
constexpr size_t kValueNumber = 4, kValueText = 6, kValueWidth = 38;
// Number given to a data type whose values an INDIR entry replaced: no decimals.
constexpr WORD kNoFormat = 65535;

WORD word(const BYTE* at) { return WORD(at[0] | at[1] << 8); }
CString text(const BYTE* at, size_t width) { return catx::fieldText(reinterpret_cast<const char*>(at), width); }

CEcadItem* itemAt(const CObArray& items, INT_PTR i) { return static_cast<CEcadItem*>(items[i]); }

// Pass 1: the part's entries are its section's, with the texts the reference gives.
void fillEntries(const CEcadSection& section, CEcadPart& part)
{
    CString quantity;
    quantity.Format("%.2f", double(part.GetQuantity()));
    part.m_items.resize(size_t(section.m_items.GetSize()));
    for (INT_PTR i = 0; i < section.m_items.GetSize(); ++i) {
        const CEcadItem& entry = *itemAt(section.m_items, i);
        CEcadItem& item = part.m_items[size_t(i)];
        // The key, the source and the indirect section stay with the section's entry.
        item.m_number = entry.m_number;
        item.m_kind = entry.m_kind;
        std::memcpy(item.m_contact, entry.m_contact, sizeof item.m_contact);
        switch (item.m_kind) {
        case ECAD_KIND_CONST: item.m_value = entry.m_value; break;
        case ECAD_KIND_REF: item.m_value = part.GetReference(); break;
        case ECAD_KIND_LIB: item.m_value = part.GetDesignation(); break;
        case ECAD_KIND_FAB: item.m_value = part.GetManufacturer(); break;
        case ECAD_KIND_QTE: item.m_value = quantity; break;
        case ECAD_KIND_INTERN: item.m_value = part.GetInternalCode(); break;
        default: break;
        }
    }
}

} // namespace

// Pass 2 for one article base of one section.
class CEcadValuePass {
public:
    CEcadValuePass(CEcadWriter& writer, const CEcadSection& section, const CString& source)
        : m_writer(writer), m_section(section), m_sectionName(section.GetName()), m_source(source)
    {
        // What every part asks of the section's entries, found once for all parts.
        for (INT_PTR i = 0; i < section.m_items.GetSize(); ++i) {
            const CEcadItem& entry = *itemAt(section.m_items, i);
            m_ofSource.push_back(entry.m_source == source);
            m_keyNumbers.push_back(keyNumberOf(entry.m_key));
        }
    }

    // Reads the base's data types; false when the base cannot be used.
    bool open(LONG number)
    {
        m_number = number;
        WORD count = 0;
        if (m_writer.m_articles->InqStructNb(number, &count) != 0) return false;
        // The tables hold what the base reports, however many data types it has.
        std::vector<BYTE> descriptions(size_t(count) * kDescriptionSize);
        WORD got = 0;
        if (count && m_writer.m_articles->InqStruct(number, count, &got, descriptions.data()) != 0) got = 0;
        if (got > count) got = count;
        m_capacity = count;
        m_types.resize(got);
        for (WORD i = 0; i < got; ++i) {
            const BYTE* at = descriptions.data() + size_t(i) * kDescriptionSize;
            m_types[i].number = word(at + kDescriptionNumber);
            m_types[i].unit = text(at + kDescriptionUnit, kUnitWidth);
            m_types[i].format = word(at + kDescriptionFormat);
        }
        return true;
    }

    void part(CEcadPart& part)
    {
        // The value table is kept from part to part, its texts' buffers with it.
        std::vector<BYTE>& raw = m_raw;
        raw.assign(size_t(m_capacity) * kValueSize, 0);
        WORD got = 0;
        if (m_writer.m_articles->InqData(m_number, m_sectionName, part.GetReference(), m_capacity, &got,
                                         raw.data()) != 0)
            return;
        if (got > m_capacity) got = m_capacity;
        std::vector<DataValue>& values = m_values;
        values.resize(got);
        for (WORD i = 0; i < got; ++i) {
            const BYTE* at = raw.data() + size_t(i) * kValueSize;
            values[i].number = word(at + kValueNumber);
            const char* valueText = reinterpret_cast<const char*>(at + kValueText);
            values[i].text.assign(valueText, strnlen(valueText, kValueWidth));
        }
        for (size_t i = 0; i < part.m_items.size(); ++i) {
            CEcadItem& item = part.m_items[i];
            if (i >= m_ofSource.size() || !m_ofSource[i]) continue;
            const CEcadItem& entry = *itemAt(m_section.m_items, INT_PTR(i));
            if (item.m_kind == ECAD_KIND_CONTACT) {
                item.m_contacts = contactTable(values, item.m_contact[0], item.m_contact[2], item.m_contact[3]);
                continue;
            }
            // A later matching value overwrites an earlier one.
            for (size_t k = 0; k < values.size(); ++k)
                if (values[k].number == item.m_number) item.m_value = valueText(entry, m_keyNumbers[i], values[k], k);
        }
    }

private:
    CString valueText(const CEcadItem& item, int keyNumber, const DataValue& value, size_t k)
    {
        DataType none;
        DataType& type = k < m_types.size() ? m_types[k] : none;
        if (item.m_kind == ECAD_KIND_UNIT) return type.unit;
        if (item.m_kind == ECAD_KIND_INDIR) {
            const CString replaced = m_writer.indirectValue(item.m_indirect, value.text.c_str());
            if (!replaced.IsEmpty()) {
                type.format = kNoFormat;
                return formatValue(std::string_view(replaced, size_t(replaced.GetLength())), 0, type.number, keyNumber);
            }
        }
        return formatValue(value.text, decimalsOf(type.format), type.number, keyNumber);
    }

    CEcadWriter& m_writer;
    const CEcadSection& m_section;
    const CString m_sectionName;
    CString m_source;
    std::vector<BYTE> m_raw;
    std::vector<DataValue> m_values;
    LONG m_number = 0;
    WORD m_capacity = 0;
    std::vector<DataType> m_types;
    std::vector<bool> m_ofSource;   // by entry: whether its values come from this base
    std::vector<int> m_keyNumbers;  // by entry: the number of its key
};

int CEcadWriter::WriteParts()
{
    // Pass 1.
    for (INT_PTR s = 0; s < m_sections.GetSize(); ++s) {
        const CEcadSection& section = *static_cast<CEcadSection*>(m_sections[s]);
        for (INT_PTR p = 0; p < m_parts.GetSize(); ++p) {
            CEcadPart& part = *static_cast<CEcadPart*>(m_parts[p]);
            if (part.GetSection() == section.GetName()) fillEntries(section, part);
        }
    }

    // Pass 2: one article base open at a time.
    bool open = false;
    LONG number = 0;
    for (INT_PTR s = 0; s < m_sections.GetSize(); ++s) {
        const CEcadSection& section = *static_cast<CEcadSection*>(m_sections[s]);
        for (INT_PTR n = 1; n < section.m_names.GetSize(); ++n) {
            if (open) m_articles->CloseCat(number);
            open = false;
            const CString& source = section.m_names[n];
            if (source == "CONST") continue;
            if (m_catalogues.OpenArticleCatalogue(section.GetName(), source, 0, number) != 0) continue;
            open = true;
            CEcadValuePass pass(*this, section, source);
            if (!pass.open(number)) continue;
            for (INT_PTR p = 0; p < m_parts.GetSize(); ++p) {
                CEcadPart& part = *static_cast<CEcadPart*>(m_parts[p]);
                if (part.GetSection() == section.GetName()) pass.part(part);
            }
        }
    }
    if (open) m_articles->CloseCat(number);

    // Pass 3, with the line form of each section's entries found once.
    std::map<const CEcadSection*, std::vector<LineForm>> forms;
    for (INT_PTR s = 0; s < m_sections.GetSize(); ++s) {
        const CEcadSection* section = static_cast<CEcadSection*>(m_sections[s]);
        std::vector<LineForm>& sectionForms = forms[section];
        for (INT_PTR i = 0; i < section->m_items.GetSize(); ++i)
            sectionForms.push_back(lineFormOf(keyNumberOf(itemAt(section->m_items, i)->m_key)));
    }
    const CEcadSection* section = nullptr;
    for (INT_PTR p = 0; p < m_parts.GetSize(); ++p) {
        CEcadPart& part = *static_cast<CEcadPart*>(m_parts[p]);
        // References of one section mostly follow each other: the last one found is tried first.
        if (!section || section->GetName() != part.GetSection())
            section = Impl::findSection(m_sections, part.GetSection());
        if (!section || part.GetReference().IsEmpty()) continue;
        const std::vector<LineForm>& sectionForms = forms[section];
        if (!WriteTextLine("NO", part.GetReference())) return ECAD_ERR_WRITE;
        for (size_t i = 0; i < part.m_items.size(); ++i) {
            CEcadItem& item = part.m_items[i];
            const CString& key = itemAt(section->m_items, INT_PTR(i))->m_key;
            if (item.m_kind == ECAD_KIND_CONTACT) {
                for (const ContactLine& line : contactLines(item.m_contacts))
                    if (!WriteLine("K1", line.name, line.elements, TRUE)) return ECAD_ERR_WRITE;
                item.m_contacts.clear();
                continue;
            }
            if (item.m_value.IsEmpty()) continue;
            const LineForm form = sectionForms[i];
            const char* suffix = form == LineForm::RawNominal ? ",nom" : form == LineForm::RawMinimum ? ",min" : nullptr;
            if (!m_impl->writeLine(m_output.get(), "TD", key, item.m_value, form != LineForm::Counted, suffix))
                return ECAD_ERR_WRITE;
        }
    }
    return ECAD_OK;
}

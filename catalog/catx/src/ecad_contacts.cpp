// Contact tables and their "K1" lines (see ecad_values.h).
#include <charconv>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "ecad_values.h"
#include "product_struct_fields.h"

namespace catx::ecad {

namespace {

// Kind and terminal texts are held in 32-byte fields: at most 31 bytes.
constexpr size_t kLongestContactText = 31;

enum class Family { None, Contacts, Changeover, Coils, MainPoles };

Family familyOf(const std::string& kind)
{
    for (const char* k : {"NO", "NF", "TRNO", "TRNF", "TTNO", "TTNF", "PASSO", "PASSF"})
        if (kind == k) return Family::Contacts;
    if (kind == "INV") return Family::Changeover;
    if (kind == "BOB") return Family::Coils;
    for (const char* k : {"PUI1", "PUI2", "PUI3", "PUI4"})
        if (kind == k) return Family::MainPoles;
    return Family::None;
}

const char* lineNameOf(Family family)
{
    switch (family) {
    case Family::Contacts: return "AUX";
    case Family::Changeover: return "UNI";
    case Family::Coils: return "COIL";
    default: return "MAIN";
    }
}

// The counted kind of an element: normally-closed contacts are "NC", the changeover and
// coil families "OTH", everything else "NO".
const char* elementKindOf(Family family, const std::string& kind)
{
    if (family == Family::Changeover || family == Family::Coils) return "3HOTH";
    if (family == Family::Contacts && (kind == "NF" || kind == "TRNF" || kind == "TTNF" || kind == "PASSF"))
        return "2HNC";
    return "2HNO";
}

bool writable(const EcadContact& entry)
{
    return familyOf(entry.kind) != Family::None && entry.terminal.find('-') != std::string::npos;
}

// One terminal mark: a count of its length plus one, "H", then the mark as a number (or,
// in the changeover family, as written).
void appendTerminal(std::string& out, Family family, const std::string& mark)
{
    appendNumber(out, long(mark.size()) + 1);
    out += 'H';
    if (family == Family::Changeover)
        out += mark;
    else
        appendNumber(out, catx::numberOf(CString(mark.c_str())));
}

} // namespace

std::vector<EcadContact> contactTable(const std::vector<DataValue>& values, WORD t, WORD k, WORD e)
{
    // The first value of each data-type number.
    std::unordered_map<WORD, const std::string*> first;
    for (const DataValue& value : values) first.emplace(value.number, &value.text);
    auto textOf = [&](long number) -> const std::string* {
        const auto found = first.find(WORD(number));
        return number <= 0xFFFF && found != first.end() && !found->second->empty() ? found->second : nullptr;
    };

    long n = 0;
    for (long j = k; j < long(e); ++j)
        if (textOf(j)) ++n;
    std::vector<EcadContact> table(static_cast<size_t>(n));
    size_t next = 0;
    for (long j = k; j < long(k) + n; ++j)
        if (const std::string* text = textOf(j)) table[next++].kind = text->substr(0, kLongestContactText);
    next = 0;
    for (long j = t; j < long(t) + n; ++j)
        if (const std::string* text = textOf(j)) table[next++].terminal = text->substr(0, kLongestContactText);
    return table;
}

std::vector<ContactLine> contactLines(const std::vector<EcadContact>& table)
{
    std::vector<ContactLine> lines;
    size_t i = 0;
    while (i < table.size()) {
        if (!writable(table[i])) {
            ++i;
            continue;
        }
        const Family family = familyOf(table[i].kind);
        size_t end = i + 1;
        while (end < table.size() && writable(table[end]) && familyOf(table[end].kind) == family) ++end;
        std::string elements;
        appendNumber(elements, long(end - i));
        for (; i < end; ++i) {
            const std::string& marks = table[i].terminal;
            const size_t dash = marks.find('-');
            elements += ",3,";
            elements += elementKindOf(family, table[i].kind);
            elements += ',';
            appendTerminal(elements, family, marks.substr(0, dash));
            elements += ',';
            appendTerminal(elements, family, marks.substr(dash + 1));
        }
        lines.push_back({lineNameOf(family), CString(elements.c_str())});
    }
    return lines;
}

} // namespace catx::ecad

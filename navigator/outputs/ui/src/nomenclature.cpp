// Reading a drawing's nomenclature text (see nomenclature.h).
#include "cnavi/nomenclature.h"

namespace cnavi {
namespace {

constexpr char kNomenclatureLabelMark = '\xA4';

// The earlier of "&" and "|" in the list, -1 when neither is there.
int NextConnector(const CString& values)
{
    const int andAt = values.Find('&'), orAt = values.Find('|');
    if (andAt < 0) return orAt;
    if (orAt < 0) return andAt;
    return std::min(andAt, orAt);
}

} // namespace

std::vector<NomenclatureRow> ParseNomenclature(const CString& source)
{
    CString text = source;
    if (const int mark = text.Find(kNomenclatureLabelMark); mark >= 0) text = text.Left(mark);
    std::vector<NomenclatureRow> rows;
    while (!text.IsEmpty()) {
        const int equals = text.Find('='), comma = text.Find(',');
        CString values;
        CString name;
        if (equals < 0 || (comma >= 0 && comma < equals)) {
            // A name without values: the entry runs to its comma.
            text = comma >= 0 ? text.Mid(comma + 1) : CString();
            continue;
        }
        name = text.Left(equals);
        const CString rest = text.Mid(equals + 1);
        const int end = rest.Find(',');
        values = end >= 0 ? rest.Left(end) : rest;
        text = end >= 0 ? rest.Mid(end + 1) : CString();
        CString connector;
        bool first = true;
        while (!values.IsEmpty()) {
            const int at = NextConnector(values);
            NomenclatureRow row;
            row.name = first ? name : CString();
            row.connector = connector;
            row.reference = at >= 0 ? values.Left(at) : values;
            connector = at >= 0 ? CString(values[at] == '&' ? "et" : "ou") : CString();
            values = at >= 0 ? values.Mid(at + 1) : CString();
            rows.push_back(row);
            first = false;
        }
    }
    return rows;
}

CString NomenclatureKey(const CString& fileName)
{
    CString lower = fileName;
    lower.MakeLower();
    const int mark = lower.Find("n&");
    if (mark < 0) return CString();
    CString part = lower.Mid(mark + 2);
    if (const int dxf = part.Find(".dxf"); dxf >= 0) part = part.Left(dxf);
    CString key = "NOM" + part;
    key.MakeUpper();
    return key;
}

} // namespace cnavi

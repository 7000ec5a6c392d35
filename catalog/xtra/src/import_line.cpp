// One line of an exchange file into the catalogue: the nodes of every level found (names
// ignoring case, codes exactly) or created, the article catalogue's manufacturer, group and
// article data kept in step, and the part number created or replaced under the node of the
// last level.
#include <cstdio>

#include "article_types.h"
#include "xtra/add_catalogue.h"
#include "xtra/format_field.h"

namespace {

constexpr int codeLookups = 1000;
constexpr short lineRefused = -1;
constexpr short noFabrCode = -10;
constexpr short valueRefused = -13;

CString valueOf(const CFormatField* field) { return field != nullptr ? field->m_strValue : CString(); }
bool inFile(const CFormatField* field) { return field != nullptr && field->m_nPosition != 0; }

long numberOf(const CString& text)
{
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    long long value = 0;
    while (*p >= '0' && *p <= '9') value = std::min(value * 10 + (*p++ - '0'), 0x7FFFFFFFLL);
    return long(negative ? -value : value);
}

// The child of `owner` that `matches` accepts, read into `child`.
template <class Match>
bool findChild(CFabrRecord& owner, CFabrRecord& child, Match matches)
{
    if (!owner.SetOwner()) return false;
    for (BOOL found = child.FirstMember(); found; found = child.NextMember())
        if (matches(child)) return true;
    return false;
}

} // namespace

// The next field of the line, in the order of the standard format; null past the end of
// the list (its value then reads as empty and it is not in the file).
const CFormatField* CAddCatalogue::nextField(int& index)
{
    return GetFormatField(index++);
}

// The data fields of `kind` that follow, applied to the data records: a field in the file
// with a value gives the record its value. Answers whether any such field is in the file.
bool CAddCatalogue::takeDataFields(int& index, WORD kind, std::vector<uint8_t>& records, WORD count)
{
    bool inFile = false;
    while (const CFormatField* field = GetFormatField(index)) {
        if (field->m_nItem != xtra::itemData || field->m_nKind != kind) break;
        ++index;
        if (field->m_nPosition == 0) continue;
        inFile = true;
        if (!field->m_strValue.IsEmpty()) xtra::setDataValue(records, count, field->m_nDataId, field->m_strValue);
    }
    return inFile;
}

short CAddCatalogue::importNode(int& index, WORD kind, const xtra::ArticleTypes& types, CFabrRecord& owner,
                                CString& fabrCode, CString& groupCode)
{
    const bool fabr = kind == xtra::fieldFabr;
    CString name = valueOf(nextField(index)).Left(31);
    CString code, prefix;
    if (columnShown(fabr ? 400 : 402)) {
        code = valueOf(nextField(index)).Left(fabr ? 3 : 9);
        if (fabr && code.IsEmpty()) return noFabrCode;
    }
    if (columnShown(fabr ? 401 : 403)) prefix = valueOf(nextField(index)).Left(3);
    if (code.IsEmpty()) code = m_importDefaults[fabr ? 2 : 3];

    CFabrRecord node(m_pDb);
    bool found = !code.IsEmpty() && findChild(owner, node, [&](const CFabrRecord& c) { return c.GetText34() == code; });
    if (found && name.IsEmpty()) name = node.GetName();
    if (!found) {
        if (name.IsEmpty()) name = m_importDefaults[fabr ? 0 : 1];
        found = findChild(owner, node, [&](const CFabrRecord& c) { return c.GetName().CompareNoCase(name) == 0; });
        if (found) code = node.GetText34();
    }
    if (!found) {
        // A code the article catalogue does not hold yet; none of the candidates free: refused.
        CString candidate = fabr ? (code.IsEmpty() ? CString("000") : code) : (code.IsEmpty() ? name.Left(9) : code);
        std::vector<uint8_t> probe(size_t(std::max<WORD>(1, fabr ? types.fabrCount : types.groupCount)) *
                                   xtra::ArticleTypes::dataSize);
        const WORD room = WORD(probe.size() / xtra::ArticleTypes::dataSize);
        auto taken = [&](const CString& c) {
            WORD n = 0;
            return (fabr ? PRDXADD_FabrInqData(m_nKey, c, room, &n, probe.data())
                         : PRDXADD_FamInqData(m_nKey, fabrCode, c, room, &n, probe.data())) == 0;
        };
        int lookups = 0;
        bool free = false;
        while (lookups < codeLookups) {
            const bool isTaken = taken(candidate);
            if (!isTaken) {
                free = true;
                break;
            }
            if (fabr) candidate.Format("%03d", lookups);
            else candidate.Format("%s%03d", (LPCSTR)name.Left(6), lookups);
            ++lookups;
        }
        if (!free) return lineRefused;
        code = candidate.Left(fabr ? 3 : 9);
    }

    const std::vector<uint8_t>& descriptions = fabr ? types.fabr : types.group;
    const WORD count = fabr ? types.fabrCount : types.groupCount;
    std::vector<uint8_t> records = xtra::defaultDataRecords(descriptions, count);
    WORD read = 0;
    if (found && count > 0) {
        if (fabr) PRDXADD_FabrInqData(m_nKey, code, count, &read, records.data());
        else PRDXADD_FamInqData(m_nKey, fabrCode, code, count, &read, records.data());
    }
    takeDataFields(index, kind, records, count);
    SHORT status = 0;
    if (fabr) {
        status = found ? PRDXADD_FabrModify(m_nKey, code, code, name, count, records.data())
                       : PRDXADD_FabrCreate(m_nKey, code, name, count, records.data());
    } else {
        status = found ? PRDXADD_FamModify(m_nKey, fabrCode, code, code, name, count, records.data())
                       : PRDXADD_FamCreate(m_nKey, fabrCode, code, name, count, records.data());
    }
    if (status == valueRefused) return valueRefused;

    if (found) {
        node.SetName(name);
        if (!node.Write()) return lineRefused;
    } else {
        if (!owner.SetOwner()) return lineRefused;
        node.SetId(kind);
        node.SetName(name);
        node.SetText34(code);
        node.SetText44(prefix);
        if (!node.CreateAtEnd()) return lineRefused;
    }
    (fabr ? fabrCode : groupCode) = code;
    owner = node;
    return 0;
}

short CAddCatalogue::ImportLine(HWND)
{
    if (m_pDb == nullptr) return 0;
    xtra::ArticleTypes types;
    if (const SHORT status = types.Describe(m_nKey)) return status;
    CFabrRecord owner(m_pDb);
    if (!owner.SetAddress(m_root)) return lineRefused;

    int index = 1;
    CString fabrCode, groupCode;
    for (WORD level = 1; level <= m_nNbLevels; ++level) {
        const WORD kind = field0Kind(level);
        if (kind != xtra::fieldDirectory) {
            if (const short status = importNode(index, kind, types, owner, fabrCode, groupCode)) return status;
            continue;
        }
        CString name = valueOf(nextField(index)).Left(31);
        CString prefix;
        if (columnShown(405)) prefix = valueOf(nextField(index)).Left(3);
        if (name.IsEmpty()) name = m_importDefaults[4];
        CFabrRecord node(m_pDb);
        if (!findChild(owner, node, [&](const CFabrRecord& c) { return c.GetName().CompareNoCase(name) == 0; })) {
            if (!owner.SetOwner()) return lineRefused;
            node.SetId(xtra::fieldDirectory);
            node.SetName(name);
            node.SetText44(prefix);
            if (!node.CreateAtEnd()) return lineRefused;
        }
        owner = node;
    }

    const CString reference = valueOf(nextField(index)).Left(17);
    if (m_pDialogs != nullptr) m_pDialogs->SetProgressPart(reference);
    if (reference.IsEmpty() || fabrCode.IsEmpty()) return 0;
    CRefRecord ref(m_pDb);
    const bool found = FindRef(fabrCode, reference, ref) != FALSE;
    const RdmAddr old = ref.GetAddress();
    ref.SetDataText(reference);
    ref.SetFabr(fabrCode);
    ref.ClearSpare();
    const CFormatField* description = nextField(index);
    if (inFile(description) || !found) ref.SetText40(valueOf(description).Left(59));
    const struct {
        WORD column, item;
    } quantities[] = {{411, xtra::itemMinimum}, {412, xtra::itemMaximum}, {413, xtra::itemIncrement},
                      {414, xtra::itemBatch},   {410, xtra::itemUnit}};
    for (const auto& q : quantities) {
        const bool shown = columnShown(q.column);
        const CFormatField* field = shown ? nextField(index) : nullptr;
        const bool given = inFile(field);
        if (found && !given) continue;
        const long value = given ? numberOf(field->m_strValue) : 0;
        switch (q.item) {
        case xtra::itemMinimum: ref.SetMinimum(given && value >= 2 ? value : 1); break;
        case xtra::itemMaximum: ref.SetMaximum(given ? std::max(value, long(ref.GetMinimum())) : 9999); break;
        case xtra::itemIncrement: ref.SetIncrement(given && value >= 2 ? value : 1); break;
        case xtra::itemBatch: ref.SetBatch(given && value >= 2 ? WORD(value) : 1); break;
        case xtra::itemUnit: ref.SetUnit(given ? WORD(value) : 0); break;
        }
    }
    if (ref.GetMaximum() < ref.GetMinimum()) ref.SetMaximum(ref.GetMinimum());

    std::vector<uint8_t> records = xtra::defaultDataRecords(types.ref, types.refCount);
    WORD read = 0;
    if (found && types.refCount > 0)
        PRDXADD_ArtInqData(m_nKey, fabrCode, reference, types.refCount, &read, records.data());
    const bool dataInFile = takeDataFields(index, xtra::fieldReference, records, types.refCount);
    SHORT status = 0;
    if (!found) status = PRDXADD_ArtCreate(m_nKey, fabrCode, groupCode, reference, types.refCount, records.data());
    else if (dataInFile) status = PRDXADD_ArtModify(m_nKey, fabrCode, reference, types.refCount, records.data());
    if (status == valueRefused) return valueRefused;

    // The old record goes and the new one comes in one transaction: a refused creation
    // keeps the old part number.
    VistaTransaction transaction(m_pTask);
    if (found) {
        CRefRecord previous(m_pDb);
        if (!previous.SetAddress(old) || !previous.Delete()) return lineRefused;
    }
    if (!owner.SetOwner(xtra::nodeReferencesSet)) return lineRefused;
    ref.ClearAddress();
    if (!ref.Create(TRUE)) return lineRefused;
    transaction.Commit();
    return 0;
}

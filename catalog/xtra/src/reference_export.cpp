// The export of every part number, in part-number key order, as one delimited line of the
// current format with the nodes above it and the article catalogue's data. The file is
// written aside and takes the old file's place only when complete.
#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "article_types.h"
#include "foundation/file_aside.h"
#include "value_conversion.h"
#include "xtra/add_catalogue.h"
#include "xtra/format_field.h"
#include "xtra/xtra_app.h"

namespace {

// The nodes above a part number, nearest first, without the root; false when a record of
// the path cannot be read or the path loops. Many part numbers share their node and the
// tree does not change while an export reads it, so the path above each node is climbed
// once per export and kept in `above` (by the node's address).
bool pathOf(CRefRecord& ref, RdmAddr root, std::map<RdmAddr, std::vector<CFabrRecord>>& above,
            const std::vector<CFabrRecord>*& nodes)
{
    static const std::vector<CFabrRecord> none;
    nodes = &none;
    CRefRecord probe = ref;
    if (!probe.IsMember(TRUE, xtra::nodeReferencesSet)) return true;  // filed under no node
    VistaDb* db = ref.GetDb();
    RdmAddr owner = 0;
    if (db->GetCurrentAddress(&owner) != RDM_OKAY) return false;
    if (const auto known = above.find(owner); known != above.end()) {
        nodes = &known->second;
        return true;
    }
    CFabrRecord node(db);
    if (!node.Read()) return false;
    std::vector<CFabrRecord> path;
    std::set<RdmAddr> visited;
    while (node.GetAddress() != root) {
        if (!visited.insert(node.GetAddress()).second) return false;
        path.push_back(node);
        CFabrRecord parent = node;
        if (!parent.IsMember(TRUE)) break;
        if (!parent.Read()) return false;
        node = parent;
    }
    nodes = &(above[owner] = std::move(path));
    return true;
}

// Runs the wait cursor while an export or import works.
class WaitCursor {
public:
    WaitCursor()
    {
        if (xtraApp() != nullptr) xtraApp()->DoWaitCursor(1);
    }
    ~WaitCursor()
    {
        if (xtraApp() != nullptr) xtraApp()->DoWaitCursor(-1);
    }
};

} // namespace

void CAddCatalogue::fillNodeFields(WORD level, const CFabrRecord& node, const xtra::ArticleTypes& types,
                                   CString& fabrCode)
{
    std::vector<uint8_t> records;
    WORD count = 0;
    for (int i = 1; i < int(m_fields.GetSize()); ++i) {
        CFormatField* field = GetFormatField(i);
        if (field->m_nLevel != level) continue;
        switch (field->m_nItem) {
        case xtra::itemName: field->m_strValue = node.GetName(); break;
        case xtra::itemCode: field->m_strValue = node.GetText34(); break;
        case xtra::itemPrefix: field->m_strValue = node.GetText44(); break;
        default: break;
        }
    }
    if (field0Kind(level) == xtra::fieldFabr) {
        fabrCode = node.GetText34();
        records.assign(size_t(types.fabrCount) * xtra::ArticleTypes::dataSize, 0);
        if (types.fabrCount == 0 ||
            PRDXADD_FabrInqData(m_nKey, fabrCode, types.fabrCount, &count, records.data()) != 0)
            count = 0;
    } else if (field0Kind(level) == xtra::fieldGroup) {
        records.assign(size_t(types.groupCount) * xtra::ArticleTypes::dataSize, 0);
        if (types.groupCount == 0 ||
            PRDXADD_FamInqData(m_nKey, fabrCode, node.GetText34(), types.groupCount, &count, records.data()) != 0)
            count = 0;
    }
    for (int i = 1; i < int(m_fields.GetSize()); ++i) {
        CFormatField* field = GetFormatField(i);
        if (field->m_nLevel == level && field->m_nItem == xtra::itemData)
            field->m_strValue = xtra::dataValue(records, count, field->m_nDataId);
    }
}

// The kind of the fields of a level (directory, manufacturer or group).
WORD CAddCatalogue::field0Kind(WORD level) const
{
    if (level == m_nFabrLevel) return xtra::fieldFabr;
    if (level == m_nGroupLevel) return xtra::fieldGroup;
    return xtra::fieldDirectory;
}

void CAddCatalogue::fillRefFields(CRefRecord& ref, const xtra::ArticleTypes& types, const CString& fabrCode)
{
    std::vector<uint8_t> records(size_t(types.refCount) * xtra::ArticleTypes::dataSize, 0);
    WORD count = 0;
    if (types.refCount == 0 ||
        PRDXADD_ArtInqData(m_nKey, fabrCode, ref.GetDataText(), types.refCount, &count, records.data()) != 0)
        count = 0;
    const WORD level = WORD(m_nNbLevels + 1);
    for (int i = 1; i < int(m_fields.GetSize()); ++i) {
        CFormatField* field = GetFormatField(i);
        if (field->m_nLevel != level) continue;
        CString& value = field->m_strValue;
        switch (field->m_nItem) {
        case xtra::itemReference: value = ref.GetDataText(); break;
        case xtra::itemDescription: value = ref.GetText40(); break;
        case xtra::itemMinimum: value.Format("%ld", long(ref.GetMinimum())); break;
        case xtra::itemMaximum: value.Format("%ld", long(ref.GetMaximum())); break;
        case xtra::itemIncrement: value.Format("%ld", long(ref.GetIncrement())); break;
        case xtra::itemBatch: value.Format("%u", unsigned(ref.GetBatch())); break;
        case xtra::itemUnit: value.Format("%u", unsigned(ref.GetUnit())); break;
        case xtra::itemData:
            value = xtra::dataValue(records, count, field->m_nDataId);
            if (field->m_nConversion == xtra::convertMoney) value = xtra::moneyInHundredths(value);
            break;
        default: break;
        }
    }
}

// Items 1 to the highest position, each followed by the separator.
std::string CAddCatalogue::exportLine(char separator, WORD highest) const
{
    std::string line;
    for (WORD position = 1; position <= highest; ++position) {
        for (int i = 0; i < int(m_fields.GetSize()); ++i) {
            const CFormatField* field = GetFormatField(i);
            if (field->m_nPosition != position) continue;
            line += field->m_nItem == xtra::itemFilter ? (LPCSTR)field->m_strFilter : (LPCSTR)field->m_strValue;
            break;
        }
        line += separator;
    }
    return line + "\r\n";
}

BOOL CAddCatalogue::ExportFile(HWND window, const char* path)
{
    if (m_pDb == nullptr || path == nullptr) return FALSE;
    const char separator = m_strSeparator.IsEmpty() ? captionOf("IDS_STRING28", 2027)[0] : m_strSeparator[0];
    xtra::ArticleTypes types;
    if (types.Describe(m_nKey) != 0) return FALSE;
    WORD highest = 0;
    for (int i = 0; i < int(m_fields.GetSize()); ++i) highest = std::max(highest, GetFormatField(i)->m_nPosition);

    CRefRecord ref(m_pDb);
    // The count is only for the progress shown: without one, it would cost a second walk.
    long total = 1;
    if (m_pDialogs != nullptr)
        for (BOOL found = ref.First(); found; found = ref.Next()) ++total;
    if (m_pDialogs != nullptr) m_pDialogs->BeginProgress(window, captionOf("IDS_STRING48", 2047));
    long n = 0;
    std::map<RdmAddr, std::vector<CFabrRecord>> above;
    const std::vector<CFabrRecord>* climbed = nullptr;
    // The values of a node's fields (and a manufacturer's code) kept per node: many part
    // numbers share their nodes. A group's data depends on the manufacturer above it.
    struct NodeValues {
        std::vector<CString> values;
        CString fabrCode;
    };
    std::map<std::pair<WORD, RdmAddr>, NodeValues> known;
    // Written aside under a name of its own, renamed over `path` only when whole.
    const bool written = foundation::writeFileAside(path, [&](HFILE out) {
        for (BOOL found = ref.First(); found; found = ref.Next()) {
            ++n;
            if (m_pDialogs != nullptr) {
                m_pDialogs->SetProgressPart(ref.GetDataText());
                m_pDialogs->SetProgressPercent(int(static_cast<long long>(n) * 100 / total));
                m_pDialogs->SetProgressLine(n);
            }
            CRefRecord current = ref;
            if (!pathOf(current, m_root, above, climbed)) return false;
            for (int i = 0; i < int(m_fields.GetSize()); ++i) GetFormatField(i)->m_strValue.Empty();
            // The levels the path has, counted from the root's child.
            CString fabrCode = ref.GetFabr();
            const std::vector<CFabrRecord>& nodes = *climbed;
            const WORD depth = WORD(nodes.size());
            for (WORD level = 1; level <= depth && level <= m_nNbLevels; ++level) {
                const CFabrRecord& node = nodes[depth - level];
                const auto key = std::make_pair(level, node.GetAddress());
                auto found = known.find(key);
                if (found == known.end() || (level == m_nGroupLevel && found->second.fabrCode != fabrCode)) {
                    fillNodeFields(level, node, types, fabrCode);
                    NodeValues& kept = known[key];
                    kept.values.clear();
                    for (int i = 1; i < int(m_fields.GetSize()); ++i)
                        if (GetFormatField(i)->m_nLevel == level) kept.values.push_back(GetFormatField(i)->m_strValue);
                    kept.fabrCode = fabrCode;
                    continue;
                }
                size_t v = 0;
                for (int i = 1; i < int(m_fields.GetSize()); ++i)
                    if (GetFormatField(i)->m_nLevel == level) GetFormatField(i)->m_strValue = found->second.values[v++];
                if (level == m_nFabrLevel) fabrCode = found->second.fabrCode;
            }
            fillRefFields(ref, types, fabrCode);
            const std::string line = exportLine(separator, highest);
            if (!foundation::writeAllBytes(out, line.data(), line.size())) return false;
        }
        return true;
    });
    if (m_pDialogs != nullptr) m_pDialogs->EndProgress();
    return written ? TRUE : FALSE;
}

short CAddCatalogue::ExportRef(HWND window, const char* file, const char* formatFile)
{
    BuildStandardFormat();
    if (m_pDialogs != nullptr) m_pDialogs->UseCaptions(GetCaptionMap());
    if (formatFile != nullptr && !ReadFormatFile(formatFile)) return xtra::formatFileFailed;
    if (file != nullptr && formatFile != nullptr) return ExportFile(window, file) ? 0 : xtra::exchangeFailed;
    if (m_pDialogs == nullptr) return 1;
    xtra::CXtraFileChoice choice = exchangeChoice(file, "PATH_EXPORT");
    if (m_pDialogs->ChooseExportFile(window, m_fields, GetCaptionMap(), captionOf("IDS_SAVE_FILTER", 2501),
                                     captionOf("IDS_FILTER", 2502), choice) != IDOK)
        return 1;
    takeLayout(choice);
    if (m_nLayoutKind != xtra::layoutDelimited &&
        MessageBox(window, captionOf("IDS_STRING80", 2079), captionOf("IDS_STRING48", 2047),
                   MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return 0;
    if (window != NULL) InvalidateRect(window, NULL, TRUE);
    WaitCursor wait;
    return ExportFile(window, choice.path) ? 0 : xtra::exchangeFailed;
}

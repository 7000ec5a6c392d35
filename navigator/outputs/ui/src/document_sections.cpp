// The lines of a product's document list (see document_sections.h).
#include "cnavi/document_sections.h"

#include <algorithm>
#include <map>

namespace cnavi {
namespace {

// Document types in priority order inside a section; every other type comes first.
constexpr WORD kTypesByPriority[] = {60, 42, 41, 61, 62, 30, 28, 29, 21, 31, 22, 24, 25,
                                     27, 32, 33, 34, 35, 36, 37, 23, 38, 39, 26, 40, 20};
constexpr WORD kFirstGroupedType = 20;
constexpr WORD kMainDocumentType = 1;
constexpr UINT kDrawingsText = 1009;
constexpr char kFolderSeparator = '\\';

bool holds(const CString& file, LPCSTR extension) { return file.Find(extension) >= 0; }

CString typeText(const SectionOptions& options, UINT id)
{
    return options.typeName != nullptr ? options.typeName(id) : CString();
}

// The picture line of an entry whose label may hold folders "A\B\photo": one folder line per
// distinct path of this section, nested, reused when met again.
class PictureFolders {
public:
    PictureFolders(DocumentLineSink& sink, UINT folderFlags) : m_sink(sink), m_folderFlags(folderFlags) {}

    void AddPicture(const CString& label, int parent, DWORD data)
    {
        int under = parent;
        CString path;
        int start = 0;
        for (int cut = label.Find(kFolderSeparator); cut >= 0; cut = label.Find(kFolderSeparator, start)) {
            const CString part = label.Mid(start, cut - start);
            start = cut + 1;
            path += part;
            path += kFolderSeparator;
            auto known = m_folders.find(path);
            if (known == m_folders.end()) {
                const int line = m_sink.AddLine(part, m_folderFlags, under, kImageFolder, kImageOpenFolder, kInertLine);
                known = m_folders.emplace(path, line).first;
            }
            if (known->second >= 0) under = known->second;
        }
        m_sink.AddLine(label.Mid(start), kLineLastExpanded, under, kImagePicture, -1, data);
    }

private:
    DocumentLineSink& m_sink;
    UINT m_folderFlags;
    std::map<CString, int> m_folders;
};

// The data sheets of a section: one group line per type of 20 and above, the sheets under
// it, equal labels in a row numbered " (2)", " (3)" ...
class DataSheetGroups {
public:
    DataSheetGroups(DocumentLineSink& sink, const SectionOptions& options, UINT groupFlags)
        : m_sink(sink), m_options(options), m_groupFlags(groupFlags)
    {
    }

    void Add(const DocumentEntry& entry, int parent, DWORD data)
    {
        if (!m_started) {
            // The section's heading opens nothing once its sheets are grouped under it.
            if (parent >= 0) m_sink.SetLineData(parent, kInertLine);
            m_started = true;
        }
        int under = parent;
        if (entry.type >= kFirstGroupedType) {
            auto group = m_groups.find(entry.type);
            if (group == m_groups.end()) {
                const BOOL hide = m_options.hidePdfLabels;
                const int line = m_sink.AddLine(typeText(m_options, entry.type), m_groupFlags, parent,
                                                hide ? kImageOpenFolder : kImageFolder, kImageOpenFolder,
                                                hide ? data : kInertLine);
                group = m_groups.emplace(entry.type, line).first;
            }
            if (group->second >= 0) under = group->second;
        }
        if (m_options.hidePdfLabels) return;
        const bool repeated = m_hasPrevious && entry.label == m_previousLabel && entry.type == m_previousType;
        m_repeat = repeated ? m_repeat + 1 : 1;
        m_hasPrevious = true;
        m_previousLabel = entry.label;
        m_previousType = entry.type;
        CString text = entry.label;
        if (m_repeat > 1) text.Format("%s (%d)", LPCSTR(entry.label), m_repeat);
        m_sink.AddLine(text, kLineLastExpanded, under, kImagePdf, -1, data);
    }

private:
    DocumentLineSink& m_sink;
    const SectionOptions& m_options;
    UINT m_groupFlags;
    bool m_started = false;
    std::map<WORD, int> m_groups;
    bool m_hasPrevious = false;
    CString m_previousLabel;
    WORD m_previousType = 0;
    int m_repeat = 1;
};

int specialImage(WORD type)
{
    switch (type) {
    case 60: return kImageSpecial60;
    case 61: return kImageSpecial61;
    case 62: return kImageSpecial62;
    default: return -1;
    }
}

} // namespace

int DocumentTypePriority(WORD type)
{
    const auto* found = std::find(std::begin(kTypesByPriority), std::end(kTypesByPriority), type);
    return found != std::end(kTypesByPriority) ? int(found - std::begin(kTypesByPriority)) + 1 : 0;
}

void BuildDocumentSection(DocumentLineSink& sink, int parent, std::vector<DocumentEntry>& entries, int first, int end,
                          const SectionOptions& options)
{
    const auto begin = entries.begin() + first, stop = entries.begin() + end;
    // Priorities are looked up once per entry: the sort compares them many times.
    std::vector<std::pair<int, DocumentEntry*>> order;
    order.reserve(size_t(end - first));
    for (auto at = begin; at != stop; ++at) order.emplace_back(DocumentTypePriority(at->type), &*at);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::stable_partition(order.begin(), order.end(), [](const auto& e) { return !holds(e.second->file, ".BMP"); });
    std::vector<DocumentEntry> sorted;
    sorted.reserve(order.size());
    for (const auto& item : order) sorted.push_back(std::move(*item.second));
    std::move(sorted.begin(), sorted.end(), begin);

    int count = 0;
    bool drawings = false;
    for (auto at = begin; at != stop; ++at) {
        if (holds(at->file, ".DXF")) drawings = true;
        else ++count;
    }
    count += drawings ? 1 : 0;
    const bool fits = count < options.visibleLines;
    const UINT groupFlags = fits ? kLineLastExpanded : kLineLast;

    PictureFolders pictures(sink, groupFlags);
    DataSheetGroups sheets(sink, options, groupFlags);
    bool drawingsShown = false;
    int current = parent;
    for (int index = first; index < end; ++index) {
        const DocumentEntry& entry = entries[size_t(index)];
        if (entry.label.IsEmpty()) continue;
        const DWORD data = DWORD(index);
        if (entry.type == kSectionType) {
            current = sink.AddLine(entry.label, kLineExpanded, parent, kImageFolder, kImageOpenFolder, kInertLine);
        } else if (const int image = specialImage(entry.type); image >= 0) {
            sink.AddLine(typeText(options, entry.type), kLineLastExpanded, current, image, -1, data);
        } else if (entry.type == 41) {
            if (options.hidePdfLabels)
                sink.AddLine(typeText(options, entry.type), kLineLastExpanded, current, kImageSpecial41, -1, data);
        } else if (holds(entry.file, ".BMP")) {
            pictures.AddPicture(entry.label, current, data);
        } else if (holds(entry.file, ".DXF") && entry.type != kMainDocumentType) {
            if (!drawingsShown)
                sink.AddLine(typeText(options, kDrawingsText), kLineLastExpanded, current, kImageDrawings, -1,
                             kDrawingsLine);
            drawingsShown = true;
        } else if (holds(entry.file, ".PDF") && entry.type != kMainDocumentType) {
            sheets.Add(entry, current, data);
        }
    }
}

bool BuildDocumentSections(DocumentLineSink& sink, std::vector<DocumentEntry>& entries, bool nodeZeroOpenedSection,
                           const SectionOptions& options)
{
    if (!nodeZeroOpenedSection) entries.push_back(DocumentEntry{CString(), CString(), kSectionType});
    const auto heading = std::find_if(entries.begin(), entries.end(),
                                      [](const DocumentEntry& e) { return e.type == kSectionType; });
    if (heading != entries.end()) std::rotate(entries.begin(), heading, entries.end());

    std::vector<int> starts;
    for (size_t i = 0; i < entries.size(); ++i)
        if (i == 0 || entries[i].type == kSectionType) starts.push_back(int(i));
    const int total = int(entries.size());
    for (size_t s = 0; s < starts.size(); ++s) {
        const int end = s + 1 < starts.size() ? starts[s + 1] : total;
        BuildDocumentSection(sink, -1, entries, starts[s], end, options);
    }
    if (starts.empty()) return false;
    return std::any_of(entries.begin() + starts.back(), entries.end(),
                       [](const DocumentEntry& e) { return !e.file.IsEmpty(); });
}

} // namespace cnavi

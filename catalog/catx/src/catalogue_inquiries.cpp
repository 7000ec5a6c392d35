// Inquiries over the task's catalogue list: groups, catalogues and chapters, connections,
// the bases of a catalogue or chapter, directories, and the identity of a directory.
#include "catx/catx_exports.h"

#include "catalogue_records.h"
#include "task_prologue.h"

#include <blobex/blobex.h>

#include <cstring>

using namespace catx;

namespace {

// The task's list after the prologue: 0 with the list, or -1, -2, -900.
short taskList(CAdminTask*& task, CResBlocCat*& list)
{
    const short status = activeTask(task);
    if (status != 0) return status;
    list = task->GetCatList();
    return list != nullptr ? 0 : -900;
}

bool given(LPCSTR code) { return code != nullptr && *code != '\0'; }

struct Entry {
    CString name, path;
    BOOL visible = FALSE, addOn = FALSE, flag = FALSE;
    WORD date3 = 0, date2 = 0, date1 = 0;

    bool ofCatalogue(const CResBlocCat& list, LPCSTR code)
    {
        return list.GetCatInfo(code, name, path, visible, date3, date2, date1, addOn, flag) != FALSE;
    }
    bool ofChapter(const CResBlocCat& list, LPCSTR group, LPCSTR code)
    {
        return list.GetChapInfo(group, code, name, path, visible, date3, date2, date1, flag) != FALSE;
    }
    bool ofAdditional(const CResBlocCat& list, LPCSTR code)
    {
        return list.GetAddInfo(code, name, path, visible, date3, date2, date1) != FALSE;
    }
    void fill(CatxConnectRecord& record, LPCSTR code, WORD type) const
    {
        fillConnect(record, code, name, type, date3, date2, date1);
    }
    void fill(CatxCatalogueRecord& record, LPCSTR code, WORD type, LPCSTR group) const
    {
        fill(record.connect, code, type);
        putField(record.group, group);
        record.visible = visible ? 1 : 0;
    }
};

// The catalogue records of one group; the count and -200, 0 or 203.
short catalogueFromGroup(CResBlocCat& list, LPCSTR group, WORD capacity, WORD& count, CatxCatalogueRecord* records)
{
    count = 0;
    Entry entry;
    if (given(group) && entry.ofCatalogue(list, group)) {
        if (capacity > 0 && records != nullptr) entry.fill(records[0], group, TypeCatalogue, group);
        CStringArray chapters, names;
        const int n = list.GetChapList(group, chapters, names);
        count = WORD(1 + n);
        if (1 + n > capacity) return -200;
        if (records == nullptr) return 0;
        for (int i = 0; i < n; ++i) {
            Entry chapter;
            chapter.ofChapter(list, group, chapters[i]);
            chapter.fill(records[1 + i], chapters[i], TypeCatalogue, group);
        }
        return 0;
    }
    if (given(group) && entry.ofAdditional(list, group)) {
        if (capacity > 0 && records != nullptr) entry.fill(records[0], group, TypeAdditional, group);
        count = 1;
        return 0;
    }
    return 203;
}

// The codes of the groups: the main catalogues, then the additional catalogues.
void groupCodes(const CResBlocCat& list, CStringArray& codes, CStringArray& names, int& catalogues)
{
    catalogues = list.GetCatList(codes, names);
    CStringArray addCodes, addNames;
    list.GetAddList(addCodes, addNames);
    codes.Append(addCodes);
    names.Append(addNames);
}

// The catalogue and chapter of a code: a main catalogue (kind 1) or a chapter (kind 2
// under its group); 0 when neither.
int baseOwner(CAdminTask& task, CResBlocCat& list, LPCSTR code, CString& catalogue, CString& chapter)
{
    Entry entry;
    if (given(code) && entry.ofCatalogue(list, code)) {
        catalogue = code;
        chapter.Empty();
        return RESBLOC_BASE_OF_CATALOGUE;
    }
    if (given(code) && task.IsChapter(code)) {
        catalogue = task.GroupOf(code);
        chapter = code;
        return RESBLOC_BASE_OF_CHAPTER;
    }
    return 0;
}

// The prologue of the base lists: the task's catalogue list, then the owner of `code` as
// baseOwner finds it. The task's status, -201 for a code that owns no bases, or 0.
short taskBaseOwner(LPCSTR code, CResBlocCat*& list, CString& catalogue, CString& chapter, int& kind)
{
    CAdminTask* task = nullptr;
    const short status = taskList(task, list);
    if (status != 0) return status;
    kind = baseOwner(*task, *list, code, catalogue, chapter);
    return kind == 0 ? -201 : 0;
}

// Sets the visibility of every chapter of a group; the number of chapters.
int setChaptersVisible(CResBlocCat& list, LPCSTR group, BOOL visible)
{
    CStringArray chapters, names;
    const int n = list.GetChapList(group, chapters, names);
    for (int i = 0; i < n; ++i) list.SetChapVis(group, chapters[i], visible);
    return n;
}

} // namespace

extern "C" {

CATX_EXPORT short CATX_CatInqGroup(WORD capacity, WORD* count, CatxGroupRecord* records)
{
    CAdminTask* task = nullptr;
    CResBlocCat* list = nullptr;
    const short status = taskList(task, list);
    if (status != 0) return status;
    CStringArray codes, names;
    int catalogues = 0;
    groupCodes(*list, codes, names, catalogues);
    const INT_PTR n = codes.GetSize();
    if (count != nullptr) *count = WORD(n);
    if (n > capacity) return -200;
    if (records == nullptr) return 0;
    for (INT_PTR i = 0; i < n; ++i) {
        Entry entry;
        if (i < catalogues)
            entry.ofCatalogue(*list, codes[i]);
        else
            entry.ofAdditional(*list, codes[i]);
        putField(records[i].code, codes[i]);
        putField(records[i].name, names[i]);
        records[i].visible = entry.visible ? 1 : 0;
    }
    return 0;
}

CATX_EXPORT short CATX_CatInqCatFromGroup(LPCSTR group, WORD capacity, WORD* count, CatxCatalogueRecord* records)
{
    CAdminTask* task = nullptr;
    CResBlocCat* list = nullptr;
    const short status = taskList(task, list);
    if (status != 0) return status;
    WORD found = 0;
    const short result = catalogueFromGroup(*list, group, capacity, found, records);
    if (count != nullptr) *count = found;
    return result;
}

CATX_EXPORT short CATX_CatInqCatalog(WORD capacity, WORD* count, CatxCatalogueRecord* records)
{
    if (count != nullptr) *count = 0;
    CAdminTask* task = nullptr;
    CResBlocCat* list = nullptr;
    const short status = taskList(task, list);
    if (status != 0) return status;
    // Every group is taken, however many the task has connected.
    CStringArray codes, names;
    int catalogues = 0;
    groupCodes(*list, codes, names, catalogues);
    DWORD total = 0;
    short result = 0;
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        const WORD left = total < capacity ? WORD(capacity - total) : 0;
        WORD found = 0;
        result = catalogueFromGroup(*list, codes[i], left, found, records != nullptr && left > 0 ? records + total : nullptr);
        total += found;
    }
    if (count != nullptr) *count = WORD(total);
    return total > capacity ? -200 : result;
}

CATX_EXPORT short CATX_CatInqNbConnect(WORD* count)
{
    CAdminTask* task = nullptr;
    CResBlocCat* list = nullptr;
    const short status = taskList(task, list);
    if (status != 0) return status;
    CStringArray codes, names;
    int total = list->GetCatList(codes, names);
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        CStringArray chapters, chapterNames;
        total += list->GetChapList(codes[i], chapters, chapterNames);
    }
    if (count != nullptr) *count = WORD(total);
    return 0;
}

CATX_EXPORT short CATX_CatInqConnect(WORD capacity, WORD* count, CatxConnectRecord* records)
{
    CAdminTask* task = nullptr;
    CResBlocCat* list = nullptr;
    const short status = taskList(task, list);
    if (status != 0) return status;
    CStringArray codes, names;
    list->GetCatList(codes, names);
    DWORD found = 0;
    auto add = [&](const Entry& entry, LPCSTR code) {
        if (records != nullptr && found < capacity) entry.fill(records[found], code, TypeCatalogue);
        ++found;
    };
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        Entry entry;
        if (entry.ofCatalogue(*list, codes[i])) add(entry, codes[i]);
        CStringArray chapters, chapterNames;
        list->GetChapList(codes[i], chapters, chapterNames);
        for (INT_PTR c = 0; c < chapters.GetSize(); ++c) {
            Entry chapter;
            if (chapter.ofChapter(*list, codes[i], chapters[c])) add(chapter, chapters[c]);
        }
    }
    if (count != nullptr) *count = WORD(found);
    return 0;
}

CATX_EXPORT short CATX_CatInqNbSubCat(LPCSTR code, WORD* count)
{
    CResBlocCat* list = nullptr;
    CString catalogue, chapter;
    int kind = 0;
    const short status = taskBaseOwner(code, list, catalogue, chapter, kind);
    if (status != 0) return status;
    CStringArray bases, names;
    int total = list->GetArtList(bases, names, catalogue, kind, chapter);
    total += list->GetSymbList(bases, names, catalogue, kind, chapter);
    if (count != nullptr) *count = WORD(total);
    return 0;
}

CATX_EXPORT short CATX_CatInqSubCat(LPCSTR code, WORD capacity, WORD* count, CatxConnectRecord* records)
{
    CResBlocCat* list = nullptr;
    CString catalogue, chapter;
    int kind = 0;
    const short status = taskBaseOwner(code, list, catalogue, chapter, kind);
    if (status != 0) return status;
    DWORD found = 0;
    CStringArray bases, names;
    list->GetArtList(bases, names, catalogue, kind, chapter);
    for (INT_PTR i = 0; i < bases.GetSize(); ++i) {
        Entry entry;
        if (!list->GetArtInfo(entry.name, entry.path, entry.visible, entry.date3, entry.date2, entry.date1, bases[i],
                              catalogue, kind, chapter))
            continue;
        if (records != nullptr && found < capacity) entry.fill(records[found], bases[i], TypeArticleBase);
        ++found;
    }
    bases.RemoveAll();
    names.RemoveAll();
    list->GetSymbList(bases, names, catalogue, kind, chapter);
    for (INT_PTR i = 0; i < bases.GetSize(); ++i) {
        Entry entry;
        if (!list->GetSymbInfo(entry.name, entry.path, entry.visible, entry.date3, entry.date2, entry.date1,
                               bases[i], catalogue, kind, chapter))
            continue;
        if (records != nullptr && found < capacity) entry.fill(records[found], bases[i], TypeSymbolBase);
        ++found;
    }
    if (count != nullptr) *count = WORD(found);
    return 0;
}

CATX_EXPORT short CATX_CatInqDir(WORD type, LPCSTR code, LPCSTR base, LPSTR directory)
{
    CAdminTask* task = nullptr;
    CResBlocCat* list = nullptr;
    const short status = taskList(task, list);
    if (status != 0) return status;
    if (type != TypeCatalogue && type != TypeAdditional && type != TypeArticleBase && type != TypeSymbolBase)
        return -801;
    CString catalogue, chapter;
    const int kind = baseOwner(*task, *list, code, catalogue, chapter);
    if (kind == 0) return -201;
    Entry entry;
    if (kind == RESBLOC_BASE_OF_CATALOGUE)
        entry.ofCatalogue(*list, catalogue);
    else
        entry.ofChapter(*list, catalogue, chapter);
    if (type == TypeArticleBase || type == TypeSymbolBase) {
        const bool found =
            type == TypeArticleBase
                ? list->GetArtInfo(entry.name, entry.path, entry.visible, entry.date3, entry.date2, entry.date1, base,
                                   catalogue, kind, chapter)
                : list->GetSymbInfo(entry.name, entry.path, entry.visible, entry.date3, entry.date2, entry.date1,
                                    base, catalogue, kind, chapter);
        if (!found) return -208;
    }
    putField(directory, CATX_DIRECTORY_SIZE, entry.path);
    return 0;
}

CATX_EXPORT short CATX_CatGetInfo(LPCSTR directory, WORD type, CatxConnectRecord* record)
{
    CAdminTask* task = callerTask();
    if (task == nullptr) return -1;
    if (directory == nullptr || strlen(directory) > 128) return -209;
    WORD kind = 0;
    switch (type) {
    case TypeCatalogue: kind = 1; break;
    case TypeAdditional: kind = 3; break;
    case TypeMainCatalogue: kind = 1; break;
    case TypeChapter: kind = 2; break;
    case TypeStandard: kind = 4; break;
    case TypeFurtherBase: kind = 7; break;
    default: return -205;
    }
    char code[4] = {}, name[32] = {}, owner[4] = {};
    WORD d3 = 0, d2 = 0, d1 = 0, ownerKind = 0;
    DWORD ownerKnown = 0;
    auto ask = [&](WORD k) {
        code[0] = name[0] = '\0';
        return BLBX_ControlDbDir(task->GetDbaSession(), k, directory, code, name, &d3, &d2, &d1, owner, &ownerKnown,
                                 &ownerKind);
    };
    short result = ask(kind);
    // A catalogue or chapter: a main catalogue when the directory holds one, else a chapter.
    if (type == TypeCatalogue && !(result == 0 && code[0] != '\0')) result = ask(2);
    if (result >= 0 && result != 10 && record != nullptr) fillConnect(*record, code, name, type, d3, d2, d1);
    if (result == 10) return -214;
    if (result == 11 || result == 12) return 11;
    return result;
}

CATX_EXPORT short CATX_CatSetGroupVis(LPCSTR group, DWORD visible)
{
    CAdminTask* task = nullptr;
    CResBlocCat* list = nullptr;
    const short status = taskList(task, list);
    if (status != 0) return status;
    if (given(group)) return list->SetCatVis(group, visible != 0) ? 0 : 203;
    CStringArray codes, names;
    list->GetCatList(codes, names);
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) list->SetCatVis(codes[i], visible != 0);
    return 0;
}

CATX_EXPORT short CATX_CatSetCatVis(LPCSTR code, DWORD visible)
{
    CAdminTask* task = nullptr;
    CResBlocCat* list = nullptr;
    const short status = taskList(task, list);
    if (status != 0) return status;
    if (given(code)) {
        if (task->IsChapter(code)) return list->SetChapVis(task->GroupOf(code), code, visible != 0) ? 0 : 202;
        return list->SetCatVis(code, visible != 0) ? 0 : 202;
    }
    CStringArray codes, names;
    list->GetCatList(codes, names);
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        list->SetCatVis(codes[i], visible != 0);
        setChaptersVisible(*list, codes[i], visible != 0);
    }
    return 0;
}

CATX_EXPORT short CATX_CatSetCatGroupVis(LPCSTR group, LPCSTR code, DWORD visible)
{
    if (!given(group)) return CATX_CatSetCatVis(code, visible);
    CAdminTask* task = nullptr;
    CResBlocCat* list = nullptr;
    const short status = taskList(task, list);
    if (status != 0) return status;
    if (given(code)) return list->SetChapVis(group, code, visible != 0) ? 0 : 202;
    return setChaptersVisible(*list, group, visible != 0) > 0 ? 0 : 203;
}

} // extern "C"

// The task's catalogue list and the requests that connect and disconnect catalogues,
// chapters and bases. Every request holds one entry; the list is reloaded after each.
#include "catx/admin_task.h"

#include "catx/catx_app.h"
#include "catx/connect_bloc.h"

#include <blobex/blobex.h>

namespace {

bool isEmpty(LPCSTR text) { return text == nullptr || *text == '\0'; }

// The capacities of a request of one entry of `kind`: catalogues, chapters, kind-7 pairs,
// kind-8 codes, article bases, symbol bases.
struct Capacities {
    WORD lists[6] = {};
};

Capacities capacitiesOf(int kind)
{
    Capacities c;
    switch (kind) {
    case CATX_KIND_CATALOGUE:
    case CATX_KIND_ADDITIONAL:
    case CATX_KIND_STANDARD: c.lists[0] = 1; break;
    case CATX_KIND_CHAPTER: c.lists[1] = 1; break;
    case CATX_KIND_FURTHER_BASE: c.lists[2] = 1; break;
    case CATX_KIND_GENERAL_BASE: c.lists[3] = 1; break;
    case CATX_KIND_ARTICLE_BASE:
    case CATX_KIND_ADDITIONAL_ARTICLE_BASE: c.lists[4] = 1; break;
    case CATX_KIND_SYMBOL_BASE: c.lists[5] = 1; break;
    }
    return c;
}

bool knownKind(int kind) { return (kind >= 1 && kind <= 8) || kind == CATX_KIND_ADDITIONAL_ARTICLE_BASE; }

} // namespace

BOOL CAdminTask::IsChapter(LPCSTR code)
{
    CResBlocCat* list = GetCatList();
    if (list == nullptr || isEmpty(code)) return FALSE;
    CStringArray owners;
    list->GetChapCodes(code, owners);
    return owners.GetSize() > 0;
}

CString CAdminTask::GroupOf(LPCSTR code)
{
    CString catalogue, chapter;
    ResolveCode(code, catalogue, chapter);
    return catalogue;
}

int CAdminTask::ConnectCat(int kind, LPCSTR directory, LPCSTR code, LPCSTR group)
{
    const CString groupCode = group != nullptr ? group : "";
    if (kind == CATX_KIND_BY_DIRECTORY) {
        char found[4] = {}, name[32] = {}, owner[4] = {};
        WORD d1 = 0, d2 = 0, d3 = 0, ownerKind = 0;
        DWORD ownerKnown = 0;
        short result = BLBX_ControlDbDir(m_dwSession, 1, directory, found, name, &d3, &d2, &d1, owner, &ownerKnown,
                                         &ownerKind);
        if (result == 0 && (groupCode == found || (found[0] != '\0' && groupCode.IsEmpty()))) {
            kind = CATX_KIND_CATALOGUE;
        } else {
            found[0] = '\0';
            result = BLBX_ControlDbDir(m_dwSession, 2, directory, found, name, &d3, &d2, &d1, owner, &ownerKnown,
                                       &ownerKind);
            if (result != 0 || groupCode == found) return 0;
            kind = CATX_KIND_CHAPTER;
        }
    }
    if (!knownKind(kind)) return 0;
    if (GetCatList() == nullptr) return -900;

    const Capacities c = capacitiesOf(kind);
    CConnectBloc request(c.lists[0], c.lists[1], c.lists[2], c.lists[3], c.lists[4], c.lists[5]);
    const CString codeText = code != nullptr ? code : "";
    const int update = int(m_dwUpdateDB);
    // The group of a base given without one: the code itself, or a chapter's catalogue.
    const CString baseGroup = group != nullptr ? groupCode : GroupOf(codeText);
    switch (kind) {
    case CATX_KIND_CATALOGUE:
    case CATX_KIND_ADDITIONAL:
    case CATX_KIND_STANDARD: request.AddCat(directory, WORD(kind)); break;
    case CATX_KIND_CHAPTER: request.AddChapter(directory, groupCode, update); break;
    case CATX_KIND_ARTICLE_BASE:
        if (group == nullptr && !IsChapter(codeText))
            request.AddBase(directory, codeText, "", 1, update);
        else
            request.AddBase(directory, baseGroup, codeText, 2, update);
        break;
    case CATX_KIND_SYMBOL_BASE:
        if (baseGroup == codeText)
            request.AddSymbBase(directory, codeText, "", update);
        else
            request.AddSymbBase(directory, baseGroup, codeText, update);
        break;
    case CATX_KIND_FURTHER_BASE:
        if (baseGroup == codeText)
            request.AddCodePair(codeText, "", update);
        else
            request.AddCodePair(baseGroup, codeText, update);
        break;
    case CATX_KIND_ADDITIONAL_ARTICLE_BASE: request.AddBase(directory, codeText, codeText, 3, update); break;
    }
    BLBX_RdmCloseDb(m_dwSession);
    const void* block = request.Lock();
    const bool done = block != nullptr && BLBX_Connect(m_dwSession, block) == 0;
    LoadCatBloc();
    return done ? 1 : 0;
}

int CAdminTask::DeconnectCat(int kind, LPCSTR code, LPCSTR parent, LPCSTR group)
{
    if (GetCatList() == nullptr) return -900;
    const CString codeText = code != nullptr ? code : "";
    const CString parentText = parent != nullptr ? parent : "";
    const bool chapterByDirectory = kind == CATX_KIND_BY_DIRECTORY;
    if (chapterByDirectory) kind = IsChapter(codeText) ? CATX_KIND_CHAPTER : CATX_KIND_CATALOGUE;
    if (!knownKind(kind)) return 0;

    const Capacities c = capacitiesOf(kind);
    CDeconnectBloc request(c.lists[0], c.lists[1], c.lists[2], c.lists[3], c.lists[4], c.lists[5]);
    const int update = int(m_dwUpdateDB);
    // The group of a base given without one: the parent itself, or a chapter's catalogue.
    const CString parentGroup = group != nullptr ? CString(group) : GroupOf(parentText);
    switch (kind) {
    case CATX_KIND_CATALOGUE:
    case CATX_KIND_ADDITIONAL:
    case CATX_KIND_STANDARD: request.AddCat(codeText, WORD(kind)); break;
    case CATX_KIND_CHAPTER:
        request.AddChapter(chapterByDirectory ? GroupOf(codeText) : parentText, codeText, update);
        break;
    case CATX_KIND_ARTICLE_BASE:
        if (parentGroup == parentText)
            request.AddBase(codeText, parentText, "", 1, update);
        else
            request.AddBase(codeText, parentGroup, parentText, 2, update);
        break;
    case CATX_KIND_SYMBOL_BASE:
        if (parentGroup == parentText)
            request.AddSymbBase(codeText, parentText, "", update);
        else
            request.AddSymbBase(codeText, parentGroup, parentText, update);
        break;
    case CATX_KIND_FURTHER_BASE: {
        const CString kindGroup = parentText.IsEmpty() ? GroupOf(codeText) : parentText;
        if (kindGroup == codeText)
            request.AddCodePair(codeText, "", update);
        else
            request.AddCodePair(kindGroup, codeText, update);
        break;
    }
    case CATX_KIND_ADDITIONAL_ARTICLE_BASE: request.AddBase(codeText, parentText, "", 3, update); break;
    }
    BLBX_RdmCloseDb(m_dwSession);
    const void* block = request.Lock();
    const bool done = block != nullptr && BLBX_Deconnect(m_dwSession, block) == 0;
    LoadCatBloc();
    return done ? 1 : 0;
}

int CAdminTask::FindChapCat(LPCSTR code, CString& group)
{
    CCatxWait wait;
    CResBlocCat* list = GetCatList();
    if (list == nullptr) return -900;
    CString name, path;
    BOOL visible = FALSE, addOn = FALSE, flag = FALSE;
    WORD d1 = 0, d2 = 0, d3 = 0;
    if (!IsChapter(code)) {
        if (!list->GetCatInfo(code, name, path, visible, d3, d2, d1, addOn, flag) || !visible) return 0;
        group = code;
        return 1;
    }
    const CString owner = GroupOf(code);
    if (!list->GetChapInfo(owner, code, name, path, visible, d3, d2, d1, flag) || !visible) return 0;
    group = owner;
    return 1;
}

int CAdminTask::FindFirstChapter(LPCSTR code, CString& chapter)
{
    CResBlocCat* list = GetCatList();
    if (list == nullptr) return -900;
    CString name, path;
    BOOL visible = FALSE, addOn = FALSE, flag = FALSE;
    WORD d1 = 0, d2 = 0, d3 = 0;
    if (!list->GetCatInfo(code, name, path, visible, d3, d2, d1, addOn, flag) || !visible) return 0;
    CStringArray chapters, names;
    if (list->GetChapList(code, chapters, names) == 0) {
        chapter = code;
        return 1;
    }
    for (INT_PTR i = 0; i < chapters.GetSize(); ++i) {
        if (!list->GetChapInfo(code, chapters[i], name, path, visible, d3, d2, d1, flag) || !visible) continue;
        chapter = chapters[i];
        return 1;
    }
    return 0;
}

short CAdminTask::SetPdvDefaultGrp(LPCSTR code)
{
    CCatxWait wait;
    CResBlocCat* list = GetCatList();
    if (list == nullptr) return -900;
    CString name, path;
    BOOL visible = FALSE, addOn = FALSE, flag = FALSE;
    WORD d1 = 0, d2 = 0, d3 = 0;
    if (!list->GetCatInfo(code, name, path, visible, d3, d2, d1, addOn, flag)) return -201;
    if (!visible) return -302;
    m_strCurGroup = code;
    m_strCurCat.Empty();
    return 0;
}

short CAdminTask::SetPdvDefaultCat(LPCSTR code)
{
    CCatxWait wait;
    CResBlocCat* list = GetCatList();
    if (list == nullptr) return -900;
    if (!IsChapter(code)) {
        const short result = SetPdvDefaultGrp(code);
        if (result == 0) m_strCurCat = code;
        return result;
    }
    const CString owner = GroupOf(code);
    CString name, path;
    BOOL visible = FALSE, flag = FALSE;
    WORD d1 = 0, d2 = 0, d3 = 0;
    if (!list->GetChapInfo(owner, code, name, path, visible, d3, d2, d1, flag) || !visible) return -302;
    const short result = SetPdvDefaultGrp(owner);
    if (result == 0) m_strCurCat = code;
    return result;
}

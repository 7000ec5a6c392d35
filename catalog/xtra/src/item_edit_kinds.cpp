// The manufacturer's and the product group's edit forms: their captions, columns, code
// rules and article-base calls (a group is named there by its manufacturer's code too).
#include <windows.h>

#include <algorithm>

#include "article_types.h"
#include "prdx/prdx.h"
#include "xtra/db_record.h"
#include "xtra/item_dialogs.h"

namespace {

using CountTypes = SHORT (*)(LONG, WORD*);
using DescribeTypes = SHORT (*)(LONG, WORD, WORD*, void*);

// The data field descriptions, in a buffer sized to the count the article base reports.
SHORT describeFields(LONG number, CountTypes countTypes, DescribeTypes describeTypes, WORD& count,
                     std::vector<BYTE>& descriptions)
{
    count = 0;
    descriptions.clear();
    WORD n = 0;
    if (const SHORT status = countTypes(number, &n)) return status;
    descriptions.assign(size_t(n) * xtra::ArticleTypes::entrySize, 0);
    if (n == 0) return 0;
    WORD got = 0;
    if (const SHORT status = describeTypes(number, n, &got, descriptions.data())) return status;
    count = std::min(n, got);
    return 0;
}

// Room for every data value of an entry, so an answer never overruns it.
std::vector<BYTE> valueRoom(LONG number, CountTypes countTypes, WORD& room)
{
    WORD n = 0;
    if (countTypes(number, &n) != 0) n = 0;
    room = std::max<WORD>(n, 1);
    return std::vector<BYTE>(size_t(room) * xtra::ArticleTypes::dataSize, 0);
}

const CItemEditDlg::Kind* fabrKind()
{
    static const CItemEditDlg::Kind kind{144,
                                         1,
                                         {"GFAB_TITLE", "GFAB_NAME", "GFAB_CODE", "GFAB_PREFIX", "GFAB_OK",
                                          "GFAB_CANCEL"},
                                         400,
                                         401,
                                         3,
                                         1,
                                         PRDX_ERR_FABR,
                                         "IDS_STRING40",
                                         2039,
                                         "IDS_STRING42",
                                         2041,
                                         true,
                                         false};
    return &kind;
}

const CItemEditDlg::Kind* famKind()
{
    static const CItemEditDlg::Kind kind{145,
                                         2,
                                         {"GFAM_TITLE", "GFAM_NAME", "GFAM_CODE", "GFAM_PREFIX", "GFAM_OK",
                                          "GFAM_CANCEL"},
                                         402,
                                         403,
                                         9,
                                         7,
                                         PRDX_ERR_FAM,
                                         "IDS_STRING41",
                                         2040,
                                         "IDS_STRING43",
                                         2042,
                                         false,
                                         true};
    return &kind;
}

} // namespace

CFabrEditDlg::CFabrEditDlg(const CMapStringToString* captions, CWnd* parent)
    : CItemEditDlg(*fabrKind(), captions, parent)
{
}

bool CFabrEditDlg::ownerCode(CString& fabr)
{
    fabr.Empty();
    return true;
}

bool CFabrEditDlg::codeInUse(const CString&, const CString& code)
{
    WORD room = 0, got = 0;
    std::vector<BYTE> values = valueRoom(m_nCatalogueNo, PRDXADD_FabrInqStructNb, room);
    return PRDXADD_FabrInqData(m_nCatalogueNo, code, room, &got, values.data()) == 0;
}

SHORT CFabrEditDlg::describe(WORD& count, std::vector<BYTE>& descriptions)
{
    return describeFields(m_nCatalogueNo, PRDXADD_FabrInqStructNb, PRDXADD_FabrInqStruct, count, descriptions);
}

SHORT CFabrEditDlg::create(const CString&, const CString& code, const CString& name, WORD count, const void* values)
{
    return PRDXADD_FabrCreate(m_nCatalogueNo, code, name, count, values);
}

SHORT CFabrEditDlg::modify(const CString&, const CString& code, const CString& name, WORD count, const void* values)
{
    return PRDXADD_FabrModify(m_nCatalogueNo, code, code, name, count, values);
}

SHORT CFabrEditDlg::title(const CString&, const CString& code, char* title)
{
    return PRDXADD_FabrInqTtl(m_nCatalogueNo, code, title);
}

CFamEditDlg::CFamEditDlg(const CMapStringToString* captions, CWnd* parent)
    : CItemEditDlg(*famKind(), captions, parent)
{
}

bool CFamEditDlg::ownerCode(CString& fabr)
{
    fabr.Empty();
    if (m_parentRecord == 0) return true;
    CFabrRecord manufacturer(m_pDb);
    if (!manufacturer.SetAddress(m_parentRecord)) return false;
    fabr = manufacturer.GetText34();
    return true;
}

bool CFamEditDlg::codeInUse(const CString& fabr, const CString& code)
{
    WORD room = 0, got = 0;
    std::vector<BYTE> values = valueRoom(m_nCatalogueNo, PRDXADD_FamInqStructNb, room);
    return PRDXADD_FamInqData(m_nCatalogueNo, fabr, code, room, &got, values.data()) == 0;
}

SHORT CFamEditDlg::describe(WORD& count, std::vector<BYTE>& descriptions)
{
    return describeFields(m_nCatalogueNo, PRDXADD_FamInqStructNb, PRDXADD_FamInqStruct, count, descriptions);
}

SHORT CFamEditDlg::create(const CString& fabr, const CString& code, const CString& name, WORD count,
                          const void* values)
{
    return PRDXADD_FamCreate(m_nCatalogueNo, fabr, code, name, count, values);
}

SHORT CFamEditDlg::modify(const CString& fabr, const CString& code, const CString& name, WORD count,
                          const void* values)
{
    return PRDXADD_FamModify(m_nCatalogueNo, fabr, code, code, name, count, values);
}

SHORT CFamEditDlg::title(const CString& fabr, const CString& code, char* title)
{
    return PRDXADD_FamInqTtl(m_nCatalogueNo, fabr, code, title);
}

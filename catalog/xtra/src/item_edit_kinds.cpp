// What tells manufacturers from product groups in their forms: captions, columns, code
// rules, messages, and their calls of the article base (a group is named there by its
// manufacturer's code too).
#include <windows.h>

#include <algorithm>

#include "article_types.h"
#include "prdx/prdx.h"
#include "xtra/item_dialogs.h"

namespace {

class FabrCalls : public CItemArticleCalls {
public:
    WORD Count(LONG number) const override
    {
        WORD n = 0;
        return PRDXADD_FabrInqStructNb(number, &n) == 0 ? n : 0;
    }
    SHORT Describe(LONG number, WORD capacity, WORD* count, void* descriptions) const override
    {
        return PRDXADD_FabrInqStruct(number, capacity, count, descriptions);
    }
    SHORT Inquire(LONG number, const char*, const char* code, WORD capacity, WORD* count, void* values) const override
    {
        return PRDXADD_FabrInqData(number, code, capacity, count, values);
    }
    SHORT Create(LONG number, const char*, const char* code, const char* name, WORD count,
                 const void* values) const override
    {
        return PRDXADD_FabrCreate(number, code, name, count, values);
    }
    SHORT Modify(LONG number, const char*, const char* oldCode, const char* code, const char* name, WORD count,
                 const void* values) const override
    {
        return PRDXADD_FabrModify(number, oldCode, code, name, count, values);
    }
    SHORT Title(LONG number, const char*, const char* code, char* title) const override
    {
        return PRDXADD_FabrInqTtl(number, code, title);
    }
};

class FamCalls : public CItemArticleCalls {
public:
    WORD Count(LONG number) const override
    {
        WORD n = 0;
        return PRDXADD_FamInqStructNb(number, &n) == 0 ? n : 0;
    }
    SHORT Describe(LONG number, WORD capacity, WORD* count, void* descriptions) const override
    {
        return PRDXADD_FamInqStruct(number, capacity, count, descriptions);
    }
    SHORT Inquire(LONG number, const char* fabr, const char* code, WORD capacity, WORD* count,
                  void* values) const override
    {
        return PRDXADD_FamInqData(number, fabr, code, capacity, count, values);
    }
    SHORT Create(LONG number, const char* fabr, const char* code, const char* name, WORD count,
                 const void* values) const override
    {
        return PRDXADD_FamCreate(number, fabr, code, name, count, values);
    }
    SHORT Modify(LONG number, const char* fabr, const char* oldCode, const char* code, const char* name, WORD count,
                 const void* values) const override
    {
        return PRDXADD_FamModify(number, fabr, oldCode, code, name, count, values);
    }
    SHORT Title(LONG number, const char* fabr, const char* code, char* title) const override
    {
        return PRDXADD_FamInqTtl(number, fabr, code, title);
    }
};

} // namespace

namespace xtra {

const CItemArticleCalls& fabrArticleCalls()
{
    static const FabrCalls calls;
    return calls;
}

const CItemArticleCalls& famArticleCalls()
{
    static const FamCalls calls;
    return calls;
}

SHORT describeItemFields(const CItemArticleCalls& calls, LONG number, WORD& count, std::vector<BYTE>& descriptions)
{
    count = 0;
    const WORD n = calls.Count(number);
    descriptions.assign(size_t(n) * ArticleTypes::entrySize, 0);
    if (n == 0) return 0;
    WORD got = 0;
    if (const SHORT status = calls.Describe(number, n, &got, descriptions.data())) return status;
    count = std::min(n, got);
    return 0;
}

bool itemCodeInUse(const CItemArticleCalls& calls, LONG number, const char* fabr, const char* code)
{
    const WORD room = std::max<WORD>(calls.Count(number), 1);
    std::vector<BYTE> values(size_t(room) * ArticleTypes::dataSize, 0);
    WORD got = 0;
    return calls.Inquire(number, fabr, code, room, &got, values.data()) == 0;
}

const CItemKind& fabrKind()
{
    static const CItemKind kind{144,
                                133,
                                1,
                                {"GFAB_TITLE", "GFAB_NAME", "GFAB_CODE", "GFAB_PREFIX", "GFAB_OK", "GFAB_CANCEL"},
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
                                false,
                                true,
                                "Error !",
                                fabrArticleCalls};
    return kind;
}

const CItemKind& famKind()
{
    static const CItemKind kind{145,
                                134,
                                2,
                                {"GFAM_TITLE", "GFAM_NAME", "GFAM_CODE", "GFAM_PREFIX", "GFAM_OK", "GFAM_CANCEL"},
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
                                true,
                                false,
                                "Grid Error !",
                                famArticleCalls};
    return kind;
}

} // namespace xtra

CFabrEditDlg::CFabrEditDlg(const CMapStringToString* captions, CWnd* parent)
    : CItemEditDlg(xtra::fabrKind(), captions, parent)
{
}

CFamEditDlg::CFamEditDlg(const CMapStringToString* captions, CWnd* parent)
    : CItemEditDlg(xtra::famKind(), captions, parent)
{
}

// Titles: text records keyed by manufacturer code, family code, language and kind.
#include "records.h"

namespace prdx {

BOOL CPrdxText::FindTitle(const char* fabrCode, const char* famCode, char language, char kind)
{
    SetFabrCode(fabrCode);
    SetFamCode(famCode);
    SetLanguage(language);
    SetKind(kind);
    return Find();
}

BOOL CPrdxText::FindFabrTitle(const char* fabrCode) { return FindTitle(fabrCode, "", '0', kindFabrTitle); }

BOOL CPrdxText::FindFamTitle(const char* fabrCode, const char* famCode)
{
    return FindTitle(fabrCode, famCode, '0', kindFamTitle);
}

CString CPrdxText::GetFabrTitle(const char* fabrCode)
{
    CPrdxText title;
    return title.FindFabrTitle(fabrCode) ? title.GetText() : CString();
}

CString CPrdxText::GetFamTitle(const char* fabrCode, const char* famCode, char language)
{
    CPrdxText title;
    return title.FindTitle(fabrCode, famCode, language, kindFamTitle) ? title.GetText() : CString();
}

CString CPrdxText::GetFamTitleOf(const char* famCode)
{
    CPrdxFabr first;
    return first.First() ? GetFamTitle(first.GetCode(), famCode) : CString();
}

BOOL CPrdxText::CreateFabrTitle(const char* fabrCode, const char* text)
{
    CPrdxText title;
    title.SetFabrCode(fabrCode);
    title.SetLanguage('0');
    title.SetKind(kindFabrTitle);
    title.SetText(text);
    return title.Create();
}

BOOL CPrdxText::CreateFamTitle(const char* fabrCode, const char* famCode, const char* text)
{
    CPrdxText title;
    title.SetFabrCode(fabrCode);
    title.SetFamCode(famCode);
    title.SetLanguage('0');
    title.SetKind(kindFamTitle);
    title.SetText(text);
    return title.Create();
}

BOOL CPrdxText::DeleteTitles(const char* fabrCode, const char* famCode, char kind)
{
    for (;;) {
        CPrdxText title;
        if (!title.FindTitle(fabrCode, famCode, '0', kind)) return TRUE;
        // A title that cannot be deleted would be found again: stop there.
        if (!title.Delete()) return FALSE;
    }
}

} // namespace prdx

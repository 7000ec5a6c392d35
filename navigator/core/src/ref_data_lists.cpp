// The part models' article data: loading from the article catalogue, access and storage.
#include "cnavi/ref_data_lists.h"

#include <catx/catx_exports.h>

#include <cstring>

namespace {

// Texts of the article fields are copied into buffers this large.
constexpr int kFieldTextSize = 256;

} // namespace

CString CatalogueKey(LPCSTR catCode)
{
    CString key(catCode != nullptr ? catCode : "");
    return key.GetLength() > 2 ? key.Left(2) : key;
}

void RefDataLists::RemoveAll()
{
    m_values.RemoveAll();
    m_wordsA.RemoveAll();
    m_wordsB.RemoveAll();
    m_textsA.RemoveAll();
    m_textsB.RemoveAll();
}

void RefDataLists::Append(LONG value, WORD wordA, WORD wordB, LPCSTR textA, LPCSTR textB)
{
    m_values.Add(DWORD(value));
    m_wordsA.Add(wordA);
    m_wordsB.Add(wordB);
    m_textsA.Add(textA);
    m_textsB.Add(textB);
}

void RefDataLists::Load(LPCSTR catCode, const CatxRefEntry* parts, int count)
{
    RemoveAll();
    const CString key = CatalogueKey(catCode);
    for (int i = 0; i < count; ++i) {
        char code[sizeof parts[i].code + 1] = {};
        std::memcpy(code, parts[i].code, sizeof parts[i].code);
        LONG value = 0;
        WORD wordA = 0, wordB = 1;
        CATX_ArtGetRefThreeData(key, kArticleBase, key, code, kValueField, kWordAField, kWordBField, &value, &wordA,
                                &wordB);
        // The second word divides quantities: a 0 read means one.
        if (wordB == 0) wordB = 1;
        char textA[kFieldTextSize] = {}, textB[kFieldTextSize] = {};
        const short status = CATX_ArtGetRefTwoData(key, kArticleBase, key, code, kTextAField, kTextBField, textA, textB);
        textA[kFieldTextSize - 1] = textB[kFieldTextSize - 1] = '\0';
        if (status == 0)
            Append(value, wordA, wordB, textA[0] != '\0' ? textA : "  ", textB);
        else
            Append(value, wordA, wordB, "  ", "");
    }
}

BOOL RefDataLists::Get(int i, LONG& value, WORD& wordA, WORD& wordB) const
{
    if (!has(i)) return FALSE;
    value = LONG(m_values[i]);
    wordA = m_wordsA[i];
    wordB = m_wordsB[i];
    return TRUE;
}

BOOL RefDataLists::Set(int i, LONG value, WORD wordA, WORD wordB)
{
    if (!has(i)) return FALSE;
    m_values[i] = DWORD(value);
    m_wordsA[i] = wordA;
    m_wordsB[i] = wordB;
    return TRUE;
}

CString RefDataLists::GetTextA(int i) const { return has(i) ? m_textsA[i] : CString(); }
CString RefDataLists::GetTextB(int i) const { return has(i) ? m_textsB[i] : CString(); }

BOOL RefDataLists::SetTextA(int i, LPCSTR text)
{
    if (!has(i)) return FALSE;
    m_textsA[i] = text != nullptr ? text : "";
    return TRUE;
}

BOOL RefDataLists::SetTextB(int i, LPCSTR text)
{
    if (!has(i)) return FALSE;
    m_textsB[i] = text != nullptr ? text : "";
    return TRUE;
}

void RefDataLists::Serialize(CArchive& ar)
{
    m_values.Serialize(ar);
    m_wordsA.Serialize(ar);
    m_wordsB.Serialize(ar);
    m_textsA.Serialize(ar);
    m_textsB.Serialize(ar);
    if (ar.IsLoading()) {
        const INT_PTR n = m_values.GetSize();
        if (m_wordsA.GetSize() != n || m_wordsB.GetSize() != n || m_textsA.GetSize() != n || m_textsB.GetSize() != n) {
            RemoveAll();
            AfxThrowArchiveException(CArchiveException::badIndex);
        }
    }
}

// The article-catalogue data of a request's part models, one line per part model: a 32-bit
// value, two 16-bit words (the second never 0) and two texts. A request and a result each
// keep one set; the result stores its set in list files.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <qryset/requete.h>

class RefDataLists {
public:
    // The article base that holds the reference fields, and the fields asked for.
    static constexpr const char* kArticleBase = "TF";
    static constexpr short kValueField = 0;
    static constexpr short kWordAField = 80;
    static constexpr short kWordBField = 10;
    static constexpr short kTextAField = 153;
    static constexpr short kTextBField = 152;

    int GetCount() const { return int(m_values.GetSize()); }
    void RemoveAll();
    // Empties the lines, then asks the article catalogue for each part model in order (key:
    // the first two characters of `catCode`). A failed query keeps the defaults: value 0,
    // word A 0, word B 1, text A "  " (two blanks), text B empty.
    void Load(LPCSTR catCode, const CatxRefEntry* parts, int count);
    void Append(LONG value, WORD wordA, WORD wordB, LPCSTR textA, LPCSTR textB);

    // Line i: FALSE (outputs untouched) when there is no such line.
    BOOL Get(int i, LONG& value, WORD& wordA, WORD& wordB) const;
    BOOL Set(int i, LONG value, WORD wordA, WORD wordB);
    CString GetTextA(int i) const;
    CString GetTextB(int i) const;
    BOOL SetTextA(int i, LPCSTR text);
    BOOL SetTextB(int i, LPCSTR text);
    const CStringArray& GetTextsA() const { return m_textsA; }

    // The five lists as collections: values, words A, words B, texts A, texts B. Loading
    // refuses lists that are not parallel (CArchiveException badIndex).
    void Serialize(CArchive& ar);

private:
    BOOL has(int i) const { return i >= 0 && i < GetCount(); }

    CDWordArray m_values;
    CWordArray m_wordsA;
    CWordArray m_wordsB;
    CStringArray m_textsA;
    CStringArray m_textsB;
};

// The catalogue key of a model block's catalogue code: its first two characters.
CString CatalogueKey(LPCSTR catCode);

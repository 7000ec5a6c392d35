// A product the user chose in the navigator: its consultation request and what the navigator
// keeps around it. Five kinds, one class each:
//
//   kind  class              made from
//   0     CResult            a plain result
//   1     CResultReference   a typed part-number text ("A + B")
//   2     CResultCATX        a catalogue model consultation (catalogue code, model number)
//   3     CResultProd        a product configured in the choice guide (carries a request record)
//   4     CResultScript      a product of a script assistant (carries a request record)
//
// Stored form (Serialize), after the class tag the list file writes:
//   kind (16-bit), model code (string), model number (16-bit), the request as an object
//   reference (class CRequete, or CRequeteStd for a standard request), update flag
//   (32-bit), group number (16-bit; read only from list files of version 2 or more), then
//   the five reference lists as collections (values, words A, words B, texts A, texts B);
//   CResultProd adds its template text, CResultScript the record's "TEMPLATE" property.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <qryset/requete.h>

#include "cnavi/ref_data_lists.h"
#include "cnavi/requete.h"

class CResult : public CObject {
    DECLARE_SERIAL(CResult)
public:
    enum Kind : short { kindPlain = 0, kindReference = 1, kindCatalogue = 2, kindProduct = 3, kindScript = 4 };

    CResult();
    ~CResult() override;
    CResult(const CResult&) = delete;
    CResult& operator=(const CResult&) = delete;

    // ---- Virtual operations, in this order after the object base's ----
    virtual void ClearChoices() {}
    virtual void SetLabel(LPCSTR text) { m_label = text != nullptr ? text : ""; }
    virtual long GetQuantity() const { return m_quantity; }
    // The base copy: the other's attached data and request; nothing else.
    virtual void CopyFrom(const CResult& other);
    // A new result of the class this kind clones to, filled by its CopyFrom; the caller owns it.
    virtual CResult* Clone() const;
    // The grid's lines for the request (CRequete::BuildDisplayLists), built once per set of
    // modes and kept: the three lists stay owned by the result.
    virtual void GetDisplayLists(const CStringArray*& linesA, const CStringArray*& linesB, const CWordArray*& kinds,
                                 BOOL markerMode, BOOL quantityMode, BOOL allCaracts);
    // Whether the lists are built already (then asking for them needs no catalogue task).
    BOOL HasDisplayLists() const { return m_displayValid; }
    // Forgets the lists, so that the characteristics are read again when next shown.
    void ResetCharacteristics() { invalidateDisplayLists(); }
    // The result's own article data, one line per part model of its request.
    virtual void LoadRefData();
    // Per commercial part model: the quantity to order (batches when batchQuantity is 2 or
    // more), the reference (text mode: its text B) and its text (string 32816 when empty).
    virtual void GetOrderLines(CDWordArray& quantities, CStringArray& references, CStringArray& texts, BOOL textMode) const;
    virtual void ReadRecord() {}
    virtual void WriteRecord() {}
    virtual void AddChoices(const CWordArray& ids, const CWordArray& flags) { (void)ids, (void)flags; }
    virtual void SetRecordQuantity(long n) { (void)n; }

    // ---- Plain accessors ----
    short GetKind() const { return m_kind; }
    short GetType() const { return m_kind; }
    void SetKind(short kind) { m_kind = kind; }
    const CString& GetModelCode() const { return m_modelCode; }
    void SetModelCode(LPCSTR code) { m_modelCode = code != nullptr ? code : ""; }
    short GetModelNumber() const { return m_modelNumber; }
    void SetModelNumber(short number) { m_modelNumber = number; }
    const CString& GetLabel() const { return m_label; }
    const CString& GetTitle() const { return m_title; }
    void SetTitle(LPCSTR title) { m_title = title != nullptr ? title : ""; }
    // Also the request's quantity (CRequete::SetQuantity).
    void SetQuantity(long n);
    // The result's own quantity, the request left as it is.
    void SetResultQuantity(long n) { m_quantity = LONG(n); }
    short GetGroup() const { return m_group; }
    void SetGroup(short group) { m_group = group; }
    LONG GetUpdateFlag() const { return m_update; }
    void SetUpdateFlag(LONG flag) { m_update = flag; }
    const CString& GetTemplate() const { return m_template; }
    void SetTemplate(LPCSTR text) { m_template = text != nullptr ? text : ""; }

    CRequete* GetRequest() const { return m_request; }
    CRequete* GetRequete() const { return m_request; }
    // Takes ownership of `request` and destroys the request held before.
    void SetRequest(CRequete* request);
    Requete* GetRecord() const { return m_record; }

    // Copied in (size 0: ignored); freed with the result; not stored.
    void SetAttachedData(const void* block, DWORD size);
    const BYTE* GetAttachedData(DWORD* size = nullptr) const;

    // Line i: its value and words; when i is not below the number of lines, the number of
    // lines is returned and nothing is written (0 otherwise).
    int GetRefData(int i, LONG& value, WORD& wordA, WORD& wordB) const;
    int GetRefValues(int i, LONG& value, WORD& wordA, WORD& wordB) const { return GetRefData(i, value, wordA, wordB); }
    CString GetRefTextA(int i) const { return m_refData.GetTextA(i); }
    CString GetRefInfo(int i) const { return GetRefTextA(i); }
    // Text A of line 0; FALSE when there is no line.
    BOOL GetFirstRefTextA(CString& text) const;
    BOOL GetFirstRefInfo(CString& text) const { return GetFirstRefTextA(text); }
    // Every text A, trailing blanks removed.
    void GetRefTextsA(CStringArray& texts) const;
    void GetReferences(CDWordArray& quantities, CStringArray& references, CStringArray& texts, BOOL textMode) const
    {
        GetOrderLines(quantities, references, texts, textMode);
    }
    RefDataLists& GetRefLists() { return m_refData; }

    void Serialize(CArchive& ar) override;

protected:
    // Makes the request record of kinds 3 and 4 (freed with the result).
    void createRecord();
    // The record takes the model identity and the request's catalogue structure.
    void putRequestIntoRecord();
    // Kinds 3 and 4 share these: the other's template and record (same kind only), the
    // record's catalogue structure into the request, the choices into the record.
    void copyRecordFrom(const CResult& other);
    void readRecordIntoRequest();
    void addChoicesToRecord(const CWordArray& ids, const CWordArray& flags);
    void invalidateDisplayLists() { m_displayValid = FALSE; }

    short m_kind = kindPlain;
    CString m_modelCode;
    short m_modelNumber = 0;
    LONG m_update = 0;
    CString m_label;
    CString m_title;
    LONG m_quantity = 0;
    short m_group = 0;
    CRequete* m_request = nullptr;
    CString m_template;
    Requete* m_record = nullptr;

private:
    BYTE* m_attached = nullptr;
    DWORD m_attachedSize = 0;
    RefDataLists m_refData;
    CStringArray m_linesA;
    CStringArray m_linesB;
    CWordArray m_lineKinds;
    BOOL m_displayValid = FALSE;
    DWORD m_displayModes[3] = {};
};

class CResultReference : public CResult {
    DECLARE_SERIAL(CResultReference)
public:
    CResultReference() { m_kind = kindReference; }
    // One part model per piece of the text cut at "+" (blanks removed), each of the quantity.
    CResultReference(long quantity, LPCSTR partNumbers, LPCSTR catCode);
};

class CResultCATX : public CResult {
    DECLARE_SERIAL(CResultCATX)
public:
    CResultCATX() { m_kind = kindCatalogue; }
    CResultCATX(LPCSTR modelCode, short modelNumber);
    void CopyFrom(const CResult& other) override;
    CResult* Clone() const override;
};

class CResultProd : public CResult {
    DECLARE_SERIAL(CResultProd)
public:
    CResultProd();
    CResultProd(LPCSTR modelCode, short modelNumber);
    void ClearChoices() override;
    void SetLabel(LPCSTR text) override;
    void CopyFrom(const CResult& other) override;
    CResult* Clone() const override;
    void ReadRecord() override;
    void WriteRecord() override;
    void AddChoices(const CWordArray& ids, const CWordArray& flags) override;
    void SetRecordQuantity(long n) override;
    void Serialize(CArchive& ar) override;
};

class CResultScript : public CResult {
    DECLARE_SERIAL(CResultScript)
public:
    CResultScript();
    void SetLabel(LPCSTR text) override { CResult::SetLabel(text); }
    void CopyFrom(const CResult& other) override;
    CResult* Clone() const override;
    void ReadRecord() override;
    void AddChoices(const CWordArray& ids, const CWordArray& flags) override;
    // The record's "TEMPLATE" property, empty when it has none.
    CString GetTemplateProperty() const;
    void Serialize(CArchive& ar) override;
};

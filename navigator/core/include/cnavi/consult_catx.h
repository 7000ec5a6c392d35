// Two stack objects over the catalogue access library: a task opened and closed around a
// piece of work, and one model consultation (load a model, refresh it, search a part
// number) into an embedded request that the caller then copies into a result. Every
// consultation that changes the library's module visibility puts it back before it returns.
//
// Catalogue answers: negative an error, 300 found, 304 nothing done (a failure for every
// load), any other value at or above 0 success.
#pragma once

#include <afx.h>

#include "cnavi/requete.h"

class CTaskCATX : public CObject {
public:
    // The database number every caller activates.
    static constexpr short kDatabase = 1000;

    CTaskCATX() = default;
    // Opens the task (name, at most 9 characters) and activates the database; sets the
    // quantity visibility and interface mode. The activation's answer, or the first
    // negative answer (no task left open then).
    short Open(LPCSTR taskName, short database, WORD quantityVisibility, WORD interfaceMode);
    // Deactivates and closes the task this object opened; after a failed Open (the process
    // may already run its own task, which stays) it does nothing. 0.
    short Close();
    BOOL IsOpen() const { return m_opened; }

private:
    char m_name[10] = {};
    short m_database = 0;
    BOOL m_opened = FALSE;
};

class CConsultCATX : public CObject {
public:
    // Module visibility while a consultation runs: 1271 when the caller's flag is set,
    // 1273 otherwise.
    static constexpr WORD kVisibilityShown = 1271;
    static constexpr WORD kVisibilityHidden = 1273;

    // With `noRefresh` set, RepeatModRes does nothing.
    explicit CConsultCATX(BOOL noRefresh = FALSE) : m_noRefresh(noRefresh ? 1 : 0) {}

    void CopyTo(CRequete& request) const { request.CopyFrom(m_request); }
    void CopyFrom(const CRequete& request) { m_request.CopyFrom(request); }
    CRequete& GetRequest() { return m_request; }

    // The library's current result into the request again, part texts resolved.
    short RepeatModRes();
    // Model `model` of catalogue `code`: the fill's answer after a successful first answer,
    // else the first answer.
    short GetModRes(HWND parent, LPCSTR code, WORD model, BOOL visible);
    // The standard variant: the first answer, 300 given as 0.
    short GetStdModRes(HWND parent, LPCSTR code, WORD model, CatxStdAttrEntry* attributes, short attributeCount,
                       BOOL visible, BOOL standard);
    // The held request updated by the model logic: the last answer.
    short UpdateModRes(HWND parent, BOOL visible);
    // The first connected catalogue (code of exactly 3 characters containing `filter`) that
    // knows the part number: 1 with `filter` set to its code and `model` to the model number;
    // 0 when none does or the part number is longer than 17 characters.
    int FindRefCatalogue(CString& filter, LPCSTR partNumber, WORD& model);
    // The model that yields the part number in the first such catalogue, with `quantity`:
    // 0 when found; the library's answer otherwise.
    short SearchRefRes(LPCSTR filter, LPCSTR partNumber, long quantity, BOOL visible, BOOL standard,
                       CatxStdAttrEntry* attributes, short attributeCount);

private:
    // The library's current result (maker or standard) into the request's lists as they are
    // allocated now; the counts the library gives replace the request's.
    short repeatInto(BOOL standardCall);

    CRequete m_request;
    LONG m_noRefresh = 0;
};

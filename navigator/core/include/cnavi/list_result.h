// The results a navigator session collected, with the motor-starter data of groups of
// results, and their two files:
//
// The navigator result file (SaveResFile, LoadResFile), through which the calling program
// takes the chosen products:
//   file header    CInterfaceEntete: version 1, entry count (results, and the entries of
//                  other labels that stood among them)
//   per result     CRequeteInfos (value 0; model text: the model block's functionalName;
//                  the result's title; spare text empty; label " CST.1", or " CST;STD.1" for
//                  a standard request; payload size), then the request's stored form
//   then           entries of other labels that followed the counted ones, as read
//   per motor-starter entry
//                  CRequeteInfos (model text and title of the last result entry; label
//                  "Depart Moteur.1"; payload 4 + 256 x n), the result index (16-bit), n
//                  (16-bit), n records of 256 bytes: first text in bytes 0-127, second text in
//                  bytes 128-255, each zero-terminated and zero-filled
// An entry of another label (the calling program's own, or a motor-starter entry of an
// earlier save) is kept as its header and payload bytes and written back in its place.
//
// The list file (Serialize), by the library-wide ListFileVersion:
//   0  16-bit count, then each request's payload in the plain layout
//   1  (reading only) 16-bit count, that many CResult object references, then the two
//      attached collections when the owner attached both
//   2  16-bit count, that many CResult object references
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <memory>
#include <vector>

#include "cnavi/result.h"
#include "cnavi/result_data.h"
#include "cnavi/result_file_records.h"

class CListResult : public CObject {
    DECLARE_SERIAL(CListResult)
public:
    static constexpr const char* kPlainLabel = " CST.1";
    static constexpr const char* kStandardLabel = " CST;STD.1";
    static constexpr const char* kMotorStarterLabel = "Depart Moteur.1";

    CListResult() = default;
    ~CListResult() override;
    CListResult(const CListResult&) = delete;
    CListResult& operator=(const CListResult&) = delete;

    int GetCount() const { return int(m_results.size()); }
    // The result at `index`, or null out of range.
    CResult* GetAt(int index) const;
    void Add(CResult* result);
    // Appends the other list's results without copying them (the other list lets them go).
    void AddAll(CListResult& other);
    void Append(CListResult& other) { AddAll(other); }
    void InsertAt(CResult* result, int index);
    // Deletes the result and removes it.
    void RemoveAt(int index);
    // Removes the result without deleting it: 1, or -1 when the index is out of range.
    int Extract(int index);
    // Deletes every result; empties the motor-starter entries (their data objects belong to
    // the settings' group map) and the entries of other labels kept from a result file.
    void RemoveAll();
    BOOL IsModified() const { return m_modified; }
    void SetModified(BOOL modified) { m_modified = modified ? TRUE : FALSE; }
    // The smallest group number from 1 up that no result carries.
    short GetFreeGroup() const;

    // A motor-starter entry: the data (not owned) of the group whose result stands at `resultIndex`.
    void AddResultData(CResultData* data, WORD resultIndex);
    int GetResultDataCount() const { return int(m_motorStarters.size()); }

    // 1, or -1 when the file cannot be created (an older file then stays whole).
    int SaveResFile(LPCSTR path) const;
    // 1; -1 the file does not open (list unchanged); -2 the header's version is not 1 or an
    // entry's counts or sizes do not hold (results read before it stay); -3 out of memory.
    int LoadResFile(LPCSTR path);

    // The optional collections of layout 1; nothing attaches them today.
    void AttachCollections(CObject* first, CObject* second)
    {
        m_attachedFirst = first;
        m_attachedSecond = second;
    }

    // The list file in the layout of ListFileVersion; a count that cannot be true in the
    // file raises CArchiveException badIndex, results read before it stay in the list.
    void Serialize(CArchive& ar) override;

private:
    struct MotorStarter {
        CResultData* data;
        WORD resultIndex;
    };
    // An entry of another label, kept from a result file: `position` is the number of
    // results before it; `counted` tells whether the file header counted it.
    struct KeptEntry {
        std::unique_ptr<CRequeteInfos> header;
        std::vector<BYTE> payload;
        int position;
        bool counted;
    };

    void storeResultEntry(CArchive& ar, CRequeteInfos& header, const CResult& result) const;
    static void storeKeptEntry(CArchive& ar, const KeptEntry& entry);
    void storeMotorStarter(CArchive& ar, CRequeteInfos& header, const MotorStarter& entry) const;
    int loadEntries(CArchive& ar, DWORD count, DWORD fileSize);
    void serializePlainLayout(CArchive& ar);
    void serializeObjects(CArchive& ar);
    void changed() { m_modified = TRUE; }

    std::vector<MotorStarter> m_motorStarters;
    BOOL m_modified = FALSE;
    std::vector<CResult*> m_results;
    std::vector<KeptEntry> m_kept;
    CObject* m_attachedFirst = nullptr;
    CObject* m_attachedSecond = nullptr;
};

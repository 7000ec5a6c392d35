// A plain ordered list of consultation requests (the settings' auxiliary result list), with
// its file and a tab-separated text import.
//
// Request list file: the number of requests (16-bit), then each request's stored form in
// the plain layout, without class tags.
// Text import: one request per line of five tab-separated fields: catalogue code,
// quantity, part number, designation, a 32-bit value (decimal).
#pragma once

#include <afx.h>

#include <vector>

#include "cnavi/requete.h"

class CRequestList : public CObject {
public:
    CRequestList() = default;
    ~CRequestList() override;
    CRequestList(const CRequestList&) = delete;
    CRequestList& operator=(const CRequestList&) = delete;

    int GetCount() const { return int(m_requests.size()); }
    // The request at `index`, or null out of range.
    CRequete* GetAt(int index) const;
    void Add(CRequete* request);
    // Removes the entry without deleting its request.
    void RemoveAt(int index);
    // Deletes every request.
    void RemoveAll();
    void SetModified(BOOL modified) { m_modified = modified ? TRUE : FALSE; }
    BOOL IsModified() const { return m_modified; }

    // 1; 0 when the file does not open, or when a count or size in it cannot be true (the
    // requests read before it stay).
    int Load(LPCSTR path);
    // Requests whose first part model carries the composed-entry designation (string 509)
    // are not saved; when none is left, the file is not touched. 1; 0 when the file cannot
    // be written (an older file then stays whole).
    int Save(LPCSTR path) const;
    // Replaces the list by one request per line of at least four tabs. 1; 0 when the file
    // does not open or is empty.
    int ImportText(LPCSTR path);

private:
    BOOL m_modified = FALSE;
    std::vector<CRequete*> m_requests;
};

namespace cnavi {

// Whether the request is a composed entry's part line: its first part model carries the
// designation of string 509. Such lines are never saved.
bool IsComposedEntry(const CRequete& request);

} // namespace cnavi

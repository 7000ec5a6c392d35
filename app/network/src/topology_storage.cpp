// The topology sheet in its file: the sheet document's data, then through an archive on the
// same open file the three placement texts and the cable colours (count, then each
// segment's UID and colour in the map's order).
#include "network/topology_document.h"

#include "topology_support.h"

#include <afx.h>

namespace {

constexpr UINT kBufferSize = 4096;
constexpr DWORD kOctetsParCouleur = 5;

} // namespace

BOOL CAsiDocFolio::SerializeFile(HFILE file, int mode, RECT* work) {
    if (!CDocFolio::SerializeFile(file, mode, work))
        return FALSE;
    if (mode == 0) {
        const BOOL read = ReadTail(file);
        SetDrawCallbacks(topology_support::kRoutageSegments);
        TaillesTextes();
        return read;
    }
    return WriteTail(file);
}

BOOL CAsiDocFolio::WriteTail(HFILE handle) {
    CFile file(handle);
    try {
        CArchive ar(&file, CArchive::store, kBufferSize);
        ar << s_strBibliotheque << s_strSymbole << s_strTypfam;
        ar.WriteCount(DWORD(m_mapCouleurSegments.GetCount()));
        POSITION pos = m_mapCouleurSegments.GetStartPosition();
        while (pos != nullptr) {
            DWORD uid = 0;
            BYTE colour = 0;
            m_mapCouleurSegments.GetNextAssoc(pos, uid, colour);
            ar << uid << colour;
        }
        ar.Close();
    } catch (CException* error) {
        error->Delete();
        return FALSE;
    }
    return TRUE;
}

// Everything is read before anything is kept: a damaged tail leaves the texts and colours
// as they were. The colour count is weighed against what the file still holds.
BOOL CAsiDocFolio::ReadTail(HFILE handle) {
    CFile file(handle);
    CString bibliotheque, symbole, typfam;
    CDWordArray uids;
    CByteArray colours;
    try {
        const DWORD start = file.GetPosition();
        const DWORD length = file.GetLength();
        const DWORD left = length > start ? length - start : 0;
        CArchive ar(&file, CArchive::load, kBufferSize);
        ar >> bibliotheque >> symbole >> typfam;
        const DWORD count = ar.ReadCount();
        if (count > left / kOctetsParCouleur)
            AfxThrowArchiveException(CArchiveException::endOfFile, nullptr);
        uids.SetSize(INT_PTR(count));
        colours.SetSize(INT_PTR(count));
        for (DWORD i = 0; i < count; ++i) {
            DWORD uid = 0;
            BYTE colour = 0;
            ar >> uid >> colour;
            uids[INT_PTR(i)] = uid;
            colours[INT_PTR(i)] = colour;
        }
        ar.Close();
    } catch (CException* error) {
        error->Delete();
        return FALSE;
    }
    s_strBibliotheque = bibliotheque;
    s_strSymbole = symbole;
    s_strTypfam = typfam;
    // The colours of the sheet read replace those of the sheet it replaced, in the file's order.
    m_mapCouleurSegments.RemoveAll();
    for (INT_PTR i = 0; i < uids.GetSize(); ++i)
        m_mapCouleurSegments.SetAtListed(uids[i], colours[i]);
    return TRUE;
}

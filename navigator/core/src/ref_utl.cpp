// The user reference table and its reader. The file is written by the user's own tools and
// never by us, so every line shape reads without harm: a line without a tab or with an
// empty user reference adds nothing.
#include "cnavi/ref_utl.h"

#include "cnavi/nav_utils.h"

namespace {

// A piece holds at most this many characters, its line feed included; a longer line goes
// on as the next piece, as the table's users have always had it.
constexpr UINT kRefPieceCharacters = 1022;

} // namespace

CRefUtl::~CRefUtl()
{
    m_map.RemoveAll();
}

int CRefUtl::Load(LPCSTR path)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeText)) return 0;
    char piece[kRefPieceCharacters + 1];
    try {
        while (file.ReadString(piece, kRefPieceCharacters + 1)) {
            CString rest = piece, catalogueReference, userReference;
            // The key's own answer does not matter: a line that starts with a tab files
            // its user reference under the empty key.
            cnavi::ExtractToken(rest, catalogueReference, '\t');
            if (cnavi::ExtractToken(rest, userReference, '\t')) m_map.SetAt(catalogueReference, userReference);
        }
    } catch (CFileException* e) {  // a folder, or a device that refuses to be read
        e->Delete();
    }
    file.Close();
    return 1;
}

int CRefUtl::Lookup(LPCSTR catalogueReference, CString& userReference) const
{
    CString found;
    if (!m_map.Lookup(catalogueReference, found)) return 0;
    userReference = found;
    return 1;
}

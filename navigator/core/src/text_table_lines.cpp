// Pieces of hand-written tables cut into fields.
#include "text_table_lines.h"

#include "cnavi/nav_utils.h"

namespace cnavi {

namespace {

// A piece holds at most this many characters, its line feed included.
constexpr UINT kPieceCharacters = 1023;

// The piece's fields, trimmed; false when none holds anything.
bool cutFields(const char* piece, CStringArray& fields)
{
    SplitFields(CString(piece), fields, '\t');
    bool anything = false;
    for (int i = 0; i < fields.GetSize(); ++i) {
        TrimBlanks(fields[i]);
        anything = anything || !fields[i].IsEmpty();
    }
    return anything;
}

} // namespace

TextTableRead ReadTextTableLines(LPCSTR path, const std::function<void()>& onReadable,
                                 const std::function<void(const CStringArray& fields)>& onLine)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeText)) return TextTableRead::cannotOpen;
    // A folder opens but cannot be measured or read: it counts as a file that does not open.
    TextTableRead result = TextTableRead::cannotOpen;
    try {
        if (file.GetLength() == 0) {
            result = TextTableRead::empty;
        } else {
            result = TextTableRead::read;
            onReadable();
            char piece[kPieceCharacters + 1];
            CStringArray fields;
            while (file.ReadString(piece, kPieceCharacters + 1)) {
                if (cutFields(piece, fields)) onLine(fields);
            }
        }
    } catch (CFileException* e) {  // a device that refuses to be read ends the reading
        e->Delete();
    }
    file.Close();
    return result;
}

} // namespace cnavi

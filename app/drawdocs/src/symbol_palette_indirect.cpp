// Indirect palettes: a chosen set of symbols listed in an indirection file, from one or
// several libraries. The file is read whole line by whole line; each line keeps at most
// 255 characters.
#include "drawdocs/symbol_palette.h"

#include "gdi_tools.h"
#include "symbol_pictures.h"

#include <symlib/symlib.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr size_t kLineLimit = 255;

// The next whole line of the file, its end of line removed and cut to 255 characters.
bool NextLine(std::istream& in, std::string* line) {
    if (!std::getline(in, *line))
        return false;
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    if (line->size() > kLineLimit)
        line->resize(kLineLimit);
    return true;
}

CString Folder(const char* path) {
    char drive[_MAX_DRIVE] = {};
    char dir[_MAX_DIR] = {};
    _splitpath(path, drive, dir, nullptr, nullptr);
    return CString(drive) + dir;
}

CString InFolder(const CString& folder, const CString& name) {
    CString whole = folder + name;
    whole.MakeUpper();
    return whole;
}

} // namespace

BOOL ParseIndirectLine(const char* text, IndirectLine* out) {
    if (text == nullptr || out == nullptr || *text == '\0')
        return FALSE;
    const std::string line(text);
    const size_t blank = line.find(' ');
    out->symbol = line.substr(0, blank).c_str();
    out->library.Empty();
    out->toolTip.Empty();
    if (blank == std::string::npos)
        return TRUE;
    const size_t quote = line.find('"', blank + 1);
    std::string library = line.substr(blank + 1, quote == std::string::npos ? std::string::npos : quote - blank - 1);
    // Blanks before the quote belong to no file name.
    while (!library.empty() && library.back() == ' ')
        library.pop_back();
    out->library = library.c_str();
    // The tip runs to the closing quote, the line's last character; without it, none.
    if (quote != std::string::npos && line.size() >= quote + 2 && line.back() == '"')
        out->toolTip = line.substr(quote + 1, line.size() - quote - 2).c_str();
    return TRUE;
}

BEGIN_MESSAGE_MAP(CIndirectSymbolPalette, CSymbolPalette)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

// A click picks nothing; the pressed button is let go.
void CIndirectSymbolPalette::OnLButtonUp(UINT, CPoint) {
    if (m_iButtonCapture >= 0 && m_iButtonCapture < GetButtonCount()) {
        _GetButtonPtr(m_iButtonCapture)->nStyle &= ~UINT(TBBS_PRESSED);
        UpdateButton(m_iButtonCapture);
    }
    m_iButtonCapture = -1;
    if (GetCapture() == this)
        ReleaseCapture();
}

BOOL CIndirectSymbolPalette::FillFromLibrary(const char* indirectionFile) {
    WaitCursor wait;
    m_strLibrary = indirectionFile != nullptr ? indirectionFile : "";
    m_strLibrary.MakeUpper();
    if (indirectionFile == nullptr)
        return TRUE;
    std::ifstream in(indirectionFile, std::ios::binary);
    std::string line;
    if (!in || !NextLine(in, &line))
        return TRUE;
    const CString folder = Folder(indirectionFile);
    const CString defaultLibrary = InFolder(folder, line.c_str());
    // The symbol lines per library, libraries in the order they first appear.
    std::vector<std::pair<CString, std::vector<IndirectLine>>> libraries;
    size_t count = 0;
    while (NextLine(in, &line)) {
        IndirectLine entry;
        if (!ParseIndirectLine(line.c_str(), &entry))
            continue;
        const CString library = entry.library.IsEmpty() ? defaultLibrary : InFolder(folder, entry.library);
        auto found = libraries.begin();
        while (found != libraries.end() && found->first != library)
            ++found;
        if (found == libraries.end())
            found = libraries.insert(libraries.end(), {library, {}});
        found->second.push_back(entry);
        ++count;
    }
    if (count == 0)
        return TRUE;
    PictureStrip strip(*this, int(count));
    for (const auto& [path, lines] : libraries) {
        WORD library = BG_BibFicRst(path, 0, nullptr);
        if (library == 0)
            continue;
        for (const IndirectLine& entry : lines) {
            WORD graphic = 0;
            const DWORD symbol = BG_SymLocate(library, entry.symbol, &graphic, nullptr, nullptr);
            if (symbol == 0 || symbol == DWORD(-1) || graphic == 0)
                continue;
            CString tip = entry.toolTip;
            if (tip.IsEmpty()) {
                char label[96] = {};
                BG_SymGetDef(library, symbol, nullptr, label, nullptr, nullptr, nullptr, nullptr);
                tip = label;
            }
            if (strip.Add(graphic)) {
                m_astrToolTips.Add(tip);
                m_adwSymbols.Add(symbol);
                m_astrLibraries.Add(path);
            }
        }
        BG_BibDelete(&library);
    }
    strip.Finish();
    return TRUE;
}

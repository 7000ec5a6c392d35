// The background plans (see background_plans.h): an A3 and an A4 landscape sheet, in
// hundredths of a millimetre, origin at the lower left corner.
#include "background_plans.h"

#include <windows.h>

#include <iterator>

#include "sketch/sketch.h"
#include "symlib/symlib.h"

namespace install {
namespace {

// Attribute types: texts of the title block, numbers of the usable zone.
constexpr BYTE kText = 1, kNumber = 2;
// Placed in the title block: mandatory, shown and filled by the document (the drawing
// documents take the positions that carry the three).
constexpr BYTE kTitleBlockBits = 2 | 4 | 8;

struct Sheet {
    const char* name;
    const char* label;
    LONG width, height;
};

const Sheet kSheets[] = {{"A3", "Format A3 paysage", 42000, 29700}, {"A4", "Format A4 paysage", 29700, 21000}};

// The title block: 18 cm wide, 5.6 cm high in the lower right corner inside the frame;
// each caption's text sits in one of its rows.
constexpr LONG kMargin = 1000, kBlockWidth = 18000, kRowHeight = 800;
const char* const kCaptions[] = {"_NUM", "_NOM", "_CHAN", "_CLI", "_SCHEM", "_LIB", "_FOL"};

bool defineTypes(WORD library)
{
    bool defined = true;
    for (const char* caption : kCaptions) {
        BYTE bits = kTitleBlockBits, parent = 1;
        defined = defined && BG_AttTypCreate(library, caption, caption + 1, &bits, kText, &parent) == 0 &&
                  BG_AttTypSetStr(library, caption, 40) == 0;
    }
    for (const char* zone : {"UTOP", "UBOTTOM", "ULEFT", "URIGHT"}) {
        BYTE bits = 0, parent = 1;
        defined = defined && BG_AttTypCreate(library, zone, zone, &bits, kNumber, &parent) == 0 &&
                  BG_AttTypSetLng(library, zone, 0, 100000) == 0;
    }
    return defined;
}

DWORD drawSheet(const Sheet& sheet)
{
    WORD drawing = EG_InitSketch();
    if (!drawing) return 0;
    const LONG right = sheet.width - kMargin, top = sheet.height - kMargin, blockLeft = right - kBlockWidth;
    const RECT frame{kMargin, top, right, kMargin};
    const RECT block{blockLeft, kMargin + LONG(std::size(kCaptions)) * kRowHeight, right, kMargin};
    EG_CreateRectangle(drawing, nullptr, &frame, FALSE);
    EG_CreateRectangle(drawing, nullptr, &block, FALSE);
    for (LONG row = 1; row < LONG(std::size(kCaptions)); ++row) {
        POINT line[2] = {{blockLeft, kMargin + row * kRowHeight}, {right, kMargin + row * kRowHeight}};
        EG_CreateSegment(drawing, nullptr, line, FALSE);
    }
    const DWORD graphic = EG_VCompactCreate(drawing, nullptr, 0);
    EG_FreeSketch(drawing);
    return graphic;
}

bool addSheet(WORD library, const Sheet& sheet)
{
    DWORD graphic = drawSheet(sheet);
    const DWORD symbol = graphic ? BG_SymCreate(library, sheet.name, WORD(graphic), sheet.label, 0, 0) : 0;
    if (!symbol) {
        if (graphic) EG_VCompactFree(&graphic);
        return false;
    }
    bool added = true;
    const LONG blockLeft = sheet.width - kMargin - kBlockWidth;
    for (size_t row = 0; row < std::size(kCaptions); ++row) {
        POINT at{blockLeft + 200, kMargin + LONG(row) * kRowHeight + 200};
        const DWORD attribute = BG_AttCreate(library, symbol, kCaptions[row], nullptr, 0, 0, &at);
        added = added && attribute && BG_AttSetStrDef(library, 0, nullptr, attribute, "") == 0;
    }
    const std::pair<const char*, LONG> zone[] = {
        {"UTOP", sheet.height - kMargin}, {"UBOTTOM", kMargin + LONG(std::size(kCaptions)) * kRowHeight},
        {"ULEFT", kMargin}, {"URIGHT", sheet.width - kMargin}};
    for (const auto& [name, value] : zone) {
        POINT at{0, 0};
        const DWORD attribute = BG_AttCreate(library, symbol, name, nullptr, 0, 0, &at);
        added = added && attribute && BG_AttSetLngDef(library, 0, nullptr, attribute, value) == 0;
    }
    return added;
}

} // namespace

bool WriteBackgroundPlans(const std::string& path)
{
    WORD library = BG_BibCreate();
    if (!library) return false;
    bool built = defineTypes(library);
    for (const Sheet& sheet : kSheets) built = built && addSheet(library, sheet);
    const bool saved = built && BG_BibFicSav(library, path.c_str(), 0) == 0;
    BG_BibDelete(&library);
    return saved;
}

} // namespace install

// Toolbar layouts: four WORDs of header and a WORD per button, separators as command 0.
#include "toolbar_template.h"

#include "resource_bytes.h"

namespace rc {

std::vector<uint8_t> parseToolbar(TokenStream& in) {
    while (in.skipResourceOption()) {
    }
    // The bar's loader refuses an image of no width or height, so the script is refused first.
    uint16_t width = uint16_t(in.expressionIn(1, 0xFFFF, "toolbar image width"));
    in.takePunctuation(',');
    uint16_t height = uint16_t(in.expressionIn(1, 0xFFFF, "toolbar image height"));
    SourceLocation opened = in.here();
    in.open("TOOLBAR");
    std::vector<uint16_t> items;
    for (;;) {
        if (in.atEnd()) throw ScriptError(opened, "TOOLBAR is not closed by END or '}'");
        if (in.close()) break;
        if (items.size() == 0xFFFF) throw ScriptError(in.here(), "a toolbar holds at most 65535 items");
        if (in.takeWord("SEPARATOR")) {
            items.push_back(0);
        } else if (in.takeWord("BUTTON")) {
            items.push_back(uint16_t(in.expressionIn(-0x8000, 0xFFFF, "toolbar button id")));
        } else {
            const Token& word = in.take("BUTTON, SEPARATOR or END");
            throw ScriptError(word.where, "unexpected " + in.describe(word) + ": BUTTON, SEPARATOR or END was expected");
        }
    }
    ByteWriter out;
    out.u16(1);
    out.u16(width);
    out.u16(height);
    out.u16(uint16_t(items.size()));
    for (uint16_t item : items) out.u16(item);
    return out.take();
}

} // namespace rc

// UTF-16 texts and string-or-ordinal fields of the binary resource layouts.
#include "resource_bytes.h"

#include "codepage/windows1252.h"

#include <cctype>

namespace rc {

void appendUtf16(ByteWriter& out, const std::string& ansi) {
    for (char c : ansi) out.u16(uint16_t(codepage::unicodeOf(static_cast<unsigned char>(c))));
    out.u16(0);
}

void appendTextOrOrdinal(ByteWriter& out, const TextOrOrdinal& field) {
    if (field.isOrdinal) {
        out.u16(0xFFFF);
        out.u16(field.ordinal);
    } else {
        appendUtf16(out, field.text);
    }
}

TextOrOrdinal takeTextOrOrdinal(TokenStream& in, const char* what) {
    if (in.nextIsString()) return {false, 0, in.text(what)};
    if (!in.atEnd() && in.peek().kind == TokenKind::Name) {
        TextOrOrdinal field{false, 0, in.peek().text};
        in.advance();
        return field;
    }
    return {true, uint16_t(in.expressionIn(-0x8000, 0xFFFF, what)), {}};
}

ResourceKey takeResourceKey(TokenStream& in, const char* what) {
    if (in.atEnd()) throw ScriptError(in.here(), std::string("script ends where ") + what + " was expected");
    const Token& token = in.peek();
    if (token.kind == TokenKind::Name || token.kind == TokenKind::String) {
        if (token.text.empty()) throw ScriptError(token.where, std::string(what) + " is empty");
        ResourceKey key;
        for (char c : token.text) key.name += char(std::toupper(static_cast<unsigned char>(c)));
        in.advance();
        return key;
    }
    return {uint16_t(in.expressionIn(0, 0xFFFF, what)), {}};
}

} // namespace rc

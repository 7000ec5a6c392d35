// The version-information tree: every node is wLength, wValueLength, wType, its UTF-16 key,
// padding to a DWORD, its value, then its children, each on a DWORD boundary. A node's
// length runs to the end of its last child, without the padding after it.
#include "version_info.h"

#include "resource_bytes.h"

namespace rc {
namespace {

constexpr uint32_t fixedInfoSignature = 0xFEEF04BD, fixedInfoVersion = 0x00010000;
constexpr int maxBlockDepth = 16;

struct Node {
    std::string key;
    uint16_t type = 1;           // 1 text, 0 binary
    uint16_t valueLength = 0;    // characters of a text (with its NUL), bytes of binary
    std::vector<uint8_t> value;
    std::vector<Node> children;
};

struct FixedInfo {
    uint32_t fileMS = 0, fileLS = 0, productMS = 0, productLS = 0, flagsMask = 0, flags = 0, os = 0, type = 0,
             subtype = 0;
};

// False when a node outgrows the 16-bit length.
bool writeNode(ByteWriter& out, const Node& node) {
    out.pad(4);
    size_t start = out.size();
    out.u16(0);
    out.u16(node.valueLength);
    out.u16(node.type);
    appendUtf16(out, node.key);
    out.pad(4);
    out.bytes(node.value.data(), node.value.size());
    for (const Node& child : node.children)
        if (!writeNode(out, child)) return false;
    size_t length = out.size() - start;
    if (length > 0xFFFF) return false;
    out.putU16(start, uint16_t(length));
    return true;
}

void versionPair(TokenStream& in, uint32_t& ms, uint32_t& ls) {
    uint16_t parts[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (i > 0 && !in.takePunctuation(',')) break;
        parts[i] = uint16_t(in.expressionIn(0, 0xFFFF, "version number"));
    }
    ms = uint32_t(parts[0]) << 16 | parts[1];
    ls = uint32_t(parts[2]) << 16 | parts[3];
}

bool numberHasLongSuffix(const TokenStream& in) {
    return !in.atEnd() && in.peek().kind == TokenKind::Number && (in.peek().text.back() == 'L' || in.peek().text.back() == 'l');
}

// A number: a WORD, or a DWORD when written with an L suffix.
void appendNumber(TokenStream& in, ByteWriter& out) {
    bool isLong = numberHasLongSuffix(in);
    int64_t number = in.expression();
    if (isLong) out.u32(uint32_t(number));
    else out.u16(uint16_t(number));
}

// VALUE "key", "text" ... (a text, its pieces joined) or VALUE "key", number, ... (binary).
Node value(TokenStream& in) {
    Node node;
    SourceLocation where = in.here();
    node.key = in.text("VALUE");
    std::string text;
    ByteWriter numbers;
    bool isText = false;
    while (in.takePunctuation(',') || in.nextIsString()) {
        if (in.nextIsString()) {
            text += in.text("VALUE");
            isText = true;
        } else {
            appendNumber(in, numbers);
        }
        if (isText && numbers.size()) throw ScriptError(where, "VALUE \"" + node.key + "\" mixes texts and numbers");
    }
    if (isText) {
        ByteWriter wide;
        appendUtf16(wide, text);
        node.value = wide.take();
        node.valueLength = uint16_t(node.value.size() / 2);
    } else {
        node.type = 0;
        node.value = numbers.take();
        node.valueLength = uint16_t(node.value.size());
    }
    return node;
}

std::vector<Node> children(TokenStream& in, int depth) {
    SourceLocation opened = in.here();
    in.open("a version block");
    std::vector<Node> list;
    for (;;) {
        if (in.atEnd()) throw ScriptError(opened, "version block is not closed by END or '}'");
        if (in.close()) return list;
        if (in.takeWord("BLOCK")) {
            Node block;
            block.key = in.text("BLOCK");
            if (depth >= maxBlockDepth) throw ScriptError(in.here(), "version blocks nested too deep");
            block.children = children(in, depth + 1);
            list.push_back(std::move(block));
        } else if (in.takeWord("VALUE")) {
            list.push_back(value(in));
        } else {
            const Token& word = in.take("BLOCK, VALUE or END");
            throw ScriptError(word.where, "unexpected " + in.describe(word) + ": BLOCK, VALUE or END was expected");
        }
    }
}

} // namespace

std::vector<uint8_t> parseVersionInfo(TokenStream& in) {
    FixedInfo fixed;
    for (;;) {
        if (in.takeWord("FILEVERSION")) versionPair(in, fixed.fileMS, fixed.fileLS);
        else if (in.takeWord("PRODUCTVERSION")) versionPair(in, fixed.productMS, fixed.productLS);
        else if (in.takeWord("FILEFLAGSMASK")) fixed.flagsMask = uint32_t(in.expression());
        else if (in.takeWord("FILEFLAGS")) fixed.flags = uint32_t(in.expression());
        else if (in.takeWord("FILEOS")) fixed.os = uint32_t(in.expression());
        else if (in.takeWord("FILETYPE")) fixed.type = uint32_t(in.expression());
        else if (in.takeWord("FILESUBTYPE")) fixed.subtype = uint32_t(in.expression());
        else if (!in.skipResourceOption()) break;
    }
    Node root;
    root.key = "VS_VERSION_INFO";
    root.type = 0;
    ByteWriter value;
    for (uint32_t v : {fixedInfoSignature, fixedInfoVersion, fixed.fileMS, fixed.fileLS, fixed.productMS,
                       fixed.productLS, fixed.flagsMask, fixed.flags, fixed.os, fixed.type, fixed.subtype, 0u, 0u})
        value.u32(v);
    root.value = value.take();
    root.valueLength = uint16_t(root.value.size());
    SourceLocation where = in.here();
    root.children = children(in, 0);
    ByteWriter out;
    if (!writeNode(out, root)) throw ScriptError(where, "version information larger than 65535 bytes");
    return out.take();
}

std::vector<uint8_t> parseRawData(TokenStream& in) {
    SourceLocation opened = in.here();
    in.open("a data resource");
    ByteWriter out;
    for (;;) {
        if (in.atEnd()) throw ScriptError(opened, "data is not closed by END or '}'");
        if (in.close()) return out.take();
        if (in.takePunctuation(',')) continue;
        if (in.nextIsString()) {
            const Token& token = in.take("data");
            if (token.wide) {
                ByteWriter wide;
                appendUtf16(wide, token.text);
                out.bytes(wide.data().data(), wide.size() - 2);  // without the NUL
            } else {
                out.bytes(token.text.data(), token.text.size());
            }
        } else {
            appendNumber(in, out);
        }
    }
}

} // namespace rc

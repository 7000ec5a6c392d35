// Menu templates: MENUITEMTEMPLATE items (a WORD of flags, the id of a command item, the
// text) after a four-byte header, or MENUEX items on DWORD boundaries after the eight-byte
// extended header. The last item of each level carries the end flag.
#include "menu_template.h"

#include "resource_bytes.h"

#include <cctype>

namespace rc {
namespace {

constexpr uint16_t mfGrayed = 0x1, mfDisabled = 0x2, mfChecked = 0x8, mfPopup = 0x10, mfMenuBarBreak = 0x20,
                   mfMenuBreak = 0x40, mfEnd = 0x80, mfHelp = 0x4000;
constexpr uint32_t mftSeparator = 0x800;
constexpr uint16_t exPopup = 0x01, exEnd = 0x80;
constexpr int maxMenuDepth = 32;

struct Option {
    const char* word;
    uint16_t flag;
};
constexpr Option itemOptions[] = {
    {"CHECKED", mfChecked}, {"GRAYED", mfGrayed}, {"INACTIVE", mfDisabled}, {"HELP", mfHelp},
    {"MENUBARBREAK", mfMenuBarBreak}, {"MENUBREAK", mfMenuBreak},
};

struct Item {
    bool popup = false;
    std::string text;
    uint16_t flags = 0;                          // MENU
    uint32_t type = 0, state = 0, id = 0, helpId = 0;  // MENUEX
    std::vector<Item> children;
};

// The option words that follow an item, separated by commas or not, as flags.
template <size_t N>
uint16_t options(TokenStream& in, const Option (&known)[N]) {
    uint16_t flags = 0;
    for (;;) {
        in.takePunctuation(',');
        bool found = false;
        for (const Option& option : known)
            if (in.takeWord(option.word)) {
                flags |= option.flag;
                found = true;
            }
        if (!found) return flags;
    }
}

std::vector<Item> items(TokenStream& in, bool extended, int depth);

Item item(TokenStream& in, bool extended, int depth) {
    Item item;
    if (in.takeWord("POPUP")) {
        item.popup = true;
        item.text = in.text("POPUP");
        if (extended) {
            // POPUP "text" [, id [, type [, state [, help id]]]]
            if (in.takePunctuation(',')) item.id = uint32_t(in.expression());
            if (in.takePunctuation(',')) item.type = uint32_t(in.expression());
            if (in.takePunctuation(',')) item.state = uint32_t(in.expression());
            if (in.takePunctuation(',')) item.helpId = uint32_t(in.expression());
        } else {
            item.flags = mfPopup | options(in, itemOptions);
        }
        if (depth >= maxMenuDepth) throw ScriptError(in.here(), "menus nested too deep");
        item.children = items(in, extended, depth + 1);
        return item;
    }
    if (!in.takeWord("MENUITEM")) {
        const Token& word = in.take("MENUITEM, POPUP or END");
        throw ScriptError(word.where, "unexpected " + in.describe(word) + ": MENUITEM, POPUP or END was expected");
    }
    if (in.takeWord("SEPARATOR")) {
        if (extended) item.type = mftSeparator;
        return item;
    }
    item.text = in.text("MENUITEM");
    in.takePunctuation(',');
    if (extended) {
        // MENUITEM "text" [, id [, type [, state]]]
        if (!in.nextIsWord("MENUITEM") && !in.nextIsWord("POPUP") && !in.nextIsWord("END") && !in.atEnd() &&
            !(in.peek().kind == TokenKind::Punctuation && in.peek().text == "}"))
            item.id = uint32_t(in.expression());
        if (in.takePunctuation(',')) item.type = uint32_t(in.expression());
        if (in.takePunctuation(',')) item.state = uint32_t(in.expression());
    } else {
        item.id = uint32_t(uint16_t(in.expressionIn(-0x8000, 0xFFFF, "menu item id")));
        item.flags = options(in, itemOptions);
    }
    return item;
}

std::vector<Item> items(TokenStream& in, bool extended, int depth) {
    SourceLocation opened = in.here();
    in.open("a menu");
    std::vector<Item> list;
    for (;;) {
        if (in.atEnd()) throw ScriptError(opened, "menu is not closed by END or '}'");
        if (in.close()) return list;
        list.push_back(item(in, extended, depth));
    }
}

void writeItems(ByteWriter& out, const std::vector<Item>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        const Item& item = list[i];
        uint16_t flags = item.flags | (i + 1 == list.size() ? mfEnd : 0);
        out.u16(flags);
        if (!item.popup) out.u16(uint16_t(item.id));
        appendUtf16(out, item.text);
        if (item.popup) writeItems(out, item.children);
    }
}

void writeExtendedItems(ByteWriter& out, const std::vector<Item>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        const Item& item = list[i];
        out.pad(4);
        out.u32(item.type);
        out.u32(item.state);
        out.u32(item.id);
        out.u16(uint16_t((item.popup ? exPopup : 0) | (i + 1 == list.size() ? exEnd : 0)));
        appendUtf16(out, item.text);
        if (item.popup) {
            out.pad(4);
            out.u32(item.helpId);
            writeExtendedItems(out, item.children);
        }
    }
}

constexpr uint16_t fVirtKey = 0x01;
constexpr Option acceleratorOptions[] = {
    {"VIRTKEY", fVirtKey}, {"ASCII", 0}, {"NOINVERT", 0x02}, {"SHIFT", 0x04}, {"CONTROL", 0x08}, {"ALT", 0x10},
};

} // namespace

std::vector<uint8_t> parseMenu(TokenStream& in, bool extended) {
    while (in.skipResourceOption()) {
    }
    std::vector<Item> list = items(in, extended, 0);
    ByteWriter out;
    if (extended) {
        out.u16(1);  // version
        out.u16(4);  // offset of the items from the end of this field
        out.u32(0);  // help id
        writeExtendedItems(out, list);
    } else {
        out.u16(0);
        out.u16(0);
        writeItems(out, list);
    }
    return out.take();
}

std::vector<uint8_t> parseAccelerators(TokenStream& in) {
    while (in.skipResourceOption()) {
    }
    SourceLocation opened = in.here();
    in.open("ACCELERATORS");
    struct Entry {
        uint16_t flags, key, id;
    };
    std::vector<Entry> entries;
    for (;;) {
        if (in.atEnd()) throw ScriptError(opened, "ACCELERATORS is not closed by END or '}'");
        if (in.close()) break;
        SourceLocation where = in.here();
        std::string character;
        uint16_t key = 0;
        if (in.nextIsString()) {
            character = in.text("an accelerator");
            bool control = character.size() == 2 && character[0] == '^';
            if (character.size() != 1 && !control)
                throw ScriptError(where, "an accelerator's key is one character, or ^ and a letter");
            if (control) {
                char letter = char(std::toupper(static_cast<unsigned char>(character[1])));
                if (letter < '@' || letter > '_') throw ScriptError(where, "^" + character.substr(1) + " is no control character");
                key = uint16_t(letter - '@');
            } else {
                key = static_cast<unsigned char>(character[0]);
            }
        } else {
            key = uint16_t(in.expressionIn(0, 0xFFFF, "accelerator key"));
        }
        in.takePunctuation(',');
        uint16_t id = uint16_t(in.expressionIn(-0x8000, 0xFFFF, "accelerator id"));
        uint16_t flags = options(in, acceleratorOptions);
        if (flags & fVirtKey) {
            if (character.size() == 2) throw ScriptError(where, "a VIRTKEY accelerator cannot be a ^ control character");
            // A virtual key of a letter is the capital letter's code.
            if (key >= 'a' && key <= 'z' && character.size() == 1) key = uint16_t(key - 'a' + 'A');
        }
        entries.push_back({flags, key, id});
    }
    ByteWriter out;
    for (size_t i = 0; i < entries.size(); ++i) {
        out.u16(uint16_t(entries[i].flags | (i + 1 == entries.size() ? 0x80 : 0)));
        out.u16(entries[i].key);
        out.u16(entries[i].id);
        out.u16(0);
    }
    return out.take();
}

} // namespace rc

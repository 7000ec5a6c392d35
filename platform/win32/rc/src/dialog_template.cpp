// Dialog templates in the layout Windows loads them from: the header, its menu, class,
// caption and font, then each control on a DWORD boundary with its class (an atom for
// the predefined ones), its text and an empty creation-data count.
#include "dialog_template.h"

#include "resource_bytes.h"

#include <cctype>

namespace rc {
namespace {

constexpr uint32_t wsChild = 0x40000000, wsVisible = 0x10000000, wsTabStop = 0x00010000, wsGroup = 0x00020000,
                   wsBorder = 0x00800000, wsCaption = 0x00C00000;
constexpr uint32_t defaultDialogStyle = 0x80880000;  // WS_POPUP | WS_BORDER | WS_SYSMENU
constexpr uint32_t dsSetFont = 0x40, dsShellFont = 0x48;
constexpr uint16_t classButton = 0x80, classEdit = 0x81, classStatic = 0x82, classListBox = 0x83,
                   classScrollBar = 0x84, classComboBox = 0x85;

enum class Shape { TextControl, NoText, Icon };

struct ControlKind {
    const char* word;
    uint16_t atom;
    uint32_t style;  // besides WS_CHILD | WS_VISIBLE
    Shape shape;
};

constexpr ControlKind controlKinds[] = {
    {"LTEXT", classStatic, wsGroup | 0x0, Shape::TextControl},
    {"CTEXT", classStatic, wsGroup | 0x1, Shape::TextControl},
    {"RTEXT", classStatic, wsGroup | 0x2, Shape::TextControl},
    {"PUSHBUTTON", classButton, wsTabStop | 0x0, Shape::TextControl},
    {"DEFPUSHBUTTON", classButton, wsTabStop | 0x1, Shape::TextControl},
    {"CHECKBOX", classButton, wsTabStop | 0x2, Shape::TextControl},
    {"AUTOCHECKBOX", classButton, wsTabStop | 0x3, Shape::TextControl},
    {"RADIOBUTTON", classButton, wsTabStop | 0x4, Shape::TextControl},
    {"STATE3", classButton, wsTabStop | 0x5, Shape::TextControl},
    {"AUTO3STATE", classButton, wsTabStop | 0x6, Shape::TextControl},
    {"GROUPBOX", classButton, 0x7, Shape::TextControl},
    {"AUTORADIOBUTTON", classButton, wsTabStop | 0x9, Shape::TextControl},
    {"PUSHBOX", classButton, wsTabStop | 0xA, Shape::TextControl},
    {"EDITTEXT", classEdit, wsBorder | wsTabStop, Shape::NoText},
    {"LISTBOX", classListBox, wsBorder | 0x1, Shape::NoText},
    {"COMBOBOX", classComboBox, wsTabStop | 0x1, Shape::NoText},
    {"SCROLLBAR", classScrollBar, 0x0, Shape::NoText},
    {"ICON", classStatic, 0x3, Shape::Icon},
};

struct PredefinedClass {
    const char* name;
    uint16_t atom;
};
constexpr PredefinedClass predefinedClasses[] = {
    {"BUTTON", classButton}, {"EDIT", classEdit}, {"STATIC", classStatic},
    {"LISTBOX", classListBox}, {"SCROLLBAR", classScrollBar}, {"COMBOBOX", classComboBox},
};

struct Control {
    uint32_t style = 0, exStyle = 0, helpId = 0, id = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    TextOrOrdinal windowClass, text;
};

struct Dialog {
    uint32_t style = defaultDialogStyle, exStyle = 0, helpId = 0;
    bool hasCaption = false, hasFont = false;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    TextOrOrdinal menu, windowClass;
    std::string caption;
    uint16_t pointSize = 0, weight = 0;
    uint8_t italic = 0, charset = 1;  // DEFAULT_CHARSET
    std::string face;
    std::vector<Control> controls;
};

int16_t coordinate(TokenStream& in, const char* what) {
    in.takePunctuation(',');
    return int16_t(in.expressionIn(-0x8000, 0x7FFF, what));
}

// Known class names become their atoms, as Windows' own templates carry them.
TextOrOrdinal controlClass(TokenStream& in) {
    TextOrOrdinal given = takeTextOrOrdinal(in, "a control's class");
    if (given.isOrdinal) return given;
    std::string upper;
    for (char c : given.text) upper += char(std::toupper(static_cast<unsigned char>(c)));
    for (const PredefinedClass& known : predefinedClasses)
        if (upper == known.name) return {true, known.atom, {}};
    return given;
}

void controlTail(TokenStream& in, Control& control, bool extended) {
    if (in.takePunctuation(',')) control.exStyle = in.styleExpression(0);
    if (extended && in.takePunctuation(',')) control.helpId = uint32_t(in.expression());
}

uint32_t controlId(TokenStream& in, bool extended) {
    in.takePunctuation(',');
    int64_t id = extended ? in.expression() : in.expressionIn(-0x8000, 0xFFFF, "control id");
    return extended ? uint32_t(id) : uint32_t(uint16_t(id));
}

void placement(TokenStream& in, Control& control) {
    control.x = coordinate(in, "x");
    control.y = coordinate(in, "y");
    control.cx = coordinate(in, "width");
    control.cy = coordinate(in, "height");
}

Control genericControl(TokenStream& in, bool extended) {
    Control control;
    control.text = takeTextOrOrdinal(in, "a control's text");
    control.id = controlId(in, extended);
    in.takePunctuation(',');
    control.windowClass = controlClass(in);
    in.takePunctuation(',');
    control.style = in.styleExpression(wsChild | wsVisible);
    placement(in, control);
    controlTail(in, control, extended);
    return control;
}

Control predefinedControl(TokenStream& in, const ControlKind& kind, bool extended) {
    Control control;
    control.windowClass = {true, kind.atom, {}};
    control.style = wsChild | wsVisible | kind.style;
    if (kind.shape != Shape::NoText) {
        control.text = takeTextOrOrdinal(in, "a control's text");
        in.takePunctuation(',');
    }
    control.id = controlId(in, extended);
    if (kind.shape == Shape::Icon) {
        // ICON text, id, x, y [, width, height [, style [, extended style]]]
        control.x = coordinate(in, "x");
        control.y = coordinate(in, "y");
        if (in.takePunctuation(',')) {
            control.cx = int16_t(in.expressionIn(-0x8000, 0x7FFF, "width"));
            control.cy = coordinate(in, "height");
            if (in.takePunctuation(',')) control.style = in.styleExpression(control.style);
        }
    } else {
        placement(in, control);
        if (in.takePunctuation(',')) control.style = in.styleExpression(control.style);
    }
    controlTail(in, control, extended);
    return control;
}

Control control(TokenStream& in, bool extended) {
    const Token& word = in.take("a control or END");
    if (word.kind == TokenKind::Name) {
        if (sameWord(word.text, "CONTROL")) return genericControl(in, extended);
        for (const ControlKind& kind : controlKinds)
            if (sameWord(word.text, kind.word)) return predefinedControl(in, kind, extended);
    }
    throw ScriptError(word.where, "unexpected " + in.describe(word) + ": a control statement or END was expected");
}

void dialogOption(TokenStream& in, Dialog& dialog, bool extended) {
    if (in.takeWord("STYLE")) {
        dialog.style = in.styleExpression(0);
    } else if (in.takeWord("EXSTYLE")) {
        dialog.exStyle = in.styleExpression(0);
    } else if (in.takeWord("CAPTION")) {
        dialog.caption = in.text("CAPTION");
        dialog.hasCaption = true;
    } else if (in.takeWord("CLASS")) {
        dialog.windowClass = takeTextOrOrdinal(in, "CLASS");
    } else if (in.takeWord("MENU")) {
        dialog.menu = takeTextOrOrdinal(in, "MENU");
    } else if (in.takeWord("FONT")) {
        dialog.hasFont = true;
        dialog.pointSize = uint16_t(in.expressionIn(0, 0xFFFF, "point size"));
        in.takePunctuation(',');
        dialog.face = in.text("FONT");
        if (extended && in.takePunctuation(',')) {
            dialog.weight = uint16_t(in.expressionIn(0, 0xFFFF, "weight"));
            if (in.takePunctuation(',')) dialog.italic = uint8_t(in.expressionIn(0, 0xFF, "italic"));
            if (in.takePunctuation(',')) dialog.charset = uint8_t(in.expressionIn(0, 0xFF, "character set"));
        }
    } else if (!in.skipResourceOption()) {
        throw ScriptError(in.here(), "unexpected " + (in.atEnd() ? std::string("end") : in.describe(in.peek())) +
                                         ": a dialog option or BEGIN was expected");
    }
}

// The extended forms put a help id first and the extended style before the style.
void writeStyles(ByteWriter& out, bool extended, uint32_t helpId, uint32_t exStyle, uint32_t style) {
    if (extended) {
        out.u32(helpId);
        out.u32(exStyle);
        out.u32(style);
    } else {
        out.u32(style);
        out.u32(exStyle);
    }
}

void writeHeader(ByteWriter& out, const Dialog& d, bool extended) {
    if (extended) {
        out.u16(1);       // version
        out.u16(0xFFFF);  // signature
    }
    writeStyles(out, extended, d.helpId, d.exStyle, d.style);
    out.u16(uint16_t(d.controls.size()));
    for (int16_t v : {d.x, d.y, d.cx, d.cy}) out.i16(v);
    appendTextOrOrdinal(out, d.menu);
    appendTextOrOrdinal(out, d.windowClass);
    appendUtf16(out, d.caption);
    if ((d.style & dsSetFont) || (extended && (d.style & dsShellFont) == dsShellFont)) {
        out.u16(d.pointSize);
        if (extended) {
            out.u16(d.weight);
            out.u8(d.italic);
            out.u8(d.charset);
        }
        appendUtf16(out, d.face);
    }
}

void writeControl(ByteWriter& out, const Control& c, bool extended) {
    out.pad(4);
    writeStyles(out, extended, c.helpId, c.exStyle, c.style);
    for (int16_t v : {c.x, c.y, c.cx, c.cy}) out.i16(v);
    if (extended) out.u32(c.id);
    else out.u16(uint16_t(c.id));
    appendTextOrOrdinal(out, c.windowClass);
    appendTextOrOrdinal(out, c.text);
    out.u16(0);  // no creation data
}

} // namespace

std::vector<uint8_t> parseDialog(TokenStream& in, bool extended) {
    SourceLocation opened = in.previous().where;
    Dialog dialog;
    while (in.skipResourceOption()) {
    }
    dialog.x = int16_t(in.expressionIn(-0x8000, 0x7FFF, "x"));
    dialog.y = coordinate(in, "y");
    dialog.cx = coordinate(in, "width");
    dialog.cy = coordinate(in, "height");
    if (extended && in.takePunctuation(',')) dialog.helpId = uint32_t(in.expression());
    while (!in.takeWord("BEGIN") && !in.takePunctuation('{')) dialogOption(in, dialog, extended);
    if (dialog.hasCaption) dialog.style |= wsCaption;
    if (dialog.hasFont) dialog.style |= dsSetFont;
    for (;;) {
        if (in.atEnd()) throw ScriptError(opened, "dialog is not closed by END or '}'");
        if (in.close()) break;
        if (dialog.controls.size() >= 0xFFFF) throw ScriptError(in.here(), "a dialog holds at most 65535 controls");
        dialog.controls.push_back(control(in, extended));
    }
    ByteWriter out;
    writeHeader(out, dialog, extended);
    for (const Control& c : dialog.controls) writeControl(out, c, extended);
    return out.take();
}

} // namespace rc

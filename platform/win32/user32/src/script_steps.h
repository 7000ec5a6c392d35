// The steps of a test script the script player runs against the program's own windows
// (script_player.h), and the reader that turns a script's text into them. One step a line;
// '#' starts a comment; words are separated by blanks and a "quoted text" is one word.
#pragma once

#include "win32/types.h"

#include <string>
#include <vector>

namespace user32 {

enum class ScriptAction {
    Limit,       // limit MS: the time limit of the waits that follow
    WaitWindow,  // wait class NAME | wait caption TEXT ('*' matches any run of characters)
    WaitGone,    // gone class NAME | gone caption TEXT
    WaitText,    // wait text TARGET "part": the control's text holds the part
    WaitLine,    // wait line TARGET "part": a line of the list holds the part
    WaitFile,    // wait file "path"
    Click,       // click TARGET
    DoubleClick, // dblclick TARGET
    RightClick,  // rclick TARGET
    Drag,        // drag TARGET to TARGET
    Key,         // key ctrl+shift+f5
    Text,        // text "typed text"
    Menu,        // menu ID: the command, posted to the current window as its menu does
    Answer,      // answer OK|CANCEL|YES|NO|ABORT|RETRY|IGNORE: a button of the dialog that is up
    File,        // file "name": the name typed into the common dialog that is up, then OK
    Capture,     // capture "path.png": the current window
    Tell,        // tell "path" TARGET: the target's screen point written to the file
    Input,       // input x|driver: later input through the display's server or the input driver
};

// What a step acts on, inside the current window: a control by id or by its text (its
// centre), a line of a list control by number, an item of a list, tree or tab control by its
// text, a point in the client area (of the control when one is named); or an item of the
// current window's menu bar, or of the popup menu open, by its text. Texts are patterns (a
// '*' matches any run of characters) compared with the '&' of mnemonics dropped and, in menus,
// without the accelerator after a tab.
struct ScriptTarget {
    int controlId = -1; // -1: the current window itself (unless `caption` names a control)
    std::string caption; // the control with this text
    int line = -1;      // -1: no list line
    std::string item;   // the list line, tree item or tab with this text
    bool hasPoint = false;
    POINT point{};
    std::string barItem;  // bar "TEXT": the menu bar's item
    std::string menuItem; // menu "TEXT": the open popup menu's item
};

struct ScriptStep {
    ScriptAction action{};
    int lineNumber = 0;
    std::string source; // the line as written, for the log
    bool byClass = false; // WaitWindow / WaitGone: class name (else caption)
    std::string text;     // name, caption, text, path
    int number = 0;       // limit, menu command, dialog button
    UINT key = 0, modifiers = 0; // Key: the virtual key and MOD_ bits
    bool throughServer = false;  // Input: x
    ScriptTarget target, to;
};

// The MOD_ bits of a Key step.
constexpr UINT kScriptShift = 1, kScriptControl = 2, kScriptAlt = 4;

// Scripts stay small: what one test plays.
constexpr size_t kScriptMaxBytes = 1 << 20;
constexpr size_t kScriptMaxSteps = 10000;

struct ScriptReading {
    std::vector<ScriptStep> steps;
    std::string error; // "line N: ..." when the text is refused (steps then empty)
};

// Reads a whole script; a line that is not a step refuses the whole script.
ScriptReading readScript(const std::string& text);

} // namespace user32

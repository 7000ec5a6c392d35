// Statement parser of resource scripts. STRINGTABLE and LANGUAGE stand alone; every other
// statement defines one resource, "name KIND ...", with one handler per kind.
#include "script_parser.h"

#include "dialog_template.h"
#include "image_files.h"
#include "menu_template.h"
#include "resource_bytes.h"
#include "script_folder.h"
#include "toolbar_template.h"
#include "version_info.h"

#include <map>

namespace rc {
namespace {

// Resource kinds of the Windows script syntax that are not compiled; named so that a
// script using one gets a clear message rather than a syntax error.
constexpr const char* laterKinds[] = {"FONT", "HTML", "MESSAGETABLE", "DLGINIT"};

class Parser {
public:
    Parser(const TokenList& tokens, const std::string& scriptPath, const DataFileReader& readFile)
        : in_(tokens, scriptPath), readFile_(readFile) {}

    ResourceScript run() {
        while (!in_.atEnd()) {
            if (in_.takeWord("STRINGTABLE")) stringTable();
            else if (in_.nextIsWord("LANGUAGE")) in_.skipResourceOption();
            else resourceDefinition();
        }
        return std::move(script_);
    }

private:
    void stringTable() {
        SourceLocation opened = in_.previous().where;
        while (in_.skipResourceOption()) {
        }
        in_.open("STRINGTABLE");
        for (;;) {
            if (in_.atEnd()) throw ScriptError(opened, "STRINGTABLE is not closed by END or '}'");
            if (in_.close()) return;
            stringEntry();
        }
    }

    void stringEntry() {
        SourceLocation where = in_.here();
        int64_t id = in_.expressionIn(0, 0xFFFF, "string id");
        in_.takePunctuation(',');
        if (!in_.nextIsString()) throw ScriptError(in_.here(), "string id " + std::to_string(id) + " needs a quoted text");
        std::string text = in_.text("a string");
        auto [earlier, added] = stringIds_.emplace(unsigned(id), where);
        if (!added)
            throw ScriptError(where, "string id " + std::to_string(id) + " is already defined at " +
                                         earlier->second.file + ":" + std::to_string(earlier->second.line));
        script_.strings.push_back({unsigned(id), std::move(text), where});
    }

    static bool isLaterKind(const Token& token) {
        if (token.kind != TokenKind::Name) return false;
        for (const char* kind : laterKinds)
            if (sameWord(token.text, kind)) return true;
        return false;
    }

    // "name KIND ..." defines one resource.
    void resourceDefinition() {
        const Token& first = in_.peek();
        if (first.kind == TokenKind::Punctuation)
            throw ScriptError(first.where, "unexpected " + in_.describe(first) + ": a statement such as STRINGTABLE was expected");
        SourceLocation where = first.where;
        ResourceKey name = takeResourceKey(in_, "a resource name");
        if (in_.atEnd())
            throw ScriptError(where, "unexpected '" + name.describe() + "': a statement such as STRINGTABLE was expected");
        const Token& kind = in_.peek();
        if (isLaterKind(kind)) throw ScriptError(kind.where, "resource kind " + kind.text + " is not supported yet");
        if (in_.takeWord("DIALOG")) add(typeDialog, name, parseDialog(in_, false), where);
        else if (in_.takeWord("DIALOGEX")) add(typeDialog, name, parseDialog(in_, true), where);
        else if (in_.takeWord("MENU")) add(typeMenu, name, parseMenu(in_, false), where);
        else if (in_.takeWord("MENUEX")) add(typeMenu, name, parseMenu(in_, true), where);
        else if (in_.takeWord("ACCELERATORS")) add(typeAccelerator, name, parseAccelerators(in_), where);
        else if (in_.takeWord("TOOLBAR")) add(typeToolbar, name, parseToolbar(in_), where);
        else if (in_.takeWord("VERSIONINFO")) add(typeVersion, name, parseVersionInfo(in_), where);
        else if (in_.takeWord("ICON")) iconGroup(name, false, where);
        else if (in_.takeWord("CURSOR")) iconGroup(name, true, where);
        else if (in_.takeWord("BITMAP")) add(typeBitmap, name, bitmapResource(dataFile(), where), where);
        else if (in_.takeWord("RCDATA")) add(typeData, name, dataBody(), where);
        else if (kind.kind != TokenKind::Punctuation) userDefined(name, where);
        else throw ScriptError(kind.where, "unexpected " + in_.describe(kind) + ": a resource kind was expected");
    }

    void userDefined(const ResourceKey& name, const SourceLocation& where) {
        ResourceKey type = takeResourceKey(in_, "a resource type");
        if (!type.isName() && type.number == typeString)
            throw ScriptError(where, "strings are defined in a STRINGTABLE");
        add(type, name, dataBody(), where);
    }

    // A data resource's bytes: BEGIN ... END, or a file named beside the script.
    std::vector<uint8_t> dataBody() {
        while (in_.skipResourceOption()) {
        }
        if (in_.nextIsString()) {
            std::string file = dataFile();
            return {file.begin(), file.end()};
        }
        return parseRawData(in_);
    }

    // The contents of the file that the statement names; throws when it cannot be read.
    std::string dataFile() {
        while (in_.skipResourceOption()) {
        }
        SourceLocation where = in_.here();
        if (!in_.nextIsString()) throw ScriptError(where, "a quoted file name was expected");
        std::string name = in_.take("a file name").text;  // one literal: the next may start a statement
        std::string path = !name.empty() && name[0] == '/' ? name : folderOf(in_.scriptPath()) + name;
        std::optional<std::string> contents = readFile_ ? readFile_(path) : std::nullopt;
        if (!contents) throw ScriptError(where, "cannot read '" + name + "' beside the script");
        script_.filesUsed.push_back(path);
        return std::move(*contents);
    }

    void iconGroup(const ResourceKey& name, bool cursor, const SourceLocation& where) {
        std::vector<IconImage> images = readIconFile(dataFile(), cursor, where);
        uint16_t& nextId = cursor ? nextCursorId_ : nextIconId_;
        if (images.size() > size_t(0xFFFF - nextId) + 1) throw ScriptError(where, "too many icon and cursor images");
        uint16_t firstId = nextId;
        for (const IconImage& image : images)
            add(cursor ? typeCursor : typeIcon, ResourceKey{nextId++, {}}, image.bytes, where);
        add(cursor ? typeGroupCursor : typeGroupIcon, name, groupDirectory(images, cursor, firstId), where);
    }

    void add(uint16_t type, const ResourceKey& name, std::vector<uint8_t> bytes, const SourceLocation& where) {
        add(ResourceKey{type, {}}, name, std::move(bytes), where);
    }

    void add(const ResourceKey& type, const ResourceKey& name, std::vector<uint8_t> bytes, const SourceLocation& where) {
        auto keyOf = [](const ResourceKey& key) { return key.isName() ? key.name : "#" + std::to_string(key.number); };
        auto [earlier, added] = resourceKeys_.emplace(std::make_pair(keyOf(type), keyOf(name)), where);
        if (!added)
            throw ScriptError(where, "resource " + name.describe() + " of type " + type.describe() +
                                         " is already defined at " + earlier->second.file + ":" +
                                         std::to_string(earlier->second.line));
        script_.resources.push_back({type, name, std::move(bytes), where});
    }

    TokenStream in_;
    const DataFileReader& readFile_;
    ResourceScript script_;
    std::map<unsigned, SourceLocation> stringIds_;
    std::map<std::pair<std::string, std::string>, SourceLocation> resourceKeys_;
    uint16_t nextIconId_ = 1, nextCursorId_ = 1;
};

} // namespace

ResourceScript parseScript(const TokenList& tokens, const std::string& scriptPath, const DataFileReader& readFile) {
    return Parser(tokens, scriptPath, readFile).run();
}

} // namespace rc

// One profile (ini) file in memory: sections of "key=value" lines, parsed the way the
// Windows profile functions read them, and written back with every line that was not
// changed (comments, blank lines, odd lines) kept byte for byte.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kernel32 {

class ProfileDocument {
public:
    // Any bytes are accepted: a line is a section header, "key=value", a comment (';'),
    // a blank line, or a bare word (a key without value). Bytes are kept as they are.
    static ProfileDocument parse(std::string_view text);
    std::string serialize() const;

    // Names of the sections in file order, each once (first spelling).
    std::vector<std::string> sectionNames() const;
    bool hasSection(std::string_view section) const;
    // Keys of the first section of that name, in file order.
    std::vector<std::string> keyNames(std::string_view section) const;
    // The section's lines as GetPrivateProfileSection gives them ("key=value", or the
    // bare word), comments and blank lines left out.
    std::vector<std::string> sectionLines(std::string_view section) const;
    // The value of the first such key of the first such section, blanks around it
    // trimmed (quotes kept); nullptr when there is none.
    const std::string* value(std::string_view section, std::string_view key) const;

    // Edits; each returns true when the document changed.
    bool setValue(std::string_view section, std::string_view key, std::string_view value);
    bool deleteKey(std::string_view section, std::string_view key);
    bool deleteSection(std::string_view section);
    bool replaceSection(std::string_view section, const std::vector<std::string>& lines);

private:
    enum class Kind { Key, Bare, Comment, Blank };
    struct Line {
        Kind kind;
        std::string key;    // trimmed (the whole trimmed text of a bare word)
        std::string value;  // trimmed
        std::string raw;    // as it stands in the file, end of line excluded
    };
    struct Section {
        std::string name;
        std::string header;  // raw header line
        std::vector<Line> lines;
        // A key in capitals to the position of its first line, so that reading every key
        // of a section of thousands costs as much per key as in a section of ten.
        std::unordered_map<std::string, size_t> keyIndex;
    };

    static Line parseLine(std::string_view raw);
    Section* findSection(std::string_view name);
    const Section* findSection(std::string_view name) const;
    Section& appendSection(std::string_view name);
    // The index maps a section name in capitals to the position of the first section of
    // that name, so a lookup costs the same in a file of ten sections or ten thousand.
    static std::string indexKey(std::string_view name);
    void rebuildIndex();
    static void indexKeys(Section& section);
    // The position of the key's first line in the section; npos when it has none.
    static size_t findKey(const Section& section, std::string_view key);

    std::vector<Line> preamble_;  // lines before the first section: kept, never read
    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> sectionIndex_;
    std::string newline_ = "\n";
    bool byteOrderMark_ = false;
};

} // namespace kernel32

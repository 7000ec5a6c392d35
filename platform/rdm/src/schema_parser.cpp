// Reads schema text line by line into a dictionary; every rule check lives in the
// DictionaryBuilder, this file only splits lines into their words.
#include "schema.h"

#include <charconv>
#include <optional>
#include <sstream>
#include <vector>

namespace rdm {
namespace {

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line.substr(0, line.find('#')));
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

std::optional<int> numberOf(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "key [optional] unique|duplicates" at words[from]; absent gives None.
bool keyOf(const std::vector<std::string>& words, size_t from, KeyKind& key) {
    key = KeyKind::None;
    if (words.size() == from) return true;
    if (words.size() < from + 2 || words.size() > from + 3 || words[from] != "key") return false;
    std::string kind = words[from + 1];
    if (words.size() == from + 3) kind += " " + words[from + 2];
    return keyKindFromText(kind, key) && key != KeyKind::None;
}

// "u16" or "char[32]" into kind text and element count.
bool kindOf(const std::string& text, std::string& kind, uint32_t& count) {
    const size_t open = text.find('[');
    if (open == std::string::npos) {
        kind = text;
        count = 1;
        return kind != "char" && kind != "bytes";
    }
    if (text.back() != ']') return false;
    kind = text.substr(0, open);
    const auto n = numberOf(text.substr(open + 1, text.size() - open - 2));
    if (!n || *n < 1) return false;
    count = uint32_t(*n);
    return true;
}

class Parser {
public:
    bool line(const std::vector<std::string>& w) {
        const std::string& verb = w[0];
        if (verb == "database") return w.size() == 2 ? b_.setDatabaseName(w[1]) : syntax("database NAME");
        if (verb == "record") return record(w);
        if (verb == "field") return field(w);
        if (verb == "group") return group(w);
        if (verb == "end") return end(w);
        if (verb == "set") return set(w);
        return syntax("unknown word '" + verb + "'");
    }
    bool finish(Dictionary& out) {
        if (groupDepth_ > 0) return syntax("a group is not closed");
        return b_.finish(out);
    }
    std::string error() const { return syntaxError_.empty() ? b_.error() : syntaxError_; }

private:
    bool syntax(const std::string& expected) {
        syntaxError_ = "expected " + expected;
        return false;
    }
    bool record(const std::vector<std::string>& w) {
        const auto type = w.size() >= 3 ? numberOf(w[1]) : std::nullopt;
        std::optional<uint32_t> size;
        if (w.size() == 5 && w[3] == "size") {
            const auto n = numberOf(w[4]);
            if (!n || *n < 0) return syntax("record NUMBER NAME [size BYTES]");
            size = uint32_t(*n);
        } else if (w.size() != 3) {
            return syntax("record NUMBER NAME [size BYTES]");
        }
        if (!type) return syntax("record NUMBER NAME [size BYTES]");
        recordSize_ = size;
        return b_.beginRecord(*type, w[2]);
    }
    bool field(const std::vector<std::string>& w) {
        const auto number = w.size() >= 4 ? numberOf(w[1]) : std::nullopt;
        std::string kind;
        uint32_t count = 0;
        KeyKind key;
        if (!number || !kindOf(w[3], kind, count) || !keyOf(w, 4, key))
            return syntax("field NUMBER NAME KIND [key [optional] unique|duplicates]");
        return b_.addField(*number, w[2], kind, count, key);
    }
    bool group(const std::vector<std::string>& w) {
        const auto number = w.size() >= 3 ? numberOf(w[1]) : std::nullopt;
        KeyKind key;
        if (!number || !keyOf(w, 3, key)) return syntax("group NUMBER NAME [key [optional] unique|duplicates]");
        ++groupDepth_;
        return b_.beginGroup(*number, w[2], key);
    }
    bool end(const std::vector<std::string>& w) {
        if (w.size() != 1) return syntax("end");
        if (groupDepth_ > 0) {
            --groupDepth_;
            return b_.endGroup();
        }
        return b_.endRecord(recordSize_);
    }
    bool set(const std::vector<std::string>& w) {
        const auto number = w.size() == 7 ? numberOf(w[1]) : std::nullopt;
        if (!number || w[3] != "owner" || w[5] != "member")
            return syntax("set NUMBER NAME owner RECORD member RECORD");
        return b_.addSet(*number, w[2], w[4], w[6]);
    }

    DictionaryBuilder b_;
    int groupDepth_ = 0;
    std::optional<uint32_t> recordSize_;
    std::string syntaxError_;
};

} // namespace

bool parseSchema(const std::string& text, Dictionary& out, std::string& error) {
    Parser parser;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const auto words = wordsOf(line);
        if (words.empty()) continue;
        if (!parser.line(words)) {
            error = "line " + std::to_string(lineNumber) + ": " + parser.error();
            return false;
        }
    }
    if (!parser.finish(out)) {
        error = "end of schema: " + parser.error();
        return false;
    }
    return true;
}

} // namespace rdm

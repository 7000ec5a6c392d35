// Reading a ".d32" file: its 22 sections through the class library's archive, each count
// weighed against the bytes the file still holds before anything is allocated, so a
// damaged count can neither claim memory nor read past the end.
#include "grammar_file.h"

namespace dlgwatch {
namespace {

class SectionReader {
public:
    SectionReader(CArchive& archive, DWORD length) : ar_(archive), remaining_(length) {}

    bool word(WORD& value) { return take(2) && (ar_ >> value, true); }
    bool count(DWORD& value)
    {
        WORD small;
        if (!word(small)) return false;
        if (small != 0xFFFF) {
            value = small;
            return true;
        }
        return take(4) && (ar_ >> value, true);
    }
    bool words(std::vector<WORD>& out)
    {
        DWORD n;
        if (!count(n) || n > remaining_ / 2) return false;
        out.resize(n);
        for (WORD& w : out) ar_ >> w;
        remaining_ -= 2 * n;
        return true;
    }
    bool longs(std::vector<LONG>& out)
    {
        DWORD n;
        if (!count(n) || n > remaining_ / 4) return false;
        out.resize(n);
        for (LONG& l : out) ar_ >> l;
        remaining_ -= 4 * n;
        return true;
    }
    // A string in the archive's byte form; the marker of a wide string is refused.
    bool text(std::string& out)
    {
        BYTE shortLength;
        if (!take(1)) return false;
        ar_ >> shortLength;
        DWORD length = shortLength;
        if (shortLength == 0xFF) {
            WORD middle;
            if (!word(middle) || middle == 0xFFFE) return false;
            length = middle;
            if (middle == 0xFFFF && !(take(4) && (ar_ >> length, true))) return false;
        }
        if (length > remaining_) return false;
        out.resize(length);
        if (length != 0 && ar_.Read(out.data(), length) != length) return false;
        remaining_ -= length;
        return true;
    }
    bool texts(std::vector<std::string>& out)
    {
        DWORD n;
        if (!count(n) || n > remaining_) return false; // each string takes at least a byte
        out.resize(n);
        for (std::string& s : out)
            if (!text(s)) return false;
        return true;
    }

private:
    bool take(DWORD n)
    {
        if (remaining_ < n) return false;
        remaining_ -= n;
        return true;
    }
    CArchive& ar_;
    DWORD remaining_;
};

bool readTool(SectionReader& in, const GrammarFile& g, ToolRecord& tool)
{
    if (!in.word(tool.kind)) return false;
    const int slots = tool.kind == 1 ? 6 : 5;
    if (tool.kind != 1 && !in.word(tool.feedback)) return false;
    for (int s = 0; s < slots; ++s)
        if (!in.word(tool.slots[s])) return false;
    if (tool.slots[2] == kEmptySlot) {
        tool.hasCursorFields = true;
        WORD hasName;
        if (!in.word(tool.cursorSource) || !in.word(hasName)) return false;
        tool.cursorHasName = hasName != 0;
        if (tool.cursorHasName ? !in.text(tool.cursorName) : !in.word(tool.cursorId)) return false;
    }
    for (int s = 0; s < kSlotCount; ++s) {
        const WORD action = tool.slots[s];
        if (action == kEmptySlot) continue;
        // The pairs' number comes from the action: an index outside the table leaves the
        // rest of the file unreadable.
        if (action >= g.actionArgumentCounts.size()) return false;
        const WORD n = g.actionArgumentCounts[action];
        if (n > kMaxArguments) return false;
        for (WORD i = 0; i < n; ++i) {
            WORD kind, index;
            if (!in.word(kind) || !in.word(index)) return false;
            tool.arguments[s].push_back({kind != 0, index});
        }
    }
    return true;
}

bool readSections(SectionReader& in, bool withDebug, GrammarFile& g)
{
    if (!in.words(g.kinds) || !in.words(g.values) || !in.text(g.libraryName) || !in.word(g.globalCount))
        return false;
    if (!in.texts(g.actionNames) || !in.words(g.actionArgumentCounts) || !in.words(g.ruleStarts) ||
        !in.words(g.parameterCounts) || !in.words(g.localCounts) || !in.longs(g.numbers) || !in.texts(g.strings) ||
        !in.words(g.constantKinds) || !in.words(g.setMembers) || !in.words(g.setStarts))
        return false;
    WORD toolCount;
    if (!in.word(toolCount)) return false;
    g.tools.resize(toolCount);
    for (ToolRecord& tool : g.tools)
        if (!readTool(in, g, tool)) return false;
    if (!withDebug) return true;
    g.hasDebug = true;
    return in.texts(g.ruleNames) && in.texts(g.extraNames1) && in.texts(g.extraNames2) && in.texts(g.toolNames) &&
           in.texts(g.inputNames) && in.words(g.inputCodes);
}

} // namespace

bool readGrammarFile(CFile& file, bool withDebug, GrammarFile& grammar)
{
    try {
        const DWORD length = file.GetLength() - file.GetPosition();
        CArchive archive(&file, CArchive::load);
        SectionReader in(archive, length);
        const bool read = readSections(in, withDebug, grammar);
        archive.Close();
        return read;
    } catch (CException* e) {
        e->Delete();
        return false;
    }
}

} // namespace dlgwatch

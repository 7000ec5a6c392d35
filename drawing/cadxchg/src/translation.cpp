// Translation of a drawing into DXF blocks and entities: the walk of its objects in display
// order through Sketch's query exports, each object handed to the entity writers, symbols
// written as blocks of their generic's graphics with inserts and attributes.
#include <algorithm>
#include <cstring>

#include "entities.h"
#include "geometry.h"
#include "sketch/sketch.h"
#include "translation.h"
#include "translation_rules.h"
#include "work_files.h"

namespace cadxchg {
namespace {

constexpr WORD kMarksType = 14, kMarksSize = 21;
constexpr BYTE kGraphicsWritten = 0x20, kAttdefWritten = 0x40;
constexpr DWORD kAllLayers = 0xFFFFFFFF;

LONG i32(const BYTE* p) { return LONG(foundation::loadU32(p)); }
POINT pointAt(const BYTE* p) { return {i32(p), i32(p + 4)}; }
double f64(const BYTE* p) {
    double d;
    std::memcpy(&d, p, sizeof d);
    return d;
}

// A generic symbol's marks: what has been written of it and the block its inserts name.
struct Marks {
    BYTE flags = 0;
    char insertName[20] = "";
};

bool readMarks(WORD drawing, DWORD generic, Marks& m) {
    BYTE bytes[kMarksSize];
    if (!EG_GetAdditionalData(drawing, generic, 0, kMarksSize, bytes)) return false;
    m.flags = bytes[0];
    std::memcpy(m.insertName, bytes + 1, 19);
    m.insertName[19] = 0;
    return true;
}

bool writeMarks(WORD drawing, DWORD generic, const Marks& m) {
    BYTE bytes[kMarksSize] = {};
    bytes[0] = m.flags;
    std::memcpy(bytes + 1, m.insertName, strnlen(m.insertName, 19));
    return EG_SetAdditionalData(drawing, generic, 0, kMarksSize, bytes) != 0;
}

class DrawingWalk {
public:
    DrawingWalk(ExportContext& c, WORD drawing, int target, BlockNames& names)
        : c_(c), drawing_(drawing), w_(c, target), names_(names) {}
    int run();

private:
    int object(DWORD id, int type);
    // The text object and its string; `colour` the text's own colour.
    bool readText(DWORD id, TextObject& t, BYTE& colour, DWORD* characteristics);
    // The vertices of an object of `expected` vertices, at most one more.
    bool vertices(DWORD id, std::vector<POINT>& points, int expected);
    int symbol(DWORD id, const ObjectLook& look);
    int graphicsBlock(DWORD generic, const ObjectLook& look, Marks& marks);
    int attdefBlock(DWORD generic, Marks& marks, DWORD& reference);
    int attributes(DWORD symbol, const ObjectLook& look, bool definitions, EntityWriter& writer, int& written);

    ExportContext& c_;
    WORD drawing_;
    EntityWriter w_;
    BlockNames& names_;  // of the whole export, nested walks included
};

Counter counterOf(int type, bool rectangle) {
    switch (type) {
    case 4: return kSegments;
    case 5: return kPolylines;
    case 6: return rectangle ? kRectangles : kPolygons;
    case 7: return kArcs;
    case 8: return kEllipses;
    default: return kTexts;
    }
}

const char* handlerOf(int type) {
    switch (type) {
    case 4: return "DXFENTS_Segment";
    case 5: return "DXFENTS_Polyline";
    case 6: return "DXFENTS_Polygone";
    case 7: return "DXFENTS_Arc";
    case 8: return "DXFENTS_Ellipse";
    default: return "DXFENTS_Texte";
    }
}

int DrawingWalk::run() {
    for (DWORD id = EG_GetNextObject(drawing_, kAllLayers, 0); id; id = EG_GetNextObject(drawing_, kAllLayers, id)) {
        int type = EG_GetObjectType(id);
        if (type < 4 || type > 10) continue;  // bitmaps are left out
        if (int error = object(id, type)) return error;
    }
    return 0;
}

bool DrawingWalk::vertices(DWORD id, std::vector<POINT>& points, int expected) {
    for (DWORD v = EG_GetNextVertex(drawing_, id, 0); v && points.size() <= size_t(expected);
         v = EG_GetNextVertex(drawing_, id, v)) {
        BYTE vertex[8];
        if (!EG_GetObjectData(drawing_, v, sizeof vertex, vertex)) return false;
        points.push_back(pointAt(vertex));
    }
    return true;
}

bool DrawingWalk::readText(DWORD id, TextObject& t, BYTE& colour, DWORD* characteristics) {
    BYTE record[47];
    if (!EG_GetObjectData(drawing_, id, sizeof record, record)) return false;
    char text[91] = "";
    if ((EG_GetTextValue(drawing_, id, 90, text) & 0xFFFF) == 0xFFFF) return false;
    t.at = pointAt(record + 20);
    t.style = foundation::loadU32(record + 28);
    t.height = i32(record + 36);
    t.angle = short(foundation::loadU16(record + 40));
    t.text = text;
    colour = record[42];
    if (characteristics) *characteristics = foundation::loadU32(record + 43);
    return true;
}

int DrawingWalk::object(DWORD id, int type) {
    ObjectLook look;
    BYTE lineType = 0, lineColour = 0, fillType = 0, fillColour = 0;
    DWORD mask = 0;
    bool readable = EG_GetObjectAttributes(drawing_, id, &lineType, &lineColour, &fillType, &fillColour) &&
                    (mask = EG_GetCalcObj(drawing_, id)) != 0;
    look = {lineType, lineColour, fillType, fillColour, mask};
    if (type == 10) return readable ? symbol(id, look) : 144;
    BOOL closed = FALSE, rectangle = FALSE;
    int expected = type == 6 ? EG_GetNbrVertex(drawing_, id, &closed, &rectangle) : 0;
    if (!readable) {
        count(c_, counterOf(type, rectangle));
        if (type != 6) MSG_Debug("%s : Warning\n", handlerOf(type));
        return 0;
    }
    BYTE record[47] = {};
    auto read = [&](WORD size) {
        if (EG_GetObjectData(drawing_, id, size, record)) return true;
        count(c_, counterOf(type, rectangle));
        MSG_Debug("%s : Warning\n", handlerOf(type));
        return false;
    };
    switch (type) {
    case 4: return read(36) ? w_.segment(look, pointAt(record + 20), pointAt(record + 28)) : 0;
    case 5: {
        if (!read(21)) return 0;
        std::vector<POINT> points;
        expected = EG_GetNbrVertex(drawing_, id, &closed, &rectangle);
        if (!vertices(id, points, expected)) return count(c_, kPolylines), 0;
        return w_.polyline(look, points, record[20] & 1);
    }
    case 6: {
        if (rectangle) {
            RECT r;
            if (!EG_GetRectObject(drawing_, id, FALSE, &r)) return count(c_, kRectangles), 0;
            return w_.rectangle(look, r);
        }
        std::vector<POINT> points;
        if (!vertices(id, points, expected)) return count(c_, kPolygons), 0;
        if (int(points.size()) < expected) {
            MSG_Debug("Polygone : %d vertex, arr\xEAt\xE9 au %di\xE8me\n", expected, int(points.size()));
            return 1;
        }
        return w_.polygon(look, points);
    }
    case 7: return read(44) ? w_.arc(look, pointAt(record + 20), pointAt(record + 28), f64(record + 36)) : 0;
    case 8: {
        if (!read(22)) return 0;
        RECT r{i32(record), i32(record + 4), i32(record + 8), i32(record + 12)};
        return w_.ellipse(look, r);
    }
    case 9: {
        DWORD generic = 0, owner = 0;
        if (EG_GetAttUsers(drawing_, id, &generic, &owner)) return 0;  // written with its symbol
        TextObject t;
        BYTE colour = 0;
        if (!readText(id, t, colour, nullptr)) {
            count(c_, kTexts);
            MSG_Debug("%s : Warning\n", "DXFENTS_Texte");
            return 0;
        }
        look.lineColour = colour;
        return w_.text(look, t);
    }
    }
    return 0;
}

// The ATTDEFs or ATTRIBs of a symbol's attribute texts.
int DrawingWalk::attributes(DWORD symbol, const ObjectLook& look, bool definitions, EntityWriter& writer,
                            int& written) {
    written = 0;
    char name[64] = "";
    for (DWORD text = EG_GetNextAttribute(drawing_, symbol, 0, name); text;
         text = EG_GetNextAttribute(drawing_, symbol, text, name)) {
        AttributeText a;
        DWORD characteristics = 0, generic = 0, owner = 0;
        BYTE colour = 0;
        char tag[64] = "", prompt[128] = "";
        if (!readText(text, a.text, colour, &characteristics) || !EG_GetAttUsers(drawing_, text, &generic, &owner) ||
            !EG_GetGenericAtt(drawing_, generic, tag, prompt)) {
            count(c_, kAttributes);
            MSG_Debug("%s : Warning\n", "DXFENTS_Attribut");
            continue;
        }
        ObjectLook textLook = look;
        textLook.lineColour = colour;
        a.characteristics = int(characteristics);
        a.tag = tag;
        a.prompt = prompt;
        if (int error = writer.attribute(textLook, a, definitions)) return error;
        ++written;
    }
    return 0;
}

int DrawingWalk::graphicsBlock(DWORD generic, const ObjectLook& look, Marks& marks) {
    WORD block = 0;
    char name[41] = "", label[81] = "";
    if (!EG_GetGenericSymDef(drawing_, generic, &block, name, label)) return 142;
    WORD graphics = EG_InitSketch();
    if (!graphics) return 148;
    int error = 0;
    if (!EG_VCompactAppendSketch(graphics, block, nullptr, 1.0, 1.0, 0, FALSE, nullptr)) error = 149;
    std::string blockName = symbolBlockName(c_, names_, name, true, oemTexts);
    std::string layer = layerName(c_, look.layerMask);
    if (!error && (DXFFILE_OpOne(c_, kSymbolSlot, kCreate) || DXFFILE_OpOne(c_, kSymbolSlot, kAppend))) error = 1;
    if (!error) error = DrawingWalk(c_, graphics, kSymbolSlot, names_).run();
    closeWorkFile(c_, kSymbolSlot);
    RecordWriter blocks(c_, kDxfSlot);
    if (!error && (blocks.block(layer, blockName, 64, {0, 0}) || DXFFILE_Append(c_, kSymbolSlot, kDxfSlot) ||
                   blocks.endBlock(layer)))
        error = 142;
    DXFFILE_OpOne(c_, kSymbolSlot, kDelete);
    EG_FreeSketch(graphics);
    if (error) return error;
    marks.flags |= kGraphicsWritten;
    std::memcpy(marks.insertName, blockName.c_str(), std::min<size_t>(blockName.size(), 19));
    marks.insertName[std::min<size_t>(blockName.size(), 19)] = 0;
    return writeMarks(drawing_, generic, marks) ? 0 : 141;
}

int DrawingWalk::attdefBlock(DWORD generic, Marks& marks, DWORD& reference) {
    reference = 0;
    for (DWORD occurrence = EG_GenericGetNxtOcc(drawing_, generic, 0); occurrence;
         occurrence = EG_GenericGetNxtOcc(drawing_, generic, occurrence)) {
        BYTE record[64];
        if (EG_GetObjectData(drawing_, occurrence, sizeof record, record) &&
            (foundation::loadU32(record + 44) & 0x1000))
            reference = occurrence;
    }
    if (!reference) return 0;
    BYTE lineType, lineColour, fillType, fillColour;
    ObjectLook look;
    if (!EG_GetObjectAttributes(drawing_, reference, &lineType, &lineColour, &fillType, &fillColour) ||
        !(look.layerMask = EG_GetCalcObj(drawing_, reference)))
        return 142;
    WORD block = 0;
    char name[41] = "", label[81] = "", first[64] = "";
    if (!EG_GetGenericSymDef(drawing_, generic, &block, name, label)) return 142;
    std::string blockName = symbolBlockName(c_, names_, name, false, oemTexts);
    std::string layer = layerName(c_, look.layerMask);
    bool hasAttributes = EG_GetNextAttribute(drawing_, reference, 0, first) != 0;
    RecordWriter blocks(c_, kDxfSlot);
    EntityWriter inBlock(c_, kDxfSlot);
    int written = 0;
    if (blocks.block(layer, blockName, hasAttributes ? 66 : 64, {0, 0}) ||
        blocks.insert(layer, marks.insertName, {0, 0}, 1, 1, 0, false))
        return 142;
    if (int error = attributes(reference, look, true, inBlock, written)) return error;
    if (blocks.endBlock(layer)) return 142;
    marks.flags |= kAttdefWritten;
    std::memcpy(marks.insertName, blockName.c_str(), std::min<size_t>(blockName.size(), 19));
    marks.insertName[std::min<size_t>(blockName.size(), 19)] = 0;
    return writeMarks(drawing_, generic, marks) ? 0 : 141;
}

int DrawingWalk::symbol(DWORD id, const ObjectLook& look) {
    // A symbol's own graphics hold no symbols; one found there is left out.
    if (w_.target() == kSymbolSlot) return 0;
    DWORD generic = EG_SymbolGetGeneric(drawing_, id);
    if (!generic) return 144;
    Marks marks;
    if (!readMarks(drawing_, generic, marks)) return 143;
    if (!(marks.flags & kGraphicsWritten))
        if (int error = graphicsBlock(generic, look, marks)) return error;
    if ((c_.flags & kAttdefBlocks) && !(marks.flags & kAttdefWritten)) {
        DWORD reference = 0;
        if (int error = attdefBlock(generic, marks, reference)) return error;
    }
    BYTE record[64];
    if (!EG_GetObjectData(drawing_, id, sizeof record, record)) return 142;
    char first[64] = "";
    bool withAttributes = EG_GetNextAttribute(drawing_, id, 0, first) != 0;
    // Every occurrence is inserted, the reference occurrence too, with its own scales.
    if (int error = w_.symbolInsert(look, marks.insertName, pointAt(record + 36), f64(record + 18), f64(record + 26),
                                    short(foundation::loadU16(record + 34)), withAttributes))
        return error;
    if (!withAttributes) return 0;
    int written = 0;
    if (int error = attributes(id, look, false, w_, written)) return error;
    return w_.seqEnd(look);
}

// Generic symbols whose name holds "*" get a name "R%d" that DXF accepts; the symbols of
// the drawing are gathered on the way.
int renameStarGenerics(WORD drawing, std::vector<DWORD>& symbols) {
    int number = 1;
    symbols.clear();
    for (DWORD id = EG_GetNextObject(drawing, kAllLayers, 0); id; id = EG_GetNextObject(drawing, kAllLayers, id)) {
        if (EG_GetObjectType(id) != 10) continue;
        symbols.push_back(id);
        DWORD generic = EG_SymbolGetGeneric(drawing, id);
        WORD block = 0;
        char name[41] = "", label[81] = "";
        if (!generic || !EG_GetGenericSymDef(drawing, generic, &block, name, label)) return 1;
        if (!std::strchr(name, '*')) continue;
        bool renamed = false;
        for (; !renamed && number < 9999; ++number) {
            char candidate[16];
            wsprintf(candidate, "R%d", number);
            renamed = EG_SetGenericSymDef(drawing, generic, 1, candidate) != 0;
        }
        if (!renamed) MSG_Debug("Re-d\xE9signation symbole ECHOUE\n");
    }
    return 0;
}

// Zeroes the marks of every generic symbol in use; 0, or the error.
int clearMarks(WORD drawing, const std::vector<DWORD>& symbols) {
    if (symbols.empty()) return 0;
    if (EG_DefineAdditionalData(drawing, kMarksType, kMarksSize) == 0xFFFF) return 140;
    for (DWORD id : symbols) {
        DWORD generic = EG_SymbolGetGeneric(drawing, id);
        if (!generic) return 144;
        if (!writeMarks(drawing, generic, Marks{})) return 141;
    }
    return 0;
}

} // namespace

int prepareDrawing(ExportContext& c, WORD& copy, std::vector<DWORD>& symbols) {
    copy = 0;
    symbols.clear();
    if (!c.drawing) return 0;
    // The export renames generics and writes marks: it works on a copy of the drawing.
    copy = EG_CopySketch(c.drawing);
    if (!copy) return 148;
    return renameStarGenerics(copy, symbols);
}

int translateDrawing(ExportContext& c, WORD drawing, const std::vector<DWORD>& symbols) {
    if (!drawing) return 0;
    WORD exported = c.drawing;
    c.drawing = drawing;
    int error = clearMarks(drawing, symbols);
    BlockNames names;
    if (!error) error = DrawingWalk(c, drawing, kEntitiesSlot, names).run();
    resetNodePool(c);
    c.drawing = exported;
    return error;
}

} // namespace cadxchg

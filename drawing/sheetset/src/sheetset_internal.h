// What every part of Sheetset shares: the library's instance (for its own texts), the
// failure report convention, the schema's indexes, the byte layout of its records, and
// the small record and relation helpers the operations are written with.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "foundation/byte_io.h"
#include "recsto/recsto.h"
#include "sheetset/sheetset.h"
#include "tracer/tracer.h"

namespace sheetset {

// This library's instance handle, received at load: traces look its texts up with it.
extern HINSTANCE instance;
// The clipboard format "H_Sheetset", registered at load.
extern UINT clipboardFormat;
// "DRAWUIDS" of "CIRQAL.INI" was "VRAI" at load: entities are drawn with their identifier.
extern bool drawUids;

// Traces a failure under `title` with message `message`; gives the failure status 1
// (or the message id when the caller answers with it).
template <class... Args>
inline int report(UINT title, UINT message, Args... args) {
    MSG_Err_FRS(instance, title, message, args...);
    return 1;
}
// Traces and answers the message id itself (message 1: "already reported").
inline int fail(UINT title, UINT message) {
    MSG_Err_FRS(instance, title, message);
    return int(message);
}

// ---- Schema -------------------------------------------------------------------------------
enum : WORD {
    kAtt = 2,
    kSym = 3,
    kPtc = 4,
    kSeg = 5,
    kBou = 6,
    kGrp = 7,
    kObj = 8,
    kFol = 9,
    kLst = 10,
    kSig = 11,
    kRelSymObj = 110,
    kRelPtcObj = 111,
    kRelSegObj = 112,
    kRelBouObj = 113,
    kRelAttObj = 114,
    kRelGrpObj = 115,
    kRelObjAtt = 116,
    kRelSymPtc = 117,
    kRelObgSeg = 118,
    kRelObdSeg = 119,
    kRelLstObj = 120,
    kRelGrpMem = 121,
    kChainSegXxx = 122,
    kRelBouPtc = 123,
};

constexpr int kCurrentMajor = 32, kCurrentMinor = 504;
constexpr int kInfoBlockSize = 2 * DM_INFO_SIZE; // structure header and the client's bytes

inline DWORD makeId(WORD type, DWORD occurrence) { return (occurrence << 16) | type; }
inline WORD typeOf(DWORD id) { return WORD(id & 0xFFFF); }
inline WORD occurrenceOf(DWORD id) { return WORD(id >> 16); }

constexpr DWORD kHeaderId = (1u << 16) | kFol;
constexpr DWORD kFrameId = (1u << 16) | kSym;
constexpr DWORD kSelectionId = (1u << 16) | kLst;
constexpr DWORD kStandardId = (2u << 16) | kLst;

// Byte offsets inside the records.
namespace fol {
constexpr int kSketch = 0, kZone = 2, kStrTab = 18, kSymlib = 20, kKeyVal = 22, kMode = 26, kStCompact = 28,
              kStVir = 30, kStSil = 38, kStSilh = 46, kStVect = 50, kStIni = 58, kCTrPc = 74, kCBrPc = 75,
              kRayPc = 76, kTTrBn = 77, kCTrBn = 78, kTBrBn = 79, kCBrBn = 80, kCTrBb = 81, kCBrBb = 82,
              kRayBb = 83, kTypSl = 84, kColSl = 85, kTTrSl = 86, kLgrRv = 87, kHgtRv = 88, kDrawSlots = 89,
              kValidSlots = 121, kSize = 153;
}
namespace ent { // entity header, first 26 bytes of every entity
constexpr int kRect = 0, kPoint = 16, kFlags = 24, kFlags2 = 25, kSize = 26;
enum : BYTE { kInvalid = 0x01, kConnected = 0x02, kSelected = 0x10, kStandard = 0x20, kGrouped = 0x40 };
constexpr BYTE kAnchored = 0x01; // second flag byte
}
// A library attribute placement flag: the attribute is made with every symbol placed.
constexpr BYTE kMandatory = 2;
namespace att {
constexpr int kName = 26, kValue = 28, kStyle = 32, kR90 = 34, kType = 35, kStyle2 = 36, kSize = 38;
enum : BYTE { kFixed = 0x40, kVisible = 0x80 };
}
namespace sym {
constexpr int kP90 = 26, kR90 = 27, kFamily = 28, kBib = 29, kPlane = 31, kSize = 32;
}
namespace ptc {
constexpr int kNumber = 26, kCpt = 27, kSize = 28;
}
namespace bou {
constexpr int kType = 26, kSize = 27;
}
namespace seg {
constexpr int kType = 26, kR90 = 27, kCentring = 28, kSize = 30;
constexpr BYTE kBusBar = 0x80, kCableBits = 0x70;
}
namespace grp {
constexpr int kCompact = 26, kLevel = 28, kSize = 30;
}
namespace sig {
constexpr int kColB = 0, kRayB = 1, kColS = 2, kTTrS = 3, kColRe = 4, kColRs = 5, kName = 6, kUser = 8,
              kCompa = 12, kLarGr = 14, kLarSe = 15, kSize = 16;
}
namespace sil { // silhouette record of the STANDARD's cursor
constexpr int kKind = 0, kValues = 4, kShape = 20, kCentring = 21, kFixed = 22, kSize = 23;
enum : int { kRectangle = 1, kSegment = 2, kGraphic = 3 };
}
constexpr int kEntityRecordSize[] = {0, 0, att::kSize, sym::kSize, ptc::kSize, seg::kSize, bou::kSize, grp::kSize};

inline bool isEntityType(WORD type) { return type >= kAtt && type <= kGrp; }

// ---- Record helpers ----------------------------------------------------------------------
// The record's bytes, valid until the zone next grows; null (after the store's trace)
// when it does not exist.
inline BYTE* record(WORD folio, DWORD id) { return static_cast<BYTE*>(DM_RECAdr(folio, id)); }
inline BYTE* header(WORD folio) { return record(folio, kHeaderId); }

inline uint16_t u16(const BYTE* p) { return foundation::loadU16(p); }
inline uint32_t u32(const BYTE* p) { return foundation::loadU32(p); }
inline void put16(BYTE* p, uint32_t v) { foundation::storeU16(p, uint16_t(v)); }
inline void put32(BYTE* p, uint32_t v) { foundation::storeU32(p, v); }

inline POINT loadPoint(const BYTE* p) { return POINT{LONG(int32_t(u32(p))), LONG(int32_t(u32(p + 4)))}; }
inline void storePoint(BYTE* p, const POINT& v) { put32(p, uint32_t(v.x)), put32(p + 4, uint32_t(v.y)); }
inline RECT loadRect(const BYTE* p) {
    return RECT{LONG(int32_t(u32(p))), LONG(int32_t(u32(p + 4))), LONG(int32_t(u32(p + 8))),
                LONG(int32_t(u32(p + 12)))};
}
inline void storeRect(BYTE* p, const RECT& r) {
    put32(p, uint32_t(r.left)), put32(p + 4, uint32_t(r.top));
    put32(p + 8, uint32_t(r.right)), put32(p + 12, uint32_t(r.bottom));
}
inline RECT entityRect(const BYTE* r) { return loadRect(r + ent::kRect); }
inline POINT entityPoint(const BYTE* r) { return loadPoint(r + ent::kPoint); }
// The rectangle of a point grown by `d` on every side (y up).
inline RECT around(const POINT& p, int d) { return RECT{p.x - d, p.y + d, p.x + d, p.y - d}; }
inline bool samePoint(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
// Whether an entity belongs to the STANDARD; whether a segment is drawn as a cable.
inline bool inStandard(const BYTE* r) { return (r[ent::kFlags] & ent::kStandard) != 0; }
inline bool isCable(const BYTE* segment) { return (segment[seg::kR90] & seg::kCableBits) != 0; }
// The symbol library of a folio; 0 when its header cannot be read.
inline WORD libraryOf(WORD folio) {
    const BYTE* h = header(folio);
    return h ? u16(h + fol::kSymlib) : 0;
}

// Every destination of a relation from `source`, in relation order; false on failure.
bool related(WORD folio, DWORD source, WORD relation, std::vector<DWORD>& out);
// The first destination (0 for none) or the source of `destination`; 0 on failure too.
DWORD firstRelated(WORD folio, DWORD source, WORD relation);
DWORD inverse(WORD folio, DWORD destination, WORD relation);
// Every record of a type in occurrence order; false on failure.
bool recordsOf(WORD folio, WORD type, std::vector<DWORD>& out);
// The entity of an object (inverse of the shared entity-to-object arrival); 0 for none.
inline DWORD entityOf(WORD folio, DWORD object) { return inverse(folio, object, kRelSymObj); }
// An object turned into its entity, any other identifier kept.
inline DWORD asEntity(WORD folio, DWORD id) { return typeOf(id) == kObj ? entityOf(folio, id) : id; }
// The 32-bit handle stored in a header's client callback slot.
inline DWORD slotOf(const BYTE* h, int base, int type) { return u32(h + base + 4 * type); }

// ---- Folio data model (data_model.cpp, entities.cpp) -------------------------------------
int iFL_FolStructure(WORD folio);
int iFL_FolDataManip(WORD folio, int operation, BOOL withDrawing);
int iFL_FolGetRel(int type);
int iFL_FolRecCre(WORD folio, int type, DWORD uid, DWORD* out);
int iFL_FolRecDel(WORD folio, DWORD id);
// How many identifiers the folio gave out; an edit that fails after it created (and undid)
// records sets it back, so that a failed edit leaves the folio exactly as it was.
DWORD identifiersGiven(WORD folio);
void setIdentifiersGiven(WORD folio, DWORD given);
DWORD iFL_FolGetObj(WORD folio, DWORD entity);
int iFL_FolDuplicObj(WORD source, DWORD entity, WORD target, DWORD* out);
// The owner's attribute of that name: its id, 0 when none, -1 on failure.
LONG attributeByName(WORD folio, DWORD owner, const char* name);
// Writes the identifier of an entity beside it when DRAWUIDS was on.
void drawIdentifier(HDC dc, WORD folio, DWORD value, const BYTE* entity);

// Carries an older folio zone into `folio` (current schema); 0 or 1.
int iFL_FolUpdate(WORD old, int oldMajor, int oldMinor, WORD folio);
// An old group graphic (a segment of bytes) read again as a very-compact drawing; 0 or 1.
int iFL_FolGrpEgToEg2(WORD* graphic);
// Folio compaction: unused library symbols dropped, library and zone packed; 0 or 1.
int compactFolio(WORD folio);
// The flattened folio on a device, and a folio read back from one.
int FL_FolToFlat(WORD folio, WORD device);
WORD FL_FolUnflat(WORD device, BYTE* updated);

// ---- Lists (lists.cpp) ----------------------------------------------------------------------
int putInStandard(WORD folio, DWORD entity);
// The single member of the STANDARD as an entity; 0 when it holds none or several.
DWORD standardSingleEntity(WORD folio);
// Deletes every entity of the STANDARD with its attributes.
int deleteStandard(WORD folio);
// Empties the selection, adding each entity's rectangle to `redraw`.
int emptySelection(WORD folio, RECT* redraw);
// Selects an entity with what cannot be separated from it (with its group, with its
// connections when asked); deselects one (an entity or its object); 0 or 1.
int selectEntity(WORD folio, DWORD entity, bool withGroup, bool withConnections, RECT* redraw);
int deselectEntity(WORD folio, DWORD id, bool withGroup, RECT* redraw);
// Takes the anchored segments out of the selection, keeping everything else.
int deselectAnchoredSegments(WORD folio, RECT* redraw);
// Completes the selection into a standard set: options bit 0 drops connection points, bit
// 1 attributes; with `cables`, cables ending on a selected junction come along anchored.
int completeSelection(WORD folio, bool cables, int options, RECT* redraw);
// The single piece of a list (selection or STANDARD): 1 with `*out` set, 0 when none or
// several, -1 on failure.
int listSingleObject(WORD folio, DWORD list, DWORD* out);
// Count of a list's objects and per entity type (index type - 1); 0 or 1.
int listCounts(WORD folio, DWORD list, int* count, int counts[7]);
// Adds the rectangle of every visible entity of a list (anchored ones only when asked).
int accumulateListRect(WORD folio, DWORD list, bool withAnchored, RECT* redraw);
// Deletes an entity with its attributes (their strings released).
int deleteEntityWithAttributes(WORD folio, DWORD entity);

// ---- STANDARD primitives and list repairs (standard_list.cpp, list_cleanup.cpp) ------------
// Puts an entity into the STANDARD unless it is a member already; 0 or 1.
int FL_LstStdPutObj(WORD folio, DWORD entity);
// Nonzero when the entity (or the object's entity) is a member of the STANDARD.
int FL_LstStandard(WORD folio, DWORD entity);
// Takes every object out of the STANDARD, making them the selection when `select` (anchored
// segments excepted); their rectangles are added to `redraw` (may be null); 0 or 1.
int FL_LstStdRemove(WORD folio, bool select, RECT* redraw);
// Validity of the STANDARD from its members' invalid flags; 0 or 1.
int iFL_EdtStdGetVal(WORD folio, bool* valid);
// A fresh unique identifier for every member object; 0 or 1.
int FL_LstStdSetNew(WORD folio);
// Junctions at the free ends of the STANDARD's segments, put into the STANDARD; 0 or 1.
int FL_LstStdCreBou(WORD folio, bool cables);
// Clears the list flags no list backs and empties the STANDARD: the flags cleared, -1 on
// failure.
int iFL_FolResetList(WORD folio);
// Deletes attributes without owner, then cleans the lists; 0 or 1.
int iFL_FolVerify(WORD folio, int oldVersion, int newVersion);

// ---- Deleting list contents (list_deletion.cpp) ---------------------------------------------
// Each adds the rectangles it changed to `redraw` (may be null); 0 or 1.
int FL_LstAttDelete(WORD folio, DWORD attribute, RECT* redraw);
int FL_LstAttDelAll(WORD folio, DWORD entityOrObject, RECT* redraw);
// Deletes a point and cleans its junction; `junction` gets the junction if it stays.
int FL_LstPtcDelete(WORD folio, DWORD point, RECT* redraw, DWORD* junction);
// Deletes a selected symbol with its points and attributes; with `reconnectWires` the wires
// that met on it in line are joined again.
int FL_LstSelSymDel(WORD folio, DWORD symbol, bool reconnectWires, RECT* redraw);
// Deletes the selection as it stands (already completed), then checks every segment's ends
// and, with `merge`, merges aligned segments.
int deleteSelection(WORD folio, bool merge, bool isolatedAttributes, RECT* redraw);

// ---- Copying lists (list_copy.cpp) ------------------------------------------------------------
// Copies a list of `source` into the selection or the STANDARD of `target` (emptied first),
// relations between the copies rebuilt; a failure removes every copy; 0 or 1.
int FL_LstCopyToLst(WORD source, DWORD sourceList, WORD target, DWORD targetList, RECT* redraw);

// ---- Inserting the STANDARD (standard_insertion.cpp) -------------------------------------------
// One segment of the STANDARD cut at the folio junctions of the cutting-object table that
// lie on it (its pieces inserted too); `code` 17 (move bit) keeps anchored cables; 0 or 1.
int iFL_EdtSegInsert(WORD folio, int code, DWORD segment, bool* valid);
// One junction of the STANDARD merged with the folio junction at its point, or cutting the
// folio segments it lies on; more than four segments on one side refuse it (`valid` false).
int iFL_EdtBouInsert(WORD folio, DWORD junction, bool* valid);
// The symbols (other than `excluded`) whose points hang on a junction: at most `capacity`
// stored, all counted; more fail.
int iFL_EdtSymOnBou(WORD folio, DWORD junction, DWORD excluded, int capacity, WORD* count, DWORD* out);

// ---- Groups (groups.cpp) ---------------------------------------------------------------------
// Dissolves every selected group that is not itself a member; 0 or 1.
int dissolveSelectedGroups(WORD folio, RECT* redraw);
// Groups the selection as it stands (with the drawing's selected graphics when `graphics`);
// the group, or, when too little was grouped and the group was dissolved at once, its
// first member (0 when none); 0 on failure, which leaves the drawing's graphics in place.
DWORD groupSelection(WORD folio, bool graphics, RECT* redraw);

// ---- Placing through the STANDARD (standard_placement.cpp) -----------------------------------
// Positions a drag or a sizing may reach: every sum of such a position and an offset
// between two of them stays a LONG.
inline bool withinEditLimits(const POINT& p) {
    constexpr LONG kLimit = LONG(1) << 30;
    return p.x >= -kLimit && p.x <= kLimit && p.y >= -kLimit && p.y <= kLimit;
}
// One drag step to `p` (null: the validity as it stands): 0 valid, -1 invalid, 1 failure.
int iFL_EdtStdVirMov(WORD folio, const POINT* p, int code);
// Final validation and insertion of the STANDARD: 0 inserted, -1 refused (`valid` false,
// the STANDARD deleted) or inserted with merged segments, 1 failure.
int iFL_EdtStdInsert(WORD folio, int code, bool autoRotate, RECT* redraw, bool* valid);
// Selects every entity whose rectangle lies inside `area`; 0 or 1.
int selectInRect(WORD folio, const RECT& area, RECT* redraw);
// Sizes the single object of the STANDARD to the pointer (standard_resize.cpp): 0 valid or
// nothing to size, -1 invalid, 1 failure.
int iFL_EdtStdResize(WORD folio, const POINT* p, int code);

// ---- The STANDARD's cursor (standard_cursor*.cpp) ------------------------------------------
// Makes the STANDARD of `target` a copy of the selection of `source` (completed first; with
// `cables`, cables ending on selected junctions follow, anchored) with its cursor at
// `reference`: a silhouette beyond 100 objects, and, with `graphics`, the selected graphics
// of the source's drawing as a compact model. The previous cursor goes first. 0 or 1.
int createCursor(WORD target, WORD source, const POINT& reference, bool graphics, bool cables);
// Deletes the STANDARD with its cursor (compact model, silhouette and its graphics); 0 or 1.
int deleteCursor(WORD folio);
// Deletes the silhouette's records and type; their graphics are freed, or only forgotten
// when they belong to another zone (a copied folio); 0 or 1.
int dropSilhouette(WORD folio, bool freeGraphics);
// Moves the silhouette to `p` (ends held by anchored junctions stay); 0 or 1.
int moveSilhouette(WORD folio, const POINT& p);
// The folio's drawing when it holds objects and some of them are selected, else 0.
WORD drawingWithSelection(WORD folio);

// ---- Callbacks (callbacks.cpp) -------------------------------------------------------------
constexpr int kSlots = 8;
DWORD registerCallback(void* function);
void* callbackOf(DWORD handle);
void clearCallbacks(BYTE* header);
// Asks the client's validation callbacks about every entity of the STANDARD, against the
// entities of the cutting-object table it meets (or none); an entity refused gets the
// invalid flag and `valid` turns false. 0, or 1 when a callback failed.
int validateWithCallbacks(WORD folio, bool* valid);

// ---- Library links (library_links.cpp) ---------------------------------------------------
// The library symbol behind a folio symbol; 0 when it has none, (DWORD)-1 on failure.
DWORD librarySymbolOf(WORD folio, DWORD symbol);
// Name (8 bytes) and graphic of a library symbol; 0 or 1.
int librarySymbolDefinition(WORD library, DWORD libSymbol, char* name, WORD* graphic);
// Copies the symbol of occurrence `occurrence` of the source folio's library into the target
// folio's; its occurrence there, 0 on failure.
WORD copyLibrarySymbol(WORD source, WORD occurrence, WORD target);
// Drops the library symbols no folio symbol uses, packs the library and, through
// `packZone`, the folio zone, and renumbers the symbols' library references; 0 or 1.
int compactLibrary(WORD folio, const std::function<int()>& packZone);

// ---- Connection types and connectivity (connection_types.cpp, connectivity.cpp) -----------
BYTE* iFL_FolSigDefine(WORD folio, int code, const BYTE* definition, DWORD* usage);
// The junctions of a connection recomputation by their point.
using JunctionIndex = std::map<std::pair<LONG, LONG>, DWORD>;
int iFL_FolCreBouIFN(WORD folio, const POINT& p, JunctionIndex& index, DWORD* out);
int iFL_FolResetConn(WORD folio);

// ---- Segments (segment_geometry.cpp, segment_links.cpp, segment_join.cpp) ---------------
int iFL_SegGetExt(WORD folio, DWORD segment, POINT* first, POINT* second, BYTE* anchoredMask);
int iFL_SegDefine(WORD folio, DWORD segment, const POINT& p1, const POINT& p2);
int iFL_SegDefCab(WORD folio, DWORD segment, const POINT& p1, const POINT& p2);
int iFL_SegLinkToExt(WORD folio, WORD relation, DWORD entity, DWORD segment);
int iFL_SegCreBouExt(WORD folio, DWORD segment, bool cablesAllowed, DWORD* first, DWORD* second);
int iFL_SegSplit(WORD folio, DWORD segment, const POINT& p, DWORD junction, DWORD* out);
int iFL_SegConnByBou(WORD folio, DWORD j1, DWORD j2, RECT* redraw, DWORD* out);
// Moves every segment end, connection point and bus bar of junction `from` onto `to`,
// however many; 0 or 1.
int moveOnto(WORD folio, DWORD from, DWORD fromObject, DWORD to, DWORD toObject);
int iFL_SegMergeAll(WORD folio, bool includeStandard, RECT* redraw);
// The same merge at the given junctions only (those an edit touched); merges, -1 on failure.
int mergeAlignedAt(WORD folio, const std::vector<DWORD>& junctions, bool includeStandard, RECT* redraw);
int iFL_SegTypCompat(WORD folio, int t1, int t2);
int iFL_SegIsOnPoint(WORD folio, DWORD segment, const POINT& p, int tolerance, int* where);
int iFL_SegBouPurge(WORD folio, DWORD* junction, RECT* redraw);
// The polyline of a segment or cable from its shape, centring and ends; false for a cable
// shape outside 1..4 (the points made so far are kept).
bool segmentPolyline(BYTE shape, BYTE centring, const POINT& p1, const POINT& p2, std::vector<POINT>& out);
// The cutting-object table: entities met by an insertion, appended to by splits.
std::vector<DWORD>& cuttingObjects();

// ---- Attribute records (attribute_records.cpp) ------------------------------------------------
// The attribute's rectangle from its text (a fixed one keeps its own outside EDIBIB); 0 or 1.
int attributeRect(WORD folio, DWORD attribute);

// ---- Display (display_*.cpp) -----------------------------------------------------------------
bool attributeShown(WORD folio, const BYTE* attribute);
inline bool inEdibib(const BYTE* h) { return (u16(h + fol::kMode) & 3) == 2; }
// The text of an attribute's value (79 characters at most); false on failure.
bool attributeText(WORD folio, const BYTE* attribute, char text[80]);

// ---- Symbols, terminals and attribute editing (symbols.cpp, symbol_rotation.cpp,
// symbol_update.cpp, attribute_editing.cpp) -------------------------------------------
// Whether a symbol's rectangle, moved by `delta`, stays inside the coordinate range.
bool fitsMoved(const RECT& r, const POINT& delta);
// A connection point of `symbol` (0: a free terminal) from a library connection point,
// with its junction and mandatory attributes, all put into the STANDARD; 0 or 1.
int iFL_EdtCrePtc(WORD folio, DWORD symbol, DWORD libraryPoint, const POINT& p, DWORD* out);
// Turns a symbol to `*position` (0xFF: its next permitted position); `*position` answers
// the position reached, 0xFF when unchanged. With `check`, a symbol whose library forbids
// automatic turning keeps its position. 0 or 1.
int rotateSymbol(WORD folio, DWORD symbol, bool check, BYTE* position, RECT* redraw);
int iFL_EdtRotAtt(WORD folio, const POINT& centre, int from, int to, DWORD attribute, RECT* redraw);
// The library element that defines an owner's attributes and the rotation position its
// placements are read at: 0 (element 0 when the owner has none), 1 on failure, 3022 when
// a symbol or connection point lacks its library element.
int libraryElementOf(WORD folio, DWORD owner, DWORD* element, BYTE* position);
// The library placement of an attribute (0 when it has none); 0 or 1.
int attributePlacement(WORD folio, DWORD attribute, DWORD* placement);
// An attribute of `owner` named `name` (null: the placement's name), from a library
// placement or plain with the type byte; into the STANDARD when asked; 0 or 1.
int iFL_EdtCreAttribute(WORD folio, DWORD owner, DWORD placement, BYTE type, const char* name, bool intoStandard,
                        RECT* redraw, DWORD* out);
// What an attribute modification changes (each when given).
struct AttributeChange {
    const POINT* offset = nullptr;
    const POINT* origin = nullptr;
    const DWORD* style = nullptr;
    const BYTE* characteristic = nullptr;
    const BYTE* rotation = nullptr;
};
int modifyAttribute(WORD folio, DWORD attribute, const AttributeChange& change, RECT* redraw);
int iFL_EdtAttUpdate(WORD folio, DWORD symbol, DWORD flags, RECT* redraw);

// ---- Library symbol editing inside a folio (edibib.cpp) -----------------------------------
// The symbol in edition and its library symbol (0 when none and not required); 0 or 1.
int iFL_EdsGetSymEdi(WORD folio, bool required, DWORD* symbol, DWORD* librarySymbol);
int iFL_EdsCreBibAtt(WORD folio, DWORD element, const char* name, const POINT& offset, DWORD* placement);
int iFL_EdsCreBibPtc(WORD folio, DWORD librarySymbol, const POINT& p, BYTE cpt, DWORD* out, BYTE* number);
int iFL_EdsLinkAll(WORD folio, bool renumber);
int iFL_EdsSynchron(WORD folio, RECT* redraw);

// ---- Putting a folio back after a half-done edit (folio_rollback.cpp) ---------------------
// Copies of what an edit may change, taken before it changes anything: the folio's records
// and, while the folio edits a symbol of its library, the library's records. restore()
// copies them back and sets the reference counts of the strings they share back to what
// they were (0, or 1 when nothing could be kept or copying back failed). While a keeper
// holds, no string is freed and the group graphics of deleted records are freed only when
// the keeper goes, unless the folio was put back. One keeper at a time: a `Keep::Folio`
// keeper asked for while another keeps a folio keeps nothing (`ready()` false), and its edit
// must fail before it changes anything; any other then keeps nothing and lets its edit go on
// under the other keeper (an edit made by a client callback inside a kept edit).
class FolioRollback {
public:
    // The folio always (with its library while that is being edited); the same, or nothing
    // while another keeper holds; both only while the folio edits a symbol of its library
    // (otherwise nothing is kept and restore() puts nothing back).
    enum class Keep { Folio, FolioUnlessKept, WhileEditingLibrary };
    explicit FolioRollback(WORD folio, Keep keep = Keep::Folio);
    ~FolioRollback();
    FolioRollback(const FolioRollback&) = delete;
    FolioRollback& operator=(const FolioRollback&) = delete;
    // The edit may go on: all that had to be kept is.
    bool ready() const { return !wanted_ || copy_ != 0; }
    // Copies are held: restore() puts something back.
    bool keeps() const { return copy_ != 0; }
    int restore();

private:
    struct KeptTable {
        int table;
        std::vector<std::pair<int, int>> strings; // atom, count before the edit, by atom
    };
    WORD folio_;
    bool wanted_ = true;
    WORD copy_ = 0, library_ = 0, libraryCopy_ = 0;
    std::vector<KeptTable> tables_;
};
// A group's compact graphic let go.
void releaseCompact(WORD folio, DWORD compact);
// A reference to a string of a folio's table taken (the atom, 0 on failure) or let go, as
// every edit of a folio takes and lets go of them, so that a keeper can put them back.
int addString(int table, const char* text);
void releaseString(int table, int atom);

// ---- Where symbols, segments and junctions lie (folio_index.cpp) --------------------------
// An entity about to be created, put into the STANDARD or changed in place is unsettled:
// filed again at the next question. An edit that moves many entities drops the folio's
// index instead; a deleted entity is forgotten.
void unsettleEntity(WORD folio, DWORD entity);
void forgetEntity(WORD folio, DWORD entity);
void forgetFolioIndex(WORD folio);
// Every live symbol, segment or junction of `type` whose rectangle meets `area`, in
// occurrence order, as a walk of the records would find them; false on failure.
bool entitiesMeeting(WORD folio, WORD type, const RECT& area, std::vector<DWORD>& out);
// For tests: every question is asked of the records too, and the answers that differ are
// counted (the records' answer is given).
void checkFolioIndex(bool on);
int folioIndexMisses();

// ---- Validation of the STANDARD (validation*.cpp) -------------------------------------------
// Validates every member of the STANDARD against the folio entities near it (gathered
// into the cutting-object table); operation code 16 copy or creation, 17 move. `valid`
// answers the position; 0, or 1 on failure.
int iFL_SvalidAll(WORD folio, int code, bool autoRotate, bool withAnchored, bool deleteInvalidAttributes,
                  bool* valid);
void initCuttingObjects();
int iFL_SvaCutCre(WORD folio, WORD type, const RECT& area, int code);
int iFL_SvaCutAdd(WORD folio, DWORD entity);
// Deletes the entity of a table entry from the folio and clears the entry.
int iFL_SvaCutDel(WORD folio, size_t index);
int iFL_SvaPtcIsBtn(WORD folio, DWORD point, bool* terminal, DWORD* symbol);
int iFL_SvaLogSymRct(WORD folio, DWORD symbol, RECT* out);

} // namespace sheetset

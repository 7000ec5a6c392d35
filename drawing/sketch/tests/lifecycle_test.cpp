// Drawings as a whole: created, duplicated, freed, and written to and read from files,
// memory blocks and the clipboard with every object type.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "bitmaps.h"
#include "dib.h"
#include "lifecycle.h"
#include "memguard/memguard.h"
#include "sample_objects.h"
#include "sketch_fixture.h"
#include "strtab/strtab.h"
#include "symbols.h"
#include "texts.h"

using namespace sketch;

namespace {

// A drawing holding one object of every type, a symbol with an attribute and a bitmap.
void fill(WORD drawing) {
    BYTE* h = headerOf(drawing);
    addSampleShapes(drawing, h, "plain \xe0 text");
    auto bytes = samplePicture(3, 2, 64);
    HGLOBAL dib = DIB_FromMemory(DWORD(bytes.size()), bytes.data(), FALSE);
    IG_BmpCreate(drawing, h, nullptr, &dib);
    WORD scratch = newDrawing(FALSE);
    IG_SegCreate(scratch, headerOf(scratch), kSampleSegment);
    DWORD block = EG_VCompactCreate(scratch, nullptr, 0);
    freeDrawing(scratch);
    POINT where{100, 100};
    DWORD symbol = EG_CreateSymbol(drawing, nullptr, WORD(block), "SYM", &where, 1.0, 90, FALSE, 42, "a symbol");
    EG_VCompactFree(&block);
    IG_AttrCreate(drawing, h, symbol, "REF", "Reference", "K7", &where, nullptr, 0, 0, 0, 0);
    putU16(h + hdr::kSizeTable, 0x0707);
    h[hdr::kMode2] = 1;
}

// What a drawing holds, in a form two drawings can be compared by.
std::string describe(WORD drawing) {
    std::string out;
    BYTE* h = headerOf(drawing);
    for (int type = kSeg; type <= kAtg; ++type) {
        if (type == kBmp + 1 || type == kBmp + 2) continue;
        DWORD id = 0;
        while (DM_RECNxt(drawing, WORD(type), id, &id) == 0 && id) {
            BYTE image[kObjectBufferSize] = {};
            DM_RECSwp(drawing, id, 0, image);
            char line[200];
            std::snprintf(line, sizeof line, "%d:%d", type, idOccurrence(id));
            out += line;
            if (isObjectType(type)) {
                RECT r = getRect(image);
                std::snprintf(line, sizeof line, " [%ld %ld %ld %ld]", long(r.left), long(r.top), long(r.right), long(r.bottom));
                out += line;
            }
            if (type == kTxt) out += " '" + textString(h, getU16(image + kTxtAtom)) + "'";
            if (type == kTxt || type == kSym) out += " owner " + std::to_string(IG_TxtIsAnAttr(drawing, id));
            if (type == kSyg) {
                RECT r{};
                EG_VCompactGetRect(getU16(image + kSygGraphics), FALSE, &r);
                out += " graphics " + std::to_string(int64_t(r.right) - r.left);
            }
            if (type == kBmp) {
                RECT r{};
                DIB_GetBitRect(dibHandle(getU32(image + kBmpMemory)), &r);
                out += " bitmap " + std::to_string(r.right) + "x" + std::to_string(r.top);
            }
            out += "\n";
        }
    }
    out += "size " + std::to_string(getU16(h + hdr::kSizeTable)) + " mode2 " + std::to_string(h[hdr::kMode2]);
    DM_Unlock(drawing);
    return out;
}

std::string tempPath(const char* name) { return std::string(::testing::TempDir()) + name; }

} // namespace

class LifecycleTest : public DrawingTest {};

TEST_F(LifecycleTest, EveryObjectTypeMakesTheRoundTripThroughFileMemoryAndClipboard) {
    fill(drawing);
    std::string expected = describe(drawing);
    // File, with other data before and after the drawing.
    std::string path = tempPath("drawing.skt");
    OFSTRUCT info{};
    HFILE out = OpenFile(path.c_str(), &info, OF_CREATE | OF_WRITE);
    _lwrite(out, "HEAD", 4);
    ASSERT_EQ(EG_WriteFileSketch(drawing, out), 1);
    _lwrite(out, "TAIL", 4);
    _lclose(out);
    HFILE in = OpenFile(path.c_str(), &info, OF_READ);
    char head[4];
    _lread(in, head, 4);
    WORD fromFile = EG_ReadFileSketch(in);
    ASSERT_NE(fromFile, 0);
    char tail[5] = {};
    EXPECT_EQ(_lread(in, tail, 4), 4u);
    EXPECT_STREQ(tail, "TAIL") << "the file is left just after the drawing";
    _lclose(in);
    EXPECT_EQ(describe(fromFile), expected);

    // Memory block and clipboard.
    HGLOBAL block = EG_WriteMemSketch(drawing);
    ASSERT_NE(block, nullptr);
    WORD fromMemory = EG_ReadMemSketch(block);
    ASSERT_NE(fromMemory, 0);
    EXPECT_EQ(describe(fromMemory), expected);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    ASSERT_EQ(EG_SetClipboardData(&block), 1);
    EXPECT_EQ(block, nullptr);
    HANDLE data = EG_GetClipboardData();
    ASSERT_NE(data, nullptr);
    WORD fromClipboard = EG_ReadMemSketch(static_cast<HGLOBAL>(data));
    EmptyClipboard();
    CloseClipboard();
    ASSERT_NE(fromClipboard, 0);
    EXPECT_EQ(describe(fromClipboard), expected);

    // A copy is independent: freeing the original leaves it whole.
    WORD copy = EG_CopySketch(fromClipboard);
    ASSERT_NE(copy, 0);
    EXPECT_EQ(EG_FreeSketch(fromClipboard), 0);
    EXPECT_EQ(describe(copy), expected);
    EXPECT_EQ(EG_FreeSketch(copy), 0);
    EXPECT_EQ(EG_FreeSketch(fromFile), 0);
    EXPECT_EQ(EG_FreeSketch(fromMemory), 0);
}

// A named save goes aside under a name of its own: a file the user keeps at "<name>.tmp"
// is neither followed nor overwritten, and nothing else stays beside the drawing.
TEST_F(LifecycleTest, NamedSaveLeavesTheFolderAsItWasButForTheDrawing) {
    fill(drawing);
    const std::string folder = tempPath("named_save");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/drawing.skt";
    std::ofstream(path + ".tmp") << "the user's";
    ASSERT_EQ(IG_CommSktToFile(drawing, path.c_str(), 0), 0);
    EXPECT_EQ(foundation_testing::readFile(path + ".tmp"), "the user's");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"drawing.skt", "drawing.skt.tmp"}));
    int status = -1;
    WORD back = IG_CommFileToSkt(path.c_str(), 0, &status);
    ASSERT_NE(back, 0);
    EXPECT_EQ(describe(back), describe(drawing));
    EXPECT_EQ(EG_FreeSketch(back), 0);
}

TEST_F(LifecycleTest, AFileReadRebuildsTheExtentsFromEveryObjectOfEveryLayer) {
    fill(drawing);
    // A second layer holds a segment reaching nearly to the bottom of the range, drawn 20
    // units wide (line type 48 + 20), so that its graphic rectangle passes the object's.
    BYTE* h = header();
    putU32(h + hdr::kCurrentLayer, layerId(2));
    const POINT low[2] = {{-3, -2000000000}, {-7, -1}};
    DWORD wide = IG_SegCreate(drawing, h, low);
    ASSERT_NE(wide, 0u);
    std::vector<BYTE> image = record(wide);
    image[kLineTypeAt] = 48 + 20;
    ASSERT_TRUE(writeRecord(drawing, wide, image.data()));
    // The extents written are wrong on purpose: a file's are rebuilt, never taken.
    putRect(h + hdr::kExtent, RECT{1, 1, 1, 1});
    putRect(h + hdr::kGraphExtent, RECT{1, 1, 1, 1});
    std::string path = tempPath("extents.skt");
    OFSTRUCT info{};
    HFILE out = OpenFile(path.c_str(), &info, OF_CREATE | OF_WRITE);
    ASSERT_EQ(EG_WriteFileSketch(drawing, out), 1);
    _lclose(out);
    HFILE in = OpenFile(path.c_str(), &info, OF_READ);
    WORD back = EG_ReadFileSketch(in);
    _lclose(in);
    ASSERT_NE(back, 0);

    // Every object by type, each record copied out: what the extents must unite.
    BYTE* b = headerOf(back);
    RECT objects{}, graphic{};
    int count = 0;
    for (int type = kSeg; type <= kBmp; ++type) {
        DWORD id = 0;
        while (DM_RECNxt(back, WORD(type), id, &id) == 0 && id) {
            BYTE copy[kObjectBufferSize];
            ASSERT_TRUE(readRecord(back, id, copy));
            RECT g{};
            IG_DataGraphRect(back, b, id, nullptr, nullptr, &g);
            unite(objects, getRect(copy + kHeadRect));
            unite(graphic, g);
            ++count;
        }
    }
    EXPECT_EQ(count, 10) << "six shapes, a bitmap, a symbol, its attribute and the wide segment";
    RECT extent = getRect(b + hdr::kExtent), graphicExtent = getRect(b + hdr::kGraphExtent);
    auto text = [](const RECT& r) {
        return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
               std::to_string(r.bottom);
    };
    EXPECT_EQ(text(extent), text(objects));
    EXPECT_EQ(text(graphicExtent), text(graphic));
    EXPECT_EQ(extent.left, -2000000000);
    EXPECT_EQ(extent.right, 2000000000);
    EXPECT_EQ(std::min(extent.top, extent.bottom), -2000000000);
    EXPECT_EQ(std::min(graphicExtent.top, graphicExtent.bottom), -2000000000 - 10) << "half the wide segment's width";
    DM_Unlock(back);
    EXPECT_EQ(EG_FreeSketch(back), 0);
    std::remove(path.c_str());
}

TEST_F(LifecycleTest, VertexRelationsKeepTheirFlagsThroughAReload) {
    HGLOBAL block = EG_WriteMemSketch(drawing);
    WORD back = EG_ReadMemSketch(block);
    _MEM_Free(block, MEM_HERE);
    ASSERT_NE(back, 0);
    for (WORD relation : {WORD(kRelPllVtx), WORD(kRelPgnVtx)}) {
        int source = 0, destination = 0;
        DWORD before = 0, after = 0;
        ASSERT_EQ(DM_TypRel(drawing, relation, &source, &destination, &before), 0);
        ASSERT_EQ(DM_TypRel(back, relation, &source, &destination, &after), 0);
        EXPECT_EQ(after, before) << relation;
    }
    EXPECT_EQ(EG_FreeSketch(back), 0);
}

TEST_F(LifecycleTest, CompactDrawingsAreNotWritten) {
    WORD compact = IG_DataNew(0, TRUE);
    ASSERT_NE(compact, 0);
    std::string traces = tracesOf([&] { EXPECT_EQ(EG_WriteMemSketch(compact), nullptr); });
    EXPECT_NE(traces.find("Writing COMPACTs is refused now"), std::string::npos) << traces;
    // Refused before a byte reaches the caller's file.
    std::string path = tempPath("compact.skt");
    OFSTRUCT info{};
    HFILE out = OpenFile(path.c_str(), &info, OF_CREATE | OF_WRITE);
    EXPECT_EQ(EG_WriteFileSketch(compact, out), 0);
    _lclose(out);
    EXPECT_EQ(foundation_testing::readFile(path), "");
    std::remove(path.c_str());
    ASSERT_EQ(EG_ChangeCptToEtd(compact), 1);
    HGLOBAL block = EG_WriteMemSketch(compact);
    EXPECT_NE(block, nullptr);
    if (block) _MEM_Free(block, MEM_HERE);
    EXPECT_EQ(EG_FreeSketch(compact), 0);
}

// The bytes of a file the drawing is written to after the process freed memory full of
// `marker`.
std::string savedAfter(WORD drawing, const std::string& marker) {
    foundation_testing::fillFreedMemory(marker);
    std::string path = tempPath("saved.skt");
    OFSTRUCT info{};
    HFILE out = OpenFile(path.c_str(), &info, OF_CREATE | OF_WRITE);
    EXPECT_EQ(EG_WriteFileSketch(drawing, out), 1);
    _lclose(out);
    std::string bytes = foundation_testing::readFile(path);
    std::remove(path.c_str());
    return bytes;
}

std::string bytesOf(HGLOBAL block) {
    std::string bytes(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
    GlobalUnlock(block);
    _MEM_Free(block, MEM_HERE);
    return bytes;
}

TEST_F(LifecycleTest, SavedBytesAreOnlyWhatTheDrawingHolds) {
    fill(drawing);
    const std::string first = "<<first freed string>>", second = "{{second freed string}}";
    const std::string saved = savedAfter(drawing, first);
    EXPECT_EQ(savedAfter(drawing, second), saved) << "the same drawing from another history";
    EXPECT_FALSE(foundation_testing::holdsMarker(saved, first));
    foundation_testing::fillFreedMemory(first);
    const std::string memory = bytesOf(EG_WriteMemSketch(drawing));
    foundation_testing::fillFreedMemory(second);
    EXPECT_EQ(bytesOf(EG_WriteMemSketch(drawing)), memory);
    EXPECT_FALSE(foundation_testing::holdsMarker(memory, first));
    DWORD graphics = EG_VCompactCreate(drawing, nullptr, 0);
    foundation_testing::fillFreedMemory(first);
    const std::string flat = bytesOf(EG_WriteMemVCompact(graphics));
    foundation_testing::fillFreedMemory(second);
    EXPECT_EQ(bytesOf(EG_WriteMemVCompact(graphics)), flat);
    EXPECT_FALSE(foundation_testing::holdsMarker(flat, first));
    EG_VCompactFree(&graphics);
}

TEST_F(LifecycleTest, SavingLeavesNoGuardedHandleOfAFreedBlock) {
    fill(drawing);
    const std::vector<WORD> before = foundation_testing::guardedHandlesOfFreedBlocks(_MEM_Handle16to32);
    for (int round = 0; round < 3; ++round) {
        std::string saved = savedAfter(drawing, "x");
        HGLOBAL block = EG_WriteMemSketch(drawing);
        ASSERT_NE(block, nullptr);
        _MEM_Free(block, MEM_HERE);
    }
    EXPECT_EQ(foundation_testing::guardedHandlesOfFreedBlocks(_MEM_Handle16to32), before);
}

TEST_F(LifecycleTest, StreamsThatAreNotDrawingsAreRefusedWithoutLeftovers) {
    HGLOBAL block = EG_WriteMemSketch(drawing);
    ASSERT_NE(block, nullptr);
    auto* bytes = static_cast<BYTE*>(GlobalLock(block));
    std::string all(reinterpret_cast<char*>(bytes), GlobalSize(block));
    size_t tag = all.find("SKTCH32");
    ASSERT_NE(tag, std::string::npos);
    bytes[tag] = 'X';
    GlobalUnlock(block);
    std::string traces = tracesOf([&] { EXPECT_EQ(EG_ReadMemSketch(block), 0); });
    EXPECT_NE(traces.find("Les donn\xc3\xa9" "es ne constituent pas un segment Sketch"), std::string::npos) << traces;
    _MEM_Free(block, MEM_HERE);
    EXPECT_EQ(EG_ReadMemSketch(nullptr), 0);
}

TEST_F(LifecycleTest, SettingsCopyAndGlobalBytes) {
    WORD other = EG_InitSketch();
    header()[hdr::kSizeTable] = 99;
    header()[hdr::kTextColour] = 111;
    header()[hdr::kModified] = 1;
    ASSERT_EQ(EG_CopySketchData(drawing, other), 1);
    BYTE* h = headerOf(other);
    EXPECT_EQ(h[hdr::kSizeTable], 99);
    EXPECT_EQ(h[hdr::kTextColour], 111);
    EXPECT_EQ(h[hdr::kModified], 0) << "the modified flag is not a setting";
    DM_Unlock(other);
    EXPECT_EQ(EG_VerifySketch(other), 0);
    EXPECT_EQ(EG_FreeSketch(other), 0);
    std::string traces = tracesOf([&] { EXPECT_EQ(EG_FreeSketch(other), 1); });
    EXPECT_NE(traces.find("Cannot find dwidSktC here!"), std::string::npos);
    BYTE value = 0;
    EXPECT_EQ(EG_GlobalSetBYTE(1, nullptr, &value), 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(EG_GlobalSetBYTE(2, nullptr, &value), 0);
}

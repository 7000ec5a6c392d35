// The tables that model blocks and symbol model blocks share (characteristics, values,
// accessories, lists, combinations, matrix, references), under headers and entries of
// different widths. A ModelLayout says where each block kind keeps them; ModelTables
// reads them through a BlockView and checks every table, row and index before use.
#pragma once

#include "block_view.h"
#include "catx/res_bloc_mod.h"

#include <initializer_list>

namespace catx {

enum ModelTable { Caracts, Values, Accessories, ListA, ListB, ListD, Combis, References, ListE, TableCount };

struct ModelLayout {
    size_t headerSize;
    size_t countAt[TableCount];   // header field of each table's count (0: the kind has no such table)
    size_t offsetAt[TableCount];  // header field of each table's offset
    size_t entrySize[TableCount];
    size_t widthAt, rowCountAt, matrixAt, poolAt, designationPoolAt;
    // Fields inside the entries.
    size_t caractIdAt, caractFirstValueAt, caractNameAt, caractParamsAt;
    size_t accLetterAt, accNameAt, accParamsAt;
    size_t listDTextAt;
};

extern const ModelLayout modelLayout;
extern const ModelLayout symbolModelLayout;

// The widest matrix: a combination record holds 16 row bytes.
constexpr WORD maxMatrixWidth = 16;

class ModelTables {
public:
    ModelTables(const BYTE* block, DWORD size, const ModelLayout& layout) : view(block, size), layout_(layout) {}

    // The block has one of the tags, version 100 and its whole header.
    bool open(std::initializer_list<WORD> tags);
    WORD tag() { return view.u16(0); }
    size_t count(ModelTable t) { return layout_.countAt[t] ? view.u16(layout_.countAt[t]) : 0; }
    // The table lies inside the block (refuses the block otherwise).
    bool need(ModelTable t) { return view.table(view.u32(layout_.offsetAt[t]), count(t), layout_.entrySize[t]); }
    size_t entry(ModelTable t, size_t i) { return view.u32(layout_.offsetAt[t]) + i * layout_.entrySize[t]; }
    const char* text(uint32_t offset) { return view.text(pool(), offset); }
    const char* textAt(size_t field) { return text(view.u32(field)); }
    const char* designation(uint32_t offset);
    // The matrix: width at most 16 and every row inside the block.
    bool needMatrix();
    WORD width() { return view.u16(layout_.widthAt); }
    size_t rowCount() { return view.u16(layout_.rowCountAt); }
    const BYTE* row(size_t r) { return view.bytes(view.u32(layout_.matrixAt) + r * width(), width()); }
    // A combination's row and reference index, checked against the row and reference counts.
    bool combiRow(size_t combi, size_t& row);
    bool combiReference(size_t combi, size_t& reference);
    // First characteristic with that id; -1 when none.
    long findCaract(WORD id);
    const ModelLayout& layout() const { return layout_; }

    BlockView view;

private:
    Pool pool() { return view.poolToEnd(view.u32(layout_.poolAt)); }
    const ModelLayout& layout_;
};

// The holders' blocks opened with their layouts.
struct ModelBlock : ModelTables {
    explicit ModelBlock(const CResBloc& holder)
        : ModelTables(holder.GetBlock(), holder.GetBlockSize(), modelLayout) {}
    bool open() { return ModelTables::open({RESBLOC_TAG_MOD, RESBLOC_TAG_MOD_ACC, RESBLOC_TAG_MOD_ACC_ALONE}); }
};
struct SymbolModelBlock : ModelTables {
    explicit SymbolModelBlock(const CResBloc& holder)
        : ModelTables(holder.GetBlock(), holder.GetBlockSize(), symbolModelLayout) {}
    bool open()
    {
        return ModelTables::open({RESBLOC_TAG_SYMBMOD, RESBLOC_TAG_SYMBMOD_PART, RESBLOC_TAG_SYMBMOD_PART2});
    }
};

// Opens the holder's block as B, runs a shared reader on it and leaves the outputs
// cleared when it answers nothing.
template <class B, class Read, class... Outputs> int readOrClear(const CResBloc& holder, Read read, Outputs&... outputs)
{
    clearOutputs(outputs...);
    B m(holder);
    const int n = m.open() ? read(m) : 0;
    if (!n) clearOutputs(outputs...);
    return n;
}

// Readers that the model and symbol model holders share; each clears its outputs, checks
// what it reads and gives 0 (or FALSE) for a block that does not hold together.
namespace model {

int caractValues(ModelTables& m, WORD id, CWordArray& valueIds, CWordArray& flags, CStringArray& texts,
                 CStringArray* secondTexts);
int caractParams(ModelTables& m, CWordArray& ids, CWordArray* words2, CWordArray* params[5]);
int listKinds(ModelTables& m, ModelTable list, CWordArray& indexes, CWordArray& kinds, CStringArray& texts);
int listAParams(ModelTables& m, CWordArray& indexes, CWordArray* params[5]);
int listD(ModelTables& m, CStringArray& texts, CWordArray* params[5]);
int listE(ModelTables& m, CWordArray& words, CStringArray& texts);
// Letters, names and any words of the accessories (word field offsets, -1 ends the list).
int accessories(ModelTables& m, CString& letters, CStringArray& names,
                std::initializer_list<std::pair<size_t, CWordArray*>> words);
int matrixRows(ModelTables& m, WORD& width, CStringArray& rows);
int rowRefs(ModelTables& m, WORD row, CWordArray& combiIds, CWordArray& refWords, CStringArray& references,
            CStringArray& designations);
BOOL combiTables(ModelTables& m, WORD& width, WORD& count, const BYTE*& combis, const BYTE*& matrix,
                 const BYTE*& refs, LPCSTR& pool);
int combis(ModelTables& m, int max, CombiRecord* records);
int refs(ModelTables& m, int max, RefRecord* records);
// Values of the matrix characteristics `ids` in every combination of the reference.
BOOL refValues(ModelTables& m, LPCSTR reference, BOOL firstOnly, CByteArray& values);

} // namespace model
} // namespace catx

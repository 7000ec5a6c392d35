// The tables shared by model and symbol model blocks (see model_tables.h).
#include "model_tables.h"

#include <cstring>

namespace catx {

const ModelLayout modelLayout = {
    122,
    {44, 46, 52, 48, 50, 54, 58, 62, 64},
    {74, 78, 86, 82, 118, 90, 94, 102, 106},
    {38, 14, 40, 16, 16, 14, 8, 10, 6},
    56, 60, 98, 110, 114,
    2, 12, 30, 16,
    2, 36, 28,
    10,
};

// Symbol model blocks have no list B; their references' designations share the one pool.
const ModelLayout symbolModelLayout = {
    92,
    {28, 30, 32, 34, 0, 36, 40, 44, 46},
    {52, 56, 60, 64, 0, 68, 72, 80, 84},
    {32, 10, 20, 16, 16, 16, 8, 10, 6},
    38, 42, 76, 88, 88,
    0, 10, 24, 14,
    2, 16, 8,
    12,
};

bool ModelTables::open(std::initializer_list<WORD> tags)
{
    if (!view.holds(0, layout_.headerSize) || view.u16(2) != RESBLOC_VERSION) return view.fail();
    for (WORD t : tags)
        if (view.u16(0) == t) return true;
    return view.fail();
}

const char* ModelTables::designation(uint32_t offset)
{
    return view.text(view.poolToEnd(view.u32(layout_.designationPoolAt)), offset);
}

bool ModelTables::needMatrix()
{
    if (width() > maxMatrixWidth) return view.fail();
    return view.table(view.u32(layout_.matrixAt), rowCount(), width());
}

bool ModelTables::combiRow(size_t combi, size_t& row)
{
    row = view.u16(entry(Combis, combi) + 4);
    return row < rowCount() ? true : view.fail();
}

bool ModelTables::combiReference(size_t combi, size_t& reference)
{
    reference = view.u16(entry(Combis, combi) + 6);
    return reference < count(References) ? true : view.fail();
}

long ModelTables::findCaract(WORD id)
{
    for (size_t i = 0; i < count(Caracts); ++i)
        if (view.u16(entry(Caracts, i) + layout_.caractIdAt) == id) return long(i);
    return -1;
}

namespace model {

int caractValues(ModelTables& m, WORD id, CWordArray& valueIds, CWordArray& flags, CStringArray& texts,
                 CStringArray* secondTexts)
{
    if (!m.need(Caracts) || !m.need(Values)) return 0;
    const long c = m.findCaract(id);
    if (c < 0) return 0;
    const size_t first = m.view.u16(m.entry(Caracts, size_t(c)) + m.layout().caractFirstValueAt);
    size_t end = first;
    while (end < m.count(Values) && m.view.u16(m.entry(Values, end)) == id) ++end;
    const int n = int(end - first);
    valueIds.SetSize(n), flags.SetSize(n), texts.SetSize(n);
    if (secondTexts) secondTexts->SetSize(n);
    for (int i = 0; i < n; ++i) {
        const size_t e = m.entry(Values, first + i);
        valueIds[i] = m.view.u16(e + 2);
        texts[i] = m.text(m.view.u32(e + 4));
        flags[i] = m.view.u16(e + 8) == 1 ? 1 : 0;
        if (secondTexts) (*secondTexts)[i] = m.text(m.view.u32(e + 10));
    }
    return m.view.ok() ? n : 0;
}

namespace {

void sizeAll(int n, CWordArray* arrays[5])
{
    for (int p = 0; p < 5; ++p) arrays[p]->SetSize(n);
}
void readParams(ModelTables& m, size_t at, int i, CWordArray* params[5])
{
    for (int p = 0; p < 5; ++p) (*params[p])[i] = m.view.u16(at + 2 * p);
}

} // namespace

int caractParams(ModelTables& m, CWordArray& ids, CWordArray* words2, CWordArray* params[5])
{
    if (!m.need(Caracts)) return 0;
    const int n = int(m.count(Caracts));
    ids.SetSize(n);
    if (words2) words2->SetSize(n);
    sizeAll(n, params);
    for (int i = 0; i < n; ++i) {
        const size_t e = m.entry(Caracts, i);
        ids[i] = m.view.u16(e + m.layout().caractIdAt);
        if (words2) (*words2)[i] = m.view.u16(e + 2);
        readParams(m, e + m.layout().caractParamsAt, i, params);
    }
    return m.view.ok() ? n : 0;
}

int listKinds(ModelTables& m, ModelTable list, CWordArray& indexes, CWordArray& kinds, CStringArray& texts)
{
    if (!m.need(list)) return 0;
    const int n = int(m.count(list));
    indexes.SetSize(n), kinds.SetSize(n), texts.SetSize(n);
    for (int i = 0; i < n; ++i) {
        const size_t e = m.entry(list, i);
        indexes[i] = WORD(i);
        kinds[i] = m.view.u16(e);
        texts[i] = m.textAt(e + 12);
    }
    return m.view.ok() ? n : 0;
}

int listAParams(ModelTables& m, CWordArray& indexes, CWordArray* params[5])
{
    if (!m.need(ListA)) return 0;
    const int n = int(m.count(ListA));
    indexes.SetSize(n);
    sizeAll(n, params);
    for (int i = 0; i < n; ++i) {
        indexes[i] = WORD(i);
        readParams(m, m.entry(ListA, i) + 2, i, params);
    }
    return m.view.ok() ? n : 0;
}

int listD(ModelTables& m, CStringArray& texts, CWordArray* params[5])
{
    if (!m.need(ListD)) return 0;
    const int n = int(m.count(ListD));
    texts.SetSize(n);
    sizeAll(n, params);
    for (int i = 0; i < n; ++i) {
        const size_t e = m.entry(ListD, i);
        texts[i] = m.textAt(e + m.layout().listDTextAt);
        readParams(m, e, i, params);
    }
    return m.view.ok() ? n : 0;
}

int listE(ModelTables& m, CWordArray& words, CStringArray& texts)
{
    if (!m.need(ListE)) return 0;
    const int n = int(m.count(ListE));
    words.SetSize(n), texts.SetSize(n);
    for (int i = 0; i < n; ++i) {
        const size_t e = m.entry(ListE, i);
        words[i] = m.view.u16(e);
        texts[i] = m.textAt(e + 2);
    }
    return m.view.ok() ? n : 0;
}

int accessories(ModelTables& m, CString& letters, CStringArray& names,
                std::initializer_list<std::pair<size_t, CWordArray*>> words)
{
    if (!m.need(Accessories)) return 0;
    const int n = int(m.count(Accessories));
    names.SetSize(n);
    for (const auto& w : words) w.second->SetSize(n);
    CString all(' ', n);
    for (int i = 0; i < n; ++i) {
        const size_t e = m.entry(Accessories, i);
        all.SetAt(i, char(m.view.u8(e + m.layout().accLetterAt)));
        names[i] = m.textAt(e + m.layout().accNameAt);
        for (const auto& w : words) (*w.second)[i] = m.view.u16(e + w.first);
    }
    if (!m.view.ok()) return 0;
    letters = all;
    return n;
}

int matrixRows(ModelTables& m, WORD& width, CStringArray& rows)
{
    if (!m.needMatrix()) return 0;
    const int n = int(m.rowCount());
    rows.SetSize(n);
    for (int r = 0; r < n; ++r) rows[r] = CString(reinterpret_cast<const char*>(m.row(r)), m.width());
    if (!m.view.ok()) return 0;
    width = m.width();
    return n;
}

int rowRefs(ModelTables& m, WORD row, CWordArray& combiIds, CWordArray& refWords, CStringArray& references,
            CStringArray& designations)
{
    if (!m.need(Combis) || !m.need(References)) return 0;
    const size_t total = m.count(Combis);
    auto rowOf = [&](size_t c) { return m.view.u16(m.entry(Combis, c) + 4); };
    // The table is sorted by row: narrow the start down in ten steps first.
    size_t start = 0;
    if (total > 50) {
        const size_t step = total / 10;
        for (size_t probe = step / 2; probe < total; probe += step) {
            const WORD r = rowOf(probe);
            if (r > row) break;
            if (r < row) start = probe;
        }
    }
    while (start < total && rowOf(start) < row) ++start;
    size_t end = start;
    while (end < total && rowOf(end) == row) ++end;
    const int n = int(end - start);
    combiIds.SetSize(n), refWords.SetSize(n), references.SetSize(n), designations.SetSize(n);
    for (int i = 0; i < n; ++i) {
        size_t ref;
        if (!m.combiReference(start + i, ref)) return 0;
        const size_t e = m.entry(References, ref);
        combiIds[i] = m.view.u16(m.entry(Combis, start + i) + 2);
        refWords[i] = m.view.u16(e);
        references[i] = m.textAt(e + 2);
        designations[i] = m.designation(m.view.u32(e + 6));
    }
    return m.view.ok() ? n : 0;
}

namespace {

// Every combination points at a row and a reference that exist.
bool combisHoldTogether(ModelTables& m)
{
    if (!m.need(Combis) || !m.need(References) || !m.needMatrix()) return false;
    size_t row, ref;
    for (size_t c = 0; c < m.count(Combis); ++c)
        if (!m.combiRow(c, row) || !m.combiReference(c, ref)) return false;
    return true;
}

} // namespace

BOOL combiTables(ModelTables& m, WORD& width, WORD& count, const BYTE*& combis, const BYTE*& matrix,
                 const BYTE*& refs, LPCSTR& pool)
{
    if (!combisHoldTogether(m)) return FALSE;
    const Pool p = m.view.poolToEnd(m.view.u32(m.layout().poolAt));
    if (!m.view.ok()) return FALSE;
    width = m.width();
    count = WORD(m.count(Combis));
    combis = m.count(Combis) ? m.view.bytes(m.entry(Combis, 0), 0) : nullptr;
    matrix = m.rowCount() && m.width() ? m.row(0) : nullptr;
    refs = m.count(References) ? m.view.bytes(m.entry(References, 0), 0) : nullptr;
    pool = reinterpret_cast<LPCSTR>(m.view.bytes(p.start, 0));
    return TRUE;
}

int combis(ModelTables& m, int max, CombiRecord* records)
{
    if (max <= 0 || !records || !combisHoldTogether(m)) return 0;
    const int n = std::min(max, int(m.count(Combis)));
    for (int i = 0; i < n; ++i) {
        size_t row = 0, ref = 0;
        m.combiRow(i, row), m.combiReference(i, ref);
        CombiRecord& r = records[i];
        std::memset(&r, 0, sizeof r);
        r.row = WORD(row);
        r.id = m.view.u16(m.entry(Combis, i) + 2);
        if (const BYTE* bytes = m.row(row)) std::memcpy(r.values, bytes, m.width());
        r.reference = m.textAt(m.entry(References, ref) + 2);
    }
    if (!m.view.ok()) return std::memset(records, 0, sizeof *records * size_t(n)), 0;
    return n;
}

int refs(ModelTables& m, int max, RefRecord* records)
{
    if (max <= 0 || !records || !m.need(References)) return 0;
    const int n = std::min(max, int(m.count(References)));
    for (int i = 0; i < n; ++i) {
        const size_t e = m.entry(References, i);
        records[i].reference = m.textAt(e + 2);
        records[i].designation = m.designation(m.view.u32(e + 6));
        records[i].word = m.view.u16(e);
    }
    if (!m.view.ok()) return std::memset(records, 0, sizeof *records * size_t(n)), 0;
    return n;
}

BOOL refValues(ModelTables& m, LPCSTR reference, BOOL firstOnly, CByteArray& values)
{
    if (!combisHoldTogether(m)) return FALSE;
    long found = -1;
    for (size_t i = 0; i < m.count(References) && found < 0; ++i)
        if (sameText(m.textAt(m.entry(References, i) + 2), reference)) found = long(i);
    if (found < 0 || !m.view.ok()) return FALSE;
    const WORD w = m.width();
    int filled = 0;
    for (size_t c = 0; c < m.count(Combis); ++c) {
        size_t row = 0, ref = 0;
        m.combiRow(c, row), m.combiReference(c, ref);
        if (ref != size_t(found)) continue;
        values.SetSize((filled + 1) * w);
        const BYTE* bytes = m.row(row);
        for (WORD j = 0; j < w; ++j) values[filled * w + j] = bytes[j];
        ++filled;
        if (firstOnly) break;
    }
    return m.view.ok();
}

} // namespace model
} // namespace catx

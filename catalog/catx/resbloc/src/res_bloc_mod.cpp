// Readers of the model block (see catx/res_bloc_mod.h): header, characteristics, values,
// lists, accessories and the texts of the tag-specific part. The combination readers
// are in res_bloc_mod_combis.cpp, the standard-catalogue part in res_bloc_mod_std.cpp.
#include "catx/res_bloc_mod.h"

#include "model_tables.h"

using namespace catx;

namespace {

// The tag-300 part runs from 122 to 188.
constexpr size_t completeModelSize = 188;

} // namespace

BOOL CResBlocMod::IsValid() const
{
    ModelBlock m(*this);
    return m.open();
}

BOOL CResBlocMod::GetHeader(WORD& version, WORD& word4, WORD& word6, WORD& word8) const
{
    clearOutputs(version, word4, word6, word8);
    ModelBlock m(*this);
    if (!m.open()) return FALSE;
    version = m.view.u16(2), word4 = m.view.u16(4), word6 = m.view.u16(6), word8 = m.view.u16(8);
    return TRUE;
}

int CResBlocMod::GetCaractsEx(CWordArray& ids, CWordArray& words4, CWordArray& words6, CWordArray& words8,
                              CWordArray& types, CWordArray& words14, CDWordArray& defaults, CDWordArray& flags,
                              CStringArray& names, CWordArray& words0) const
{
    clearOutputs(ids, words4, words6, words8, types, words14, defaults, flags, names, words0);
    ModelBlock m(*this);
    if (!m.open() || !m.need(Caracts)) return 0;
    const int n = int(m.count(Caracts));
    for (CWordArray* a : {&ids, &words4, &words6, &words8, &types, &words14, &words0}) a->SetSize(n);
    defaults.SetSize(n), flags.SetSize(n), names.SetSize(n);
    for (int i = 0; i < n; ++i) {
        const size_t e = m.entry(Caracts, i);
        const long def = m.view.i32(e + 26);
        words0[i] = m.view.u16(e);
        ids[i] = m.view.u16(e + 2);
        words4[i] = m.view.u16(e + 4);
        words6[i] = m.view.u16(e + 6);
        words8[i] = m.view.u16(e + 8);
        types[i] = m.view.u16(e + 10);
        // A characteristic with a default hands it out in place of word 14 too.
        words14[i] = def == RESBLOC_NO_DEFAULT ? m.view.u16(e + 14) : WORD(def);
        defaults[i] = DWORD(def);
        flags[i] = 1;
        names[i] = m.textAt(e + 30);
    }
    if (!m.view.ok()) return clearOutputs(ids, words4, words6, words8, types, words14, defaults, flags, names, words0), 0;
    return n;
}

int CResBlocMod::GetCaracts(CWordArray& ids, CWordArray& words4, CWordArray& words6, CWordArray& words8,
                            CWordArray& types, CWordArray& words14, CDWordArray& defaults, CDWordArray& flags,
                            CStringArray& names) const
{
    CWordArray words0;
    return GetCaractsEx(ids, words4, words6, words8, types, words14, defaults, flags, names, words0);
}

BOOL CResBlocMod::GetCaractComments(CWordArray& ids, CStringArray& comments) const
{
    clearOutputs(ids, comments);
    ModelBlock m(*this);
    if (!m.open() || !m.need(Caracts)) return FALSE;
    const int n = int(m.count(Caracts));
    ids.SetSize(n), comments.SetSize(n);
    bool any = false;
    for (int i = 0; i < n; ++i) {
        const size_t e = m.entry(Caracts, i);
        const uint32_t comment = m.view.u32(e + 34);
        if (comment == 0) {
            ids[i] = 0;
            continue;
        }
        ids[i] = m.view.u16(e + 2);
        comments[i] = m.text(comment);
        any = true;
    }
    if (!m.view.ok()) return clearOutputs(ids, comments), FALSE;
    return any;
}

int CResBlocMod::GetCaractParams(CWordArray& ids, CWordArray& params1, CWordArray& params2, CWordArray& params3,
                                 CWordArray& params4, CWordArray& params5) const
{
    CWordArray* params[5] = {&params1, &params2, &params3, &params4, &params5};
    return readOrClear<ModelBlock>(
        *this, [&](ModelTables& m) { return model::caractParams(m, ids, nullptr, params); }, ids, params1,
        params2, params3, params4, params5);
}

int CResBlocMod::GetCaractValuesEx(WORD id, CWordArray& valueIds, CWordArray& flags, CStringArray& texts,
                                   CStringArray& secondTexts) const
{
    return readOrClear<ModelBlock>(
        *this, [&](ModelTables& m) { return model::caractValues(m, id, valueIds, flags, texts, &secondTexts); },
        valueIds, flags, texts, secondTexts);
}

int CResBlocMod::GetCaractValues(WORD id, CWordArray& valueIds, CWordArray& flags, CStringArray& texts) const
{
    CStringArray secondTexts;
    return GetCaractValuesEx(id, valueIds, flags, texts, secondTexts);
}

int CResBlocMod::GetListA(CWordArray& indexes, CWordArray& kinds, CStringArray& texts) const
{
    return readOrClear<ModelBlock>(
        *this, [&](ModelTables& m) { return model::listKinds(m, ListA, indexes, kinds, texts); }, indexes, kinds,
        texts);
}

int CResBlocMod::GetListB(CWordArray& indexes, CWordArray& kinds, CStringArray& texts) const
{
    return readOrClear<ModelBlock>(
        *this, [&](ModelTables& m) { return model::listKinds(m, ListB, indexes, kinds, texts); }, indexes, kinds,
        texts);
}

int CResBlocMod::GetListAParams(CWordArray& indexes, CWordArray& params1, CWordArray& params2,
                                CWordArray& params3, CWordArray& params4, CWordArray& params5) const
{
    CWordArray* params[5] = {&params1, &params2, &params3, &params4, &params5};
    return readOrClear<ModelBlock>(
        *this, [&](ModelTables& m) { return model::listAParams(m, indexes, params); }, indexes, params1, params2,
        params3, params4, params5);
}

int CResBlocMod::GetListD(CStringArray& texts, CWordArray& params1, CWordArray& params2, CWordArray& params3,
                          CWordArray& params4, CWordArray& params5) const
{
    CWordArray* params[5] = {&params1, &params2, &params3, &params4, &params5};
    return readOrClear<ModelBlock>(
        *this, [&](ModelTables& m) { return model::listD(m, texts, params); }, texts, params1, params2, params3,
        params4, params5);
}

int CResBlocMod::GetListE(CWordArray& words, CStringArray& texts) const
{
    return readOrClear<ModelBlock>(
        *this, [&](ModelTables& m) { return model::listE(m, words, texts); }, words, texts);
}

int CResBlocMod::GetAccessories(CString& letters, CStringArray& names, CWordArray& kinds, CWordArray& words6,
                                CWordArray& words10, CWordArray& words0) const
{
    return readOrClear<ModelBlock>(
        *this,
        [&](ModelTables& m) {
            return model::accessories(m, letters, names, {{4, &kinds}, {6, &words6}, {10, &words10}, {0, &words0}});
        },
        letters, names, kinds, words6, words10, words0);
}

int CResBlocMod::GetAccList(CString& letters, CStringArray& names, CWordArray& words8) const
{
    return readOrClear<ModelBlock>(
        *this, [&](ModelTables& m) { return model::accessories(m, letters, names, {{8, &words8}}); }, letters,
        names, words8);
}

int CResBlocMod::GetAccParams(CString& letters, CWordArray& params1, CWordArray& params2, CWordArray& params3,
                              CWordArray& params4) const
{
    CStringArray names;
    return readOrClear<ModelBlock>(
        *this,
        [&](ModelTables& m) {
            return model::accessories(m, letters, names,
                                      {{28, &params1}, {30, &params2}, {32, &params3}, {34, &params4}});
        },
        letters, params1, params2, params3, params4);
}

BOOL CResBlocMod::GetAccInfo(char letter, DWORD& value16, DWORD& value20, DWORD& value24, WORD& word14,
                             WORD& word8, WORD& word12) const
{
    clearOutputs(value16, value20, value24, word14, word8, word12);
    ModelBlock m(*this);
    if (!m.open() || !m.need(Accessories)) return FALSE;
    for (size_t i = 0; i < m.count(Accessories); ++i) {
        const size_t e = m.entry(Accessories, i);
        if (char(m.view.u8(e + 2)) != letter) continue;
        value16 = m.view.u32(e + 16), value20 = m.view.u32(e + 20), value24 = m.view.u32(e + 24);
        word14 = m.view.u16(e + 14), word8 = m.view.u16(e + 8), word12 = m.view.u16(e + 12);
        return TRUE;
    }
    return FALSE;
}

BOOL CResBlocMod::HasHierarchy() const
{
    ModelBlock m(*this);
    if (!m.open()) return FALSE;
    const WORD indicator = m.view.u16(20);
    return indicator == 1 || indicator == 2;
}

void CResBlocMod::GetHierInfo(WORD& word, DWORD& value) const
{
    word = 0, value = 1;
    ModelBlock m(*this);
    if (!m.open()) return;
    word = m.view.u16(24), value = m.view.u32(26);
}

BOOL CResBlocMod::GetModRefInfo(DWORD& value1, DWORD& value2, DWORD& value3) const
{
    value1 = value2 = value3 = 1;
    ModelBlock m(*this);
    if (!m.open() || m.tag() != RESBLOC_TAG_MOD || !m.view.holds(0, completeModelSize)) return FALSE;
    value1 = m.view.u32(126), value2 = m.view.u32(130), value3 = m.view.u32(134);
    return TRUE;
}

BOOL CResBlocMod::GetModName(CString& name) const
{
    clearOutputs(name);
    ModelBlock m(*this);
    if (!m.open()) return FALSE;
    size_t field = 0;
    if (m.tag() == RESBLOC_TAG_MOD) field = 142;
    if (m.tag() == RESBLOC_TAG_MOD_ACC_ALONE) field = 122;
    if (!field) return FALSE;
    const CString text = m.textAt(field);
    if (!m.view.ok()) return FALSE;
    name = text;
    return TRUE;
}

BOOL CResBlocMod::GetModCode(CString& code) const
{
    clearOutputs(code);
    ModelBlock m(*this);
    if (!m.open() || m.tag() != RESBLOC_TAG_MOD) return FALSE;
    code = m.view.code(122, 4);
    return m.view.ok();
}

BOOL CResBlocMod::GetStdText(CString& text) const
{
    clearOutputs(text);
    ModelBlock m(*this);
    if (!m.open() || m.tag() != RESBLOC_TAG_MOD || !m.view.holds(0, completeModelSize)) return FALSE;
    const uint32_t offset = m.view.u32(146);
    if (offset == 0) return FALSE;
    const CString found = m.view.text(m.view.poolToEnd(m.view.u32(184)), offset);
    if (!m.view.ok()) return FALSE;
    text = found;
    return TRUE;
}

BOOL CResBlocMod::GetCombiMode(WORD& mode) const
{
    clearOutputs(mode);
    ModelBlock m(*this);
    if (!m.open()) return FALSE;
    mode = m.view.u16(22);
    return TRUE;
}

void CResBlocMod::GetTitle(WORD& word, CString& text) const
{
    clearOutputs(word, text);
    ModelBlock m(*this);
    if (!m.open()) return;
    const CString found = m.textAt(32);
    if (!m.view.ok()) return;
    word = m.view.u16(30);
    text = found;
}

namespace {

BOOL optionalText(const CResBloc& holder, size_t field, CString& text)
{
    clearOutputs(text);
    ModelBlock m(holder);
    if (!m.open() || m.view.u32(field) == 0) return FALSE;
    const CString found = m.textAt(field);
    if (!m.view.ok()) return FALSE;
    text = found;
    return TRUE;
}

} // namespace

BOOL CResBlocMod::GetText36(CString& text) const { return optionalText(*this, 36, text); }
BOOL CResBlocMod::GetText40(CString& text) const { return optionalText(*this, 40, text); }

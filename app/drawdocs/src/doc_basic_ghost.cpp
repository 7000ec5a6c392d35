// The drop of a ghost drawing into a framework drawing document (CDocBasic): as plain
// objects, as one symbol, as one symbol per layer or per polygon, text or symbol. Symbols
// made from compact drawings are named "DocBasic".
#include "drawdocs/doc_mini.h"

#include "doc_mini_common.h"

#include "framework/trace.h"

#include <sketch/sketch.h>

namespace {

constexpr char kSymbolName[] = "DocBasic";

// Keeps the drawing's active layer and gives it back.
struct ActiveLayerKept {
    explicit ActiveLayerKept(WORD drawing) : drawing(drawing), saved(EG_RetrieveLevelCalc(drawing)) {}
    ~ActiveLayerKept() { EG_ChangeLevelCalc(drawing, saved); }
    WORD drawing;
    DWORD saved;
};

// A level of a table as a layer bit; 0 for a level outside 0 to 31.
DWORD LevelBit(int level) { return level >= 0 && level < 32 ? DWORD(1) << level : 0; }

} // namespace

BOOL CDocBasic::PeutAjouterGhost(int kind) {
    if (kind == 3)
        return SelSketchMoreThan2();
    if (kind == 4)
        return SelSketchHasOnlyGroups();
    return !IsSelectionEmpty();
}

DWORD CDocBasic::AddCompactAsOneSymbol(WORD compact, LONG x, LONG y, int level, BOOL flag) {
    framework::Trace("-> AddCompactAsOneSymbol\n");
    DWORD symbol = 0;
    DWORD block = compact != 0 ? EG_VCompactCreate(compact, nullptr, 0) : 0;
    if (block != 0) {
        int workMode5 = 0;
        EG_GetOrSetWorkMode(m_hSketch, 5, 1, &workMode5);
        {
            ActiveLayerKept layer(m_hSketch);
            if (LevelBit(level) != 0)
                EG_ChangeLevelCalc(m_hSketch, LevelBit(level));
            POINT at{x, y};
            symbol = EG_CreateSymbol(m_hSketch, nullptr, WORD(block), kSymbolName, &at, 1.0, 0, flag, 0, nullptr);
        }
        EG_GetOrSetWorkMode(m_hSketch, 5, workMode5, nullptr);
        EG_VCompactFree(&block);
    }
    framework::Trace("<- AddCompactAsOneSymbol(dwIdent = %d)\n", int(symbol));
    return symbol;
}

int CDocBasic::AddCompactWithMultiLevel(WORD compact, LONG x, LONG y, CDWordArray& ids, const int* levels,
                                        BOOL flag) {
    framework::Trace("-> AddCompactWithMultiLevel\n");
    ids.RemoveAll();
    const DWORD visible = EG_SetLevel(m_hSketch, nullptr, 0xFFFFFFFFu);
    WORD work = EG_InitSketch();
    if (work != 0) {
        EG_SetLevel(work, nullptr, 0xFFFFFFFFu);
        POINT origin{0, 0};
        EG_AppendCompactModel(work, nullptr, compact, &origin, FALSE);
        for (int layer = 0; layer < 32; ++layer) {
            int target = levels != nullptr ? levels[layer] : layer;
            if (target >= 32)
                continue;
            if (target < 0)
                target = layer;
            EG_EmptySelection(work, nullptr);
            bool any = false;
            for (DWORD id = EG_GetNextObject(work, DWORD(1) << layer, 0); id != 0;
                 id = EG_GetNextObject(work, DWORD(1) << layer, id)) {
                EG_SelectObject(work, nullptr, id);
                any = true;
            }
            if (!any)
                continue;
            WORD part = EG_CreateCompactModel(work, 3);
            if (part == 0)
                continue;
            const DWORD symbol = AddCompactAsOneSymbol(part, x, y, target, flag);
            EG_FreeSketch(part);
            if (symbol != 0)
                ids.Add(symbol);
        }
        EG_FreeSketch(work);
    }
    EG_SetLevel(m_hSketch, nullptr, visible);
    framework::Trace("<- AddCompactWithMultiLevel(dwaIDs.Size = %d)\n", int(ids.GetSize()));
    return int(ids.GetSize());
}

int CDocBasic::AddCompactAsSymbols(WORD compact, LONG x, LONG y, CDWordArray& ids, const int* levels, BOOL flag) {
    ids.RemoveAll();
    WORD work = EG_InitSketch();
    if (work == 0)
        return 0;
    ActiveLayerKept layer(m_hSketch);
    EG_SetLevel(work, nullptr, 0xFFFFFFFFu);
    POINT origin{0, 0};
    EG_AppendCompactModel(work, nullptr, compact, &origin, FALSE);
    CDWordArray objects;
    for (DWORD id = EG_GetNextObject(work, 0xFFFFFFFFu, 0); id != 0; id = EG_GetNextObject(work, 0xFFFFFFFFu, id))
        objects.Add(id);
    for (int i = 0; i < objects.GetSize(); ++i) {
        const DWORD id = objects[i];
        const short type = EG_GetObjectType(id);
        if (type != docmini::kTypePolygone && type != docmini::kTypeTexte && type != docmini::kTypeSymbole)
            continue;
        const DWORD objectLayer = EG_GetCalcObj(work, id);
        DWORD active = objectLayer;
        if (levels != nullptr) {
            int number = 0;
            while (number < 32 && (objectLayer & (DWORD(1) << number)) == 0)
                ++number;
            active = number < 32 ? LevelBit(levels[number]) : 0;
        }
        if (active != 0)
            EG_ChangeLevelCalc(m_hSketch, active);
        char name[48] = {};
        if (type == docmini::kTypeSymbole) {
            WORD unusedBlock = 0;
            EG_GetGenericSymDef(work, EG_SymbolGetGeneric(work, id), &unusedBlock, name, nullptr);
        }
        EG_EmptySelection(work, nullptr);
        EG_SelectObject(work, nullptr, id);
        DWORD block = EG_VCompactCreate(work, nullptr, 3);
        if (block == 0)
            continue;
        POINT at{x, y};
        const DWORD symbol = EG_CreateSymbol(m_hSketch, nullptr, WORD(block), name[0] != 0 ? name : kSymbolName, &at,
                                             1.0, 0, flag, 0, nullptr);
        EG_VCompactFree(&block);
        if (symbol != 0)
            ids.Add(symbol);
    }
    EG_FreeSketch(work);
    return int(ids.GetSize());
}

DWORD CDocBasic::AddGhost(LONG x, LONG y, int kind, CPointArray* area, int level) {
    framework::Trace("-> AddGhost(%d,%d,%d)\n", int(x), int(y), kind);
    DWORD result = 0;
    if (m_hGhost != 0 && OnPreAdd(m_hGhost, x, y, kind)) {
        POINT at{x, y};
        AjusterPoint(&at);
        GetSelectionArea(area);
        EmptySelection(area);
        const DWORD visible = EG_SetLevel(m_hSketch, nullptr, 0xFFFFFFFFu);
        CDWordArray ids;
        switch (kind) {
        case 1: {
            int workMode5 = 0;
            EG_GetOrSetWorkMode(m_hSketch, 5, 0, &workMode5);
            EG_AppendCompactModel(m_hSketch, nullptr, m_hGhost, &at, 1);
            EG_GetOrSetWorkMode(m_hSketch, 5, workMode5, nullptr);
            GetSelectedIds(ids);
            break;
        }
        case 2: {
            const int target = level >= 0 && level <= 31 ? level : 31;
            result = AddCompactAsOneSymbol(m_hGhost, at.x, at.y, target, TRUE);
            if (result != 0)
                ids.Add(result);
            break;
        }
        case 3:
        case 4: {
            int table[32];
            for (int& entry : table)
                entry = level;
            const int* levels = GetTableCalques(table, visible) ? table : nullptr;
            if (kind == 3)
                AddCompactWithMultiLevel(m_hGhost, at.x, at.y, ids, levels, TRUE);
            else
                AddCompactAsSymbols(m_hGhost, at.x, at.y, ids, levels, TRUE);
            break;
        }
        default:
            framework::Trace("!!!\tCDocBasic::AddGhost - type inconnu %d\n", kind);
            break;
        }
        EG_SetLevel(m_hSketch, nullptr, visible);
        FreeGhost();
        OnPostAdd(ids, at.x, at.y, area);
        GetSelectionArea(area);
        CDWordArray none;
        OnPostSelect(ids, none);
    }
    framework::Trace("<- AddGhost(dwIdent = %d)\n", int(result));
    return result;
}

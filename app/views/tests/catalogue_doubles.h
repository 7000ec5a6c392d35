// Recording doubles of the navigator's and the catalogue access library's tables, and of
// the network's task queries: every call is written to one journal as a line of its name
// and arguments; the answers are scripted per test.
#pragma once

#include "views/catalogue_calls.h"
#include "views/navigator_calls.h"

#include "network/network_host.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace viewstest {

struct CatalogueScript {
    std::vector<std::string> journal;
    // Navigator.
    LONG nextSession = 1;
    LONG configure = 0;
    LONG resFile = 1;
    std::string resultFile;       // copied to the path GetResFile is given, when not empty
    std::string contextBack = "contexte suivant";
    std::string lastResPath;
    std::vector<BYTE> stdAttrSeen;
    // Catalogue access library.
    WORD moduleVisibility = 1275, quantityVisibility = 1376;
    std::vector<short> catState = {0, 0, 0};   // answers of the three symbol switches in turn
    size_t catStateCall = 0;
    short getModRes = 0;
    short repeat = 0;
    short update = 0;
    short counts[8] = {1, 0, 1, 2, 0, 1, 0, 0};   // what a query answers as out-counts
    WORD model = 4;                                 // the model number the repeat writes
    std::vector<std::string> heritRecords;          // the 82 bytes of each inheritance call
    std::function<short(LPCSTR ref, SHORT a, SHORT b, LONG& va, LONG& vb)> article;
    std::vector<CatxValueListRecord> allowed;       // per characteristic, the values still allowed
    std::vector<CatxValueRecord> values;            // the values of every characteristic
    std::vector<CatxCatalogueRecord> catalogues;    // the connected catalogues
    // Additional catalogue.
    std::vector<short> openActiv = {0};             // answers of the openings in turn
    size_t openActivCall = 0;
    short refGetRes = 0, refUpdateRes = 0;
    WORD levels = 2;                                // the hierarchy count the dialog answers
    std::string article155;                         // item 155's text
    short articleValue = 0;                         // item 80

    void log(const std::string& line) { journal.push_back(line); }
    // The journal lines starting with `prefix`.
    std::vector<std::string> only(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const auto& l : journal)
            if (l.rfind(prefix, 0) == 0) lines.push_back(l);
        return lines;
    }
};

inline CatalogueScript& Script() {
    static CatalogueScript script;
    return script;
}

inline std::string n(long v) { return std::to_string(v); }
inline std::string s(LPCSTR t) { return t ? std::string("\"") + t + "\"" : "null"; }

inline NavigatorCalls RecordingNavigator() {
    NavigatorCalls c;
    c.Open = [] {
        Script().log("Open");
        return Script().nextSession > 0 ? Script().nextSession++ : Script().nextSession;
    };
    c.Close = [](LONG x) { Script().log("Close " + n(x)); return LONG(1); };
    c.SetTask = [](LONG x, LPCSTR t) { Script().log("SetTask " + n(x) + " " + s(t)); return LONG(1); };
    c.SetUseFctLabel = [](LONG x, DWORD v) { Script().log("SetUseFctLabel " + n(x) + " " + n(v)); return LONG(1); };
    c.SetQtyVis = [](LONG x, DWORD v) { Script().log("SetQtyVis " + n(x) + " " + n(v)); return LONG(1); };
    c.SetUseValidation = [](LONG x, DWORD v) { Script().log("SetUseValidation " + n(x) + " " + n(v)); return LONG(1); };
    c.EraseCurrentConsultationList = [](LONG x) { Script().log("EraseCurrentConsultationList " + n(x)); return LONG(1); };
    c.SetUseStandard = [](LONG x, DWORD v) { Script().log("SetUseStandard " + n(x) + " " + n(v)); return LONG(1); };
    c.SetStdAttr = [](LONG x, ULONG_PTR records, DWORD count) {
        Script().log("SetStdAttr " + n(x) + " " + (records ? "records" : "null") + " " + n(count));
        if (records && count > 0) {
            auto* b = reinterpret_cast<const BYTE*>(records);
            Script().stdAttrSeen.assign(b, b + count * 68);
        }
        return LONG(1);
    };
    c.SetContext = [](LONG x, LPCSTR t, LONG f) { Script().log("SetContext " + n(x) + " " + s(t) + " " + n(f)); return LONG(1); };
    c.Configure = [](LONG x, LPCSTR a, LPCSTR b, LPCSTR d) {
        Script().log("Configure " + n(x) + " " + s(a) + " " + s(b) + " " + s(d));
        return Script().configure;
    };
    c.GetContext = [](LONG x, LPSTR buffer) {
        Script().log("GetContext " + n(x) + (buffer && !*buffer ? " empty" : " dirty"));
        std::strcpy(buffer, Script().contextBack.c_str());
        return LONG(1);
    };
    c.GetResFile = [](LONG x, LPCSTR path) {
        Script().log("GetResFile " + n(x));
        Script().lastResPath = path ? path : "";
        if (!Script().resultFile.empty()) std::ofstream(path, std::ios::binary) << Script().resultFile;
        return Script().resFile;
    };
    return c;
}

inline std::string counts(const short* c, int k) {
    std::string t;
    for (int i = 0; i < k; ++i) t += (i ? "," : "") + n(c ? c[i] : -1);
    return t;
}

// Fills the lists a repeat is given: the model record's number and the counts it had room for.
inline void fillRepeat(const short* capacities, short* outCounts, CatxModelEntry* models, int k) {
    for (int i = 0; i < k; ++i) outCounts[i] = std::min(capacities[i], Script().counts[i]);
    if (models && capacities[2] > 0) {
        auto* record = reinterpret_cast<BYTE*>(models);
        record[10] = BYTE(Script().model);
        record[11] = BYTE(Script().model >> 8);
    }
}

inline CatalogueCalls RecordingCatalogue() {
    CatalogueCalls c;
    c.SymbSetCatState = [](LPCSTR code, LPCSTR base, WORD state) {
        Script().log("SymbSetCatState " + s(code) + " " + s(base) + " " + n(state));
        auto& sc = Script();
        return sc.catStateCall < sc.catState.size() ? sc.catState[sc.catStateCall++] : short(0);
    };
    c.InqModVis = [](WORD* v) { Script().log("InqModVis"); *v = Script().moduleVisibility; return short(0); };
    c.SetModVis = [](WORD v) { Script().log("SetModVis " + n(v)); Script().moduleVisibility = v; return short(0); };
    c.InqQtyVis = [](WORD* v) { Script().log("InqQtyVis"); *v = Script().quantityVisibility; return short(0); };
    c.SetQtyVis = [](WORD v) { Script().log("SetQtyVis " + n(v)); Script().quantityVisibility = v; return short(0); };
    c.SetModeInterface = [](WORD v) { Script().log("SetModeInterface " + n(v)); return short(0); };
    c.GetModResFromModId = [](HWND, LPCSTR code, WORD model, LPCSTR key, const short* cap, short* out, CatxModelBlock* block,
                              CatxHierEntry*, CatxVarCalcEntry*, CatxModelEntry*, CatxCaractEntry*, CatxAccEntry*,
                              CatxRefEntry*, CatxSeventhEntry*) {
        Script().log("GetModResFromModId " + s(code) + " " + n(model) + " " + s(key) + " cap " + counts(cap, 7));
        for (int i = 0; i < 7; ++i) out[i] = Script().counts[i];
        std::memcpy(reinterpret_cast<BYTE*>(block) + 8, "ASI", 4);
        return Script().getModRes;
    };
    c.RepeatModRes = [](LPCSTR key, const short* cap, short* out, CatxModelBlock*, CatxHierEntry*, CatxVarCalcEntry*,
                        CatxModelEntry* models, CatxCaractEntry*, CatxAccEntry*, CatxRefEntry*, CatxSeventhEntry*) {
        Script().log("RepeatModRes " + s(key) + " cap " + counts(cap, 7));
        fillRepeat(cap, out, models, 7);
        return Script().repeat;
    };
    c.UpdateModRes = [](HWND, LPCSTR key, WORD mode, const short* cap, const short* in, short* out, CatxModelBlock*,
                        CatxHierEntry*, CatxVarCalcEntry*, CatxModelEntry*, CatxCaractEntry*, CatxAccEntry*,
                        CatxRefEntry*, CatxSeventhEntry*) {
        Script().log("UpdateModRes " + s(key) + " " + n(mode) + " cap " + counts(cap, 7) + " in " + counts(in, 7));
        for (int i = 0; i < 7; ++i) out[i] = Script().counts[i];
        return Script().update;
    };
    c.SymbUpdateModRes = [](HWND, WORD mode, const short* cap, const short* in, short* out, CatxModelBlock*,
                            CatxHierEntry*, CatxVarCalcEntry*, CatxModelEntry*, CatxCaractEntry*, CatxAccEntry*,
                            CatxRefEntry*, CatxSeventhEntry*) {
        Script().log("SymbUpdateModRes " + n(mode) + " cap " + counts(cap, 7) + " in " + counts(in, 7));
        for (int i = 0; i < 7; ++i) out[i] = Script().counts[i];
        return Script().update;
    };
    c.StdGetModResFromModId = [](HWND, LPCSTR code, WORD model, LPCSTR, const short* cap, const short* in,
                                 short* out, CatxModelBlock*, CatxHierEntry* h, CatxVarCalcEntry*, CatxModelEntry*,
                                 CatxCaractEntry*, CatxAccEntry*, CatxRefEntry*, CatxSeventhEntry*,
                                 CatxStdAttrEntry* attrs) {
        Script().log("StdGetModResFromModId " + s(code) + " " + n(model) + " cap " + counts(cap, 8) + " in " +
                     counts(in, 8) + (h ? " lists" : " nolists") + (attrs ? " attrs" : " noattrs"));
        for (int i = 0; i < 8; ++i) out[i] = Script().counts[i];
        return Script().getModRes;
    };
    c.StdRepeatModRes = [](LPCSTR key, const short* cap, short* out, CatxModelBlock*, CatxHierEntry*, CatxVarCalcEntry*,
                           CatxModelEntry* models, CatxCaractEntry*, CatxAccEntry*, CatxRefEntry*, CatxSeventhEntry*,
                           CatxStdAttrEntry*) {
        Script().log("StdRepeatModRes " + s(key) + " cap " + counts(cap, 8));
        fillRepeat(cap, out, models, 8);
        return Script().repeat;
    };
    c.StdUpdateModRes = [](HWND, LPCSTR key, WORD mode, const short* cap, const short* in, short* out, CatxModelBlock*,
                           CatxHierEntry*, CatxVarCalcEntry*, CatxModelEntry*, CatxCaractEntry*, CatxAccEntry*,
                           CatxRefEntry*, CatxSeventhEntry*, CatxStdAttrEntry* attrs) {
        Script().log("StdUpdateModRes " + s(key) + " " + n(mode) + " cap " + counts(cap, 8) + " in " + counts(in, 8) +
                     (attrs ? " attrs" : " noattrs"));
        for (int i = 0; i < 8; ++i) out[i] = Script().counts[i];
        return Script().update;
    };
    c.DelHerit = [](WORD mode, WORD nc, WORD nv, const CatxHeritCharKeyRecord* r, const CatxHeritVarKeyRecord*) {
        Script().log("DelHerit " + n(mode) + " " + n(nc) + " " + n(nv) + (r ? " record" : " null"));
        if (r) Script().heritRecords.emplace_back(reinterpret_cast<const char*>(r), 82);
        return short(0);
    };
    c.SetHerit = [](WORD mode, WORD nc, WORD nv, const CatxHeritCharKeyRecord* r, const CatxHeritVarKeyRecord*) {
        Script().log("SetHerit " + n(mode) + " " + n(nc) + " " + n(nv) + (r ? " record" : " null"));
        if (r) Script().heritRecords.emplace_back(reinterpret_cast<const char*>(r), 82);
        return short(0);
    };
    c.ArtGetRefTwoData = [](LPCSTR cat, LPCSTR base, const char* maker, const char* ref, SHORT a, SHORT b, void* va,
                            void* vb) {
        Script().log("ArtGetRefTwoData " + s(cat) + " " + s(base) + " " + s(maker) + " " + s(ref) + " " + n(a) + " " + n(b));
        LONG x = 0, y = 0;
        const short status = Script().article ? Script().article(ref, a, b, x, y) : short(-1);
        std::memcpy(va, &x, sizeof x);
        std::memcpy(vb, &y, sizeof y);
        return status;
    };
    c.InqModValCarWithFixCar = [](LPCSTR code, WORD model, WORD fixed, const CatxValueListRecord*, WORD* count,
                                  CatxValueListRecord* lists) {
        Script().log("InqModValCarWithFixCar " + s(code) + " " + n(model) + " " + n(fixed));
        *count = WORD(Script().allowed.size());
        for (size_t i = 0; i < Script().allowed.size(); ++i) lists[i] = Script().allowed[i];
        return short(0);
    };
    c.InqCaractVal = [](LPCSTR, WORD, WORD capacity, WORD* count, CatxValueRecord* records) {
        *count = WORD(std::min<size_t>(capacity, Script().values.size()));
        for (WORD i = 0; i < *count; ++i) records[i] = Script().values[i];
        return short(0);
    };
    c.InqNbCaractVal = [](LPCSTR, WORD, WORD* count) {
        *count = WORD(Script().values.size());
        return short(0);
    };
    c.InqCaractType = [](LPCSTR, WORD, CatxCaractTypeRecord* record) {
        *record = CatxCaractTypeRecord{};
        std::strcpy(record->name, "Tension");
        return short(0);
    };
    c.CatInqNbConnect = [](WORD* count) {
        *count = WORD(Script().catalogues.size());
        return short(0);
    };
    c.CatInqCatalog = [](WORD capacity, WORD* count, CatxCatalogueRecord* records) {
        *count = WORD(std::min<size_t>(capacity, Script().catalogues.size()));
        for (WORD i = 0; i < *count; ++i) records[i] = Script().catalogues[i];
        return short(0);
    };
    c.CtrlOpenTask = [](LPCSTR t) { Script().log("CtrlOpenTask " + s(t)); return short(0); };
    c.CtrlActivDbms = [](short m) { Script().log("CtrlActivDbms " + n(m)); return short(0); };
    c.CtrlDesactivDbms = [] { Script().log("CtrlDesactivDbms"); return short(0); };
    c.CtrlCloseTask = [] { Script().log("CtrlCloseTask"); return short(0); };
    c.AddOpenActivCat = [](LPCSTR code, WORD mode) {
        Script().log("AddOpenActivCat " + s(code) + " " + n(mode));
        auto& sc = Script();
        return sc.openActivCall < sc.openActiv.size() ? sc.openActiv[sc.openActivCall++] : short(0);
    };
    c.AddCloseActivCat = [] { Script().log("AddCloseActivCat"); return short(0); };
    c.AddSetFileDataArticle = [](const char* f) { Script().log("AddSetFileDataArticle " + s(f)); return short(0); };
    c.AddLoadTree = [](WORD f, const char* name) { Script().log("AddLoadTree " + n(f) + " " + s(name)); return short(0); };
    c.AddSaveTree = [](WORD f, const char* name) { Script().log("AddSaveTree " + n(f) + " " + s(name)); return short(0); };
    c.AddRefGetRes = [](HWND, WORD mode, LONG quantity, const char*, short capacity, WORD* levels, XtraLevelName* names,
                        XtraIdentRecord* ident, XtraQuantityRecord*, XtraPartReference* part) {
        Script().log("AddRefGetRes " + n(mode) + " " + n(quantity) + " " + n(capacity));
        *levels = Script().levels;
        for (int i = 0; i < std::min<int>(capacity, Script().levels); ++i) names[i].name[0] = char('A' + i);
        std::memcpy(ident, "UT2", 4);
        std::memcpy(reinterpret_cast<char*>(part) + 38, "REF-1", 6);
        return Script().refGetRes;
    };
    c.AddRefUpdateRes = [](HWND, WORD mode, short capacity, XtraIdentRecord*, XtraQuantityRecord*, XtraPartReference*,
                           WORD* levels, XtraLevelName*) {
        Script().log("AddRefUpdateRes " + n(mode) + " " + n(capacity) + " " + n(*levels));
        *levels = Script().levels;
        return Script().refUpdateRes;
    };
    c.ArtSetVisDataTyp = [](LPCSTR cat, LPCSTR base, SHORT item, LONG show) {
        Script().log("ArtSetVisDataTyp " + s(cat) + " " + s(base) + " " + n(item) + " " + n(show));
        return short(0);
    };
    c.ArtGetRefOneData = [](LPCSTR cat, LPCSTR base, const char* maker, const char* ref, SHORT item, void* value) {
        Script().log("ArtGetRefOneData " + s(cat) + " " + s(base) + " " + s(maker) + " " + s(ref) + " " + n(item));
        if (item == 155) std::strcpy(static_cast<char*>(value), Script().article155.c_str());
        if (item == 80) std::memcpy(value, &Script().articleValue, 2);
        return short(item == 155 || item == 80 ? 0 : -1);
    };
    c.ArtSetRefData = [](LPCSTR cat, LPCSTR base, const char* maker, const char* ref, SHORT item, const void* value) {
        Script().log("ArtSetRefData " + s(cat) + " " + s(base) + " " + s(maker) + " " + s(ref) + " " + n(item) + " " +
                     s(static_cast<const char*>(value)));
        return short(0);
    };
    return c;
}

// The process's catalogue task as the guards see it.
struct RecordingTask : CatalogueQueries {
    BOOL TacheCourante(CString& name) override {
        name = open.c_str();
        return !open.empty();
    }
    LONG OuvrirTache(LPCTSTR task) override {
        Script().log(std::string("OpenTask ") + s(task));
        open = task;
        return 0;
    }
    void FermerTache(LPCTSTR task) override {
        Script().log(std::string("CloseTask ") + s(task));
        open.clear();
    }
    std::string open;
};

}  // namespace viewstest

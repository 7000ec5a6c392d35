// A stand-in for the model external logic: its three entry points answer what the test
// scripted (a canned result, or an answer of the start) and keep the model data they were
// started with, one text line per entry, so that a test compares it by table.
#pragma once

#include "catx/catx_app.h"
#include "catx/catx_model_logic.h"

#include <moddsp/result_records.h>

#include <deque>
#include <string>
#include <vector>

namespace catx_test {

class FakeModelLogic {
public:
    FakeModelLogic()
    {
        current() = this;
        catxApp()->SetModelLogic(&table());
    }
    ~FakeModelLogic()
    {
        catxApp()->SetModelLogic(nullptr);
        current() = nullptr;
    }
    FakeModelLogic(const FakeModelLogic&) = delete;
    FakeModelLogic& operator=(const FakeModelLogic&) = delete;

    // Answers of the next starts (0 once they are used up) and of the result query.
    std::deque<LONG> startAnswers;
    LONG resultAnswer = 0;
    // Calls seen, and the model data of each start.
    int starts = 0, ends = 0, openSessions = 0;
    std::vector<std::vector<std::string>> received;
    // What the module visibility level was at the last start.
    std::vector<std::string>& last() { return received.back(); }

    // The canned result; texts kept by the stand-in.
    ExtResultHeader header{};
    std::vector<ExtResModel> models;
    std::vector<ExtResCaract> caracts;
    std::vector<ExtResAcc> accs;
    std::vector<ExtResRef> refs;
    std::vector<ExtResVarCalc> globals;
    std::vector<ExtResSymbVarCalc> locals;
    std::vector<ExtResStdAttr> standards;
    const char* text(const std::string& value) { return m_texts.emplace_back(value).c_str(); }

    ExtResModel& addModel(const char* position, WORD kind, WORD id, const char* name)
    {
        ExtResModel m{};
        m.hierarchy = text(position), m.name = text(name), m.modelType = kind, m.internalId = id;
        m.viewLevel = 2, m.dialogVisible = 1, m.quantity = 1;
        return models.emplace_back(m);
    }
    ExtResCaract& addCaract(const char* position, WORD id, WORD valIndex, const char* name, const char* value)
    {
        ExtResCaract c{};
        c.hierarchy = text(position), c.id = id, c.valIndex = valIndex, c.name = text(name), c.value = text(value);
        return caracts.emplace_back(c);
    }
    void addAcc(const char* position, char letter, WORD state)
    {
        ExtResAcc a{};
        a.hierarchy = text(position), a.letter = letter, a.state = state;
        accs.push_back(a);
    }
    ExtResRef& addRef(const char* position, const char* code, const char* designation)
    {
        ExtResRef r{};
        r.hierarchy = text(position), r.code = text(code), r.designation = text(designation);
        r.globalQuantity = 1, r.multiple = 1, r.batch = 1;
        return refs.emplace_back(r);
    }
    void addGlobal(WORD id, LONG before, LONG after, LONG min, LONG max, const char* name)
    {
        globals.push_back(ExtResVarCalc{id, before, after, min, max, text(name)});
    }
    void addLocal(WORD id, LONG before, LONG after, LONG min, LONG max, const char* name)
    {
        ExtResSymbVarCalc v{};
        v.id = id, v.valBefore = before, v.valAfter = after, v.minimum = min, v.maximum = max, v.name = text(name);
        locals.push_back(v);
    }
    void addStandard(const char* catalogue, const char* family, const char* attribute, WORD id, LONG min, LONG max,
                     const char* value)
    {
        ExtResStdAttr s{};
        s.catStdCode = text(catalogue), s.familyId = text(family), s.attributeId = text(attribute);
        s.valAttrId = id, s.valMin = min, s.valMax = max, s.value = text(value);
        standards.push_back(s);
    }

private:
    static FakeModelLogic*& current()
    {
        static FakeModelLogic* fake = nullptr;
        return fake;
    }
    static const CatxModelLogic& table()
    {
        static const CatxModelLogic logic = {initMod, getCurModRes, endMod};
        return logic;
    }
    static std::string str(const char* s) { return s != nullptr ? s : "(null)"; }
    static std::string code(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }
    template <class T> static std::string join(std::initializer_list<T> parts)
    {
        std::string line;
        for (const T& p : parts) line += (line.empty() ? "" : " ") + p;
        return line;
    }
    static std::string n(long value) { return std::to_string(value); }

    static void record(const ExtModelState& s, std::vector<std::string>& out)
    {
        const ExtModelHeader& h = *s.entete;
        out.push_back(join({std::string("header"), str(h.catCode), "[" + str(h.modelCode) + "]", n(h.modelId),
                            "ihm " + n(h.modeIhm), "qty " + n(h.visQteNF) + "/" + n(long(h.word16)),
                            "help " + n(h.helpType), "vis " + n(h.modVis), "start " + n(LOWORD(h.word30)) + "/" +
                            n(HIWORD(h.word30)), "symb " + n(long(h.modeSymbole))}));
        if (s.nomFonc != nullptr)
            out.push_back(join({std::string("name"), n(s.nomFonc->word0), n(s.nomFonc->word2),
                                "[" + str(s.nomFonc->text) + "]"}));
        for (WORD i = 0; s.modeles != nullptr && i < s.nbModeles; ++i) {
            const ExtModelEntry& m = s.modeles[i];
            out.push_back(join({std::string("model"), n(m.internalId), "[" + str(m.hierarchy) + "]", n(m.word6),
                                n(m.word10), n(m.quantity), n(m.word18)}));
        }
        for (WORD i = 0; s.symboles != nullptr && i < s.nbSymboles; ++i)
            out.push_back("symbol " + code(s.symboles[i].code, 4));
        for (WORD i = 0; s.caracts != nullptr && i < s.nbCaracts; ++i) {
            const ExtCaractEntry& c = s.caracts[i];
            out.push_back(join({std::string("caract"), "[" + str(c.hierarchy) + "]", n(c.id), n(c.word6),
                                n(c.valIndex1), n(c.valIndex2), n(c.choiceKind), "[" + str(c.value) + "]"}));
        }
        for (WORD i = 0; s.valeurs != nullptr && i < s.nbValeurs; ++i) {
            const ExtAccStateEntry& a = s.valeurs[i];
            out.push_back(join({std::string("acc"), "[" + str(a.hierarchy) + "]", std::string(1, a.letter), n(a.word5),
                                n(a.state)}));
        }
        for (WORD i = 0; s.attributs != nullptr && i < s.nbAttributs; ++i) {
            const ExtAttributEntry& a = s.attributs[i];
            out.push_back(join({std::string("attr"), str(a.catStdCode), str(a.familyId), str(a.attributeId),
                                n(a.valAttrId), n(a.choice), n(a.valMin), n(a.valMax), "[" + str(a.value) + "]"}));
        }
        for (WORD i = 0; s.varCalc != nullptr && i < s.nbVarCalc; ++i) {
            const ExtVarCalcEntry& v = s.varCalc[i];
            out.push_back(join({std::string("var"), n(v.id), n(v.value), n(v.minimum), n(v.maximum),
                                "[" + str(v.name) + "]"}));
        }
        for (WORD i = 0; s.etats != nullptr && i < s.nbEtats; ++i)
            out.push_back(join({std::string("state"), n(s.etats[i].caractId), n(s.etats[i].state),
                                n(s.etats[i].carried)}));
        for (WORD i = 0; s.listeG != nullptr && i < s.nbListeG; ++i) {
            const ExtSymbolVarCalc& v = s.listeG[i];
            out.push_back(join({std::string("symbvar"), code(v.symbol, 4), n(v.id), n(v.value), n(v.minimum),
                                n(v.maximum), "[" + str(v.name) + "]"}));
        }
        for (WORD i = 0; s.listeH != nullptr && i < s.nbListeH; ++i)
            out.push_back(join({std::string("symbstate"), code(s.listeH[i].symbol, 4), n(s.listeH[i].caractId),
                                n(s.listeH[i].state), n(s.listeH[i].carried)}));
    }

    static LONG initMod(DWORD, HWND, const ExtModelState* state)
    {
        FakeModelLogic& f = *current();
        ++f.starts;
        ++f.openSessions;
        f.received.emplace_back();
        record(*state, f.received.back());
        if (f.startAnswers.empty()) return 0;
        const LONG answer = f.startAnswers.front();
        f.startAnswers.pop_front();
        return answer;
    }
    static LONG getCurModRes(DWORD, ExtModelResult** result)
    {
        FakeModelLogic& f = *current();
        *result = nullptr;
        if (f.resultAnswer < 0) return f.resultAnswer;
        f.m_result = ExtModelResult{};
        f.m_result.header = &f.header;
        f.m_result.nbModels = WORD(f.models.size()), f.m_result.models = f.models.data();
        f.m_result.nbCaracts = WORD(f.caracts.size()), f.m_result.caracts = f.caracts.data();
        f.m_result.nbAccs = WORD(f.accs.size()), f.m_result.accs = f.accs.data();
        f.m_result.nbRefs = WORD(f.refs.size()), f.m_result.refs = f.refs.data();
        f.m_result.nbVarCalc = WORD(f.globals.size()), f.m_result.varCalc = f.globals.data();
        f.m_result.nbSymbolVarCalc = WORD(f.locals.size()), f.m_result.symbolVarCalc = f.locals.data();
        f.m_result.nbStdAttrs = WORD(f.standards.size()), f.m_result.stdAttrs = f.standards.data();
        *result = &f.m_result;
        return 0;
    }
    static LONG endMod(DWORD)
    {
        FakeModelLogic& f = *current();
        ++f.ends;
        --f.openSessions;
        return 0;
    }

    std::deque<std::string> m_texts;
    ExtModelResult m_result{};
};

} // namespace catx_test

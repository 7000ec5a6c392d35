// The model objects behind the handles: the data copied from a model description, the
// combinations and their three lists, the rules and conditions, and the buffers of the
// lists handed out. The logic kinds differ only in how choices move the model.
#pragma once

#include <afx.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "caract.h"
#include "modcor/modcor.h"

namespace modcor {

// One distinct reference of the combination table, from the first line that names it.
struct CModcorRef {
    const char* text = nullptr;
    const char* designation = nullptr;
    WORD value = 0;
};

struct CModcorCombi {
    WORD number = 0;
    WORD lineValue = 0;
    std::array<BYTE, MODCOR_MAX_COMBI_CARACTS> codes{};
    const char* reference = nullptr;
    std::string key;               // the first 18 characters of the reference
    const CModcorRef* ref = nullptr;
};

using CombiList = std::vector<CModcorCombi*>;
using CodeVector = std::array<BYTE, MODCOR_MAX_COMBI_CARACTS>;

struct CModcorGroupe {
    WORD id = 0;
    const char* title = nullptr;
    LONG rect[4] = {};
};

struct CModcorAccessoire {
    BYTE letter = 0;
    const char* label = nullptr;
    DWORD word = 0;
    LONG x = 0, y = 0, width = 0, height = 0;
    bool selected = false;
    bool selectable = true;
};

struct CModcorGroupeAcc {
    WORD id = 0;
    const char* title = nullptr;
    DWORD word = 0;
    LONG x = 0, y = 0, width = 0, height = 0;
    std::vector<size_t> accessories;  // indexes into the model's accessory list
};

enum RuleCategory { kNever = 0, kTest = 1, kCombination = 2, kWhenTrue = 3, kWhenFalse = 4, kFreeValue = 5 };

struct CModcorRegle {
    RegleLogique entry{};
    RuleCategory category = kNever;
    bool deferred = false;
    bool added = false;  // added by a caller, not from the description
};

// The lists handed out to callers, each rebuilt by its own operation.
struct ListBuffers {
    std::vector<ModcorCaractEntry> caracts;
    std::vector<DWORD> caractIds;
    std::vector<ModcorGroupEntry> groups;
    std::vector<ModelDescrValue> valueDescrs;
    std::vector<ModcorValueState> valueStates;
    std::vector<ModcorAccGroupEntry> accGroups;
    std::vector<ModelDescrAcc> accs;
    std::vector<RegleLogique> accRules;
    std::vector<WORD> accConditions;
    std::vector<ModcorCombiEntry> validCombis;
    std::vector<ModcorCombiEntry> allCombis;
    std::vector<ModcorRefEntry> references;
    std::vector<ModcorRefEntry> curReferences;
    std::string helpModel, helpCaract, helpFile;
    // The result record and its lists.
    ModcorResult result{};
    std::vector<ModcorCaractResult> resultCaracts;
    std::vector<std::string> resultTexts;
    std::vector<ModcorAccState> resultAccs;
    std::vector<ModcorRefEntry> resultRefs;
    std::vector<WORD> resultConditions;
};

class CModcorModel : public CObject {
public:
    ~CModcorModel() override = default;

    // Builds the model from a description; 0, 7 or 0xFFFF.
    WORD Init(const ModelDescr& descr, const ModcorCaractResult* results);
    // Prepares and fills the result record (getRes: 1 for MODCOR_GetRes, 0 for defaults).
    ModcorResult* GetResult(bool getRes);
    virtual WORD ModifCaract(CModcorCaract& caract, BYTE code) = 0;
    virtual void KeepCombi(WORD number) = 0;
    virtual void KeepRef(const char* reference, bool fix) = 0;
    virtual void Reset() = 0;
    virtual void ListReferences(std::vector<ModcorRefEntry>& out) const;
    virtual void ListCurReferences(std::vector<ModcorRefEntry>& out) const;
    virtual WORD LogicKindNumber() const { return logicKind; }

    // Operations shared by every kind.
    CModcorCaract* FindCaract(DWORD id);
    CModcorAccessoire* FindAcc(BYTE letter);
    WORD ModifAcc(BYTE letter, bool selected);
    void AddRules(WORD count, const RegleLogique* rules);
    // Drops the rules callers added, keeps the description's, resets.
    void RemoveAddedRules();
    void ResetFromCaller();
    void InhibRef(WORD count, const char* const* patterns);

    // Model-level data.
    DWORD_PTR descrLib = 0;
    ModelDescrInfo info{};
    WORD logicKind = 0;
    WORD helpType = 0;
    const char* helpFile = nullptr;
    WORD visQteNF = 0;
    ModelDescrQte qte{};
    ModelDescrNomFonc nomFonc{};
    std::string nomFoncText;
    DWORD cancelPossible = 0;
    DWORD hasDefaults = 0;

    std::vector<CModcorCaract> caracts;
    std::vector<CModcorCaract*> combiCaracts;  // by combination position
    std::vector<CModcorGroupe> groups;
    std::vector<CModcorGroupeAcc> accGroups;
    std::vector<CModcorAccessoire> accessories;

    std::vector<std::unique_ptr<CModcorCombi>> allCombis;
    CombiList ruleFiltered;
    CombiList valid;
    std::map<std::string, CModcorRef> refMap;
    std::vector<BYTE> choiceCodes;

    std::vector<CModcorRegle> filterRules;
    std::vector<CModcorRegle> mainRules;
    std::vector<WORD> conditions;
    BYTE justSelected = 0;      // the accessory a caller selects, while the rules run

    ListBuffers lists;

protected:
    virtual void PrepareResult(bool getRes) = 0;
    // Reset at initialisation; kinds 3 to 5 keep the states given by earlier results.
    virtual void InitialReset(bool withResults) = 0;
    virtual void AfterInitialReset() {}
    // Drops every reference to combinations before some of them are freed.
    virtual void ForgetCombis();

    size_t N() const { return combiCaracts.size(); }
    CodeVector chosenCodes() const;

    // Combinations.
    static bool matches(const CModcorCombi& combi, const CodeVector& v, size_t n);
    static bool matchesStrict(const CModcorCombi& combi, const CodeVector& v, size_t n, size_t k);
    int distance(const CModcorCombi& combi, const CodeVector& v) const;
    void allowedSetsFrom(const CombiList& list);
    void applyAllowedFrom(size_t firstPos);
    CodeVector defaultCodeVector(CodeVector v) const;
    void keepMatching(CombiList& list, const std::string& key) const;
    static std::string keyOf(const char* reference);

    // Rules.
    void evaluateRule(const CModcorRegle& rule);
    void generalEvaluation();
    void applyFilterRules();
    void applyOp7Rules();
    void applyAccessoryRules240();
    void evaluateMainNot7();
    void resetAccessories();
    void resetCombiValues();

private:
    bool readCondition(WORD index, WORD& value) const;
    WORD runTest(const RegleLogique& e);
    WORD runCombination(const RegleLogique& e) const;
    void runAction(const RegleLogique& e);
    void valueAction(const RegleLogique& e, bool filterCombis);
    void accessoryLimit(const RegleLogique& e);
    void fillResultRecord();
};

// Logic kinds 1 and 2: exactly the combinations compatible with the choices.
class CModcorCombiModel : public CModcorModel {
public:
    WORD ModifCaract(CModcorCaract& caract, BYTE code) override;
    void KeepCombi(WORD number) override;
    void KeepRef(const char* reference, bool fix) override;
    void Reset() override;

    virtual void ApplyDefaultChoices() = 0;
    virtual void ChoiceAt(size_t k, BYTE code) = 0;
    virtual void Complete() = 0;

protected:
    void PrepareResult(bool getRes) override;
    void InitialReset(bool) override { Reset(); }
    void AfterInitialReset() override;
    // A choice that the logic makes itself: no rules, no completion.
    void chooseFromLogic(CModcorCaract& caract, BYTE code);
    void defaultChoicesOfKind1();
    void completeKind2();
};

class CModcorModel1 : public CModcorCombiModel {
public:
    void ApplyDefaultChoices() override;
    void ChoiceAt(size_t k, BYTE code) override;
    void Complete() override;
};

class CModcorModel2 : public CModcorCombiModel {
public:
    void ApplyDefaultChoices() override;
    void ChoiceAt(size_t k, BYTE code) override;
    void Complete() override;

private:
    void chooseOnlyPossibles();
};

// Logic kinds 3 to 5: the combination nearest to the choices, with a choice history.
struct CModcorEtape {
    size_t caract = 0;          // index of the characteristic the step belongs to
    BYTE code = 0;
    std::vector<std::vector<WORD>> states;  // every combination characteristic's snapshot
};

class CModcorModel3 : public CModcorModel {
public:
    WORD ModifCaract(CModcorCaract& caract, BYTE code) override;
    void KeepCombi(WORD number) override;
    void KeepRef(const char* reference, bool fix) override;
    void Reset() override;
    void ListCurReferences(std::vector<ModcorRefEntry>& out) const override;

    const CModcorCombi* current = nullptr;

protected:
    void PrepareResult(bool getRes) override;
    void InitialReset(bool withResults) override;

private:
    void ForgetCombis() override;
    void reset(bool keepStates);
    void recompute();
    void selectNearest(const CombiList& candidates);
    std::vector<std::vector<WORD>> snapshotCopy() const { return snapshots; }
    void restoreSnapshot(const std::vector<std::vector<WORD>>& states);

    std::vector<std::vector<WORD>> snapshots;  // per combination characteristic
    std::vector<CModcorEtape> history;
};

// Owns one model object; created with the logic kind.
class CModcorHolder : public CObject {
public:
    std::unique_ptr<CModcorModel> model;
};

// A model object of a logic kind, or null for a kind the logic does not define.
std::unique_ptr<CModcorModel> createModel(WORD logicKind);

} // namespace modcor

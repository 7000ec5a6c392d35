// Readers of the catalogue texts that steer the guided selection and the head and body
// configurator, without windows: "code;number" model references, the coherence keys of a
// guide file, the link text of a guided node, and the guide file's own keys. Malformed
// pairs, non-numbers and missing separators match nothing; no reader looks past its text.
#pragma once

#include <afx.h>

#include <utility>
#include <vector>

namespace cnavi {

// A model of the catalogue: its code (at most three characters, as a request holds it)
// and its number.
struct ModelReference {
    CString code;
    WORD number = 0;
};

// "code;number": false for a code longer than three characters, a missing ";" or a number
// that is not a decimal number up to 65535.
bool ReadModelReference(const CString& text, ModelReference& model);

// The ";"-separated decimal numbers of a list; other fields are skipped.
std::vector<WORD> ReadNumberList(const CString& text, char separator);

// The coherence rules of section "COHERENCE".
struct CoherenceRules {
    std::vector<WORD> heads;                    // "MODEL22": the heads the rules apply to
    bool pairRule = false;                      // "TEST1" has its ":" and both ids
    WORD headCaract = 0, bodyCaract = 0;        // "TEST1" before ":"
    std::vector<std::pair<WORD, WORD>> pairs;   // "TEST1" after ":": the allowed (head, body) values
    bool bodyCondition = false;                 // "COND2" has its ":" and its id
    WORD conditionCaract = 0;                   // "COND2" before ":"
    std::vector<WORD> conditionValues;          // "COND2" after ":"
    bool sameRule = false;                      // "TEST2" is a number
    WORD sameCaract = 0;                        // "TEST2"

    bool AppliesTo(WORD headModel) const;
    bool PairAllowed(WORD headValue, WORD bodyValue) const;
    bool ConditionMet(WORD bodyValue) const;
};

// The texts of the four keys, each parsed on its own.
CoherenceRules ParseCoherenceRules(const CString& model22, const CString& test1, const CString& cond2,
                                   const CString& test2);
CoherenceRules ReadCoherenceRules(LPCSTR guideFile);

// The link text of a guided node: ";"-separated items. A first item without "MOD" but
// with "PENTREE" names the entry node after its "="; a second item with "REF" gives the
// result's label after its "=".
struct NodeLink {
    CString entryName;
    bool hasLabel = false;
    CString label;
};
// False when the text names no entry node.
bool ReadNodeLink(const CString& text, NodeLink& link);

// The guide file of the guided selection.
struct GuideFile {
    bool hasGuide = false, hasHead = false, hasBody = false;
    ModelReference guide, head, body; // "IDMODEL": "MODELGUIDE", "MODELGUIDETETE", "MODELGUIDECORPS"
    CString productList;              // "PRODUITCOMPLET"/"FILE" when it is a plain file name
};
GuideFile ReadGuideFile(LPCSTR path);

} // namespace cnavi

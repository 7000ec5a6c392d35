// The manufacturer catalogue's smaller blocks: the hierarchy (tag 200), reference
// information (700), reference search (710), partial reference search (720) and
// characteristic information (800).
#pragma once

#include "catx/res_bloc.h"

// Hierarchy: nodes numbered from 1, each with its parent (0 at the top), kind (1: a model
// node), shown flag, model number and three texts.
class CResBlocHier : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;
    BOOL GetTitle(CString& title) const;
    // The shown children of a parent.
    int GetLevel(WORD& kind, CWordArray& numbers, CStringArray& texts1, CStringArray& texts2,
                 CStringArray& texts3, WORD parent) const;
    int GetLevelShort(WORD& kind, CWordArray& numbers, CStringArray& texts1, CStringArray& texts2,
                      WORD parent) const;
    // Every child of a parent, with its shown flag.
    int GetChildren(WORD& kind, CWordArray& numbers, CWordArray& flags, CStringArray& texts1,
                    CStringArray& texts2, CStringArray& texts3, WORD parent) const;
    int GetChildrenShort(WORD& kind, CWordArray& numbers, CWordArray& flags, CStringArray& texts1,
                         CStringArray& texts2, WORD parent) const;
    BOOL GetNode(WORD node, WORD& kind, WORD& flag, CString& text1, CString& text2) const;
    BOOL GetNodeEx(WORD node, WORD& kind, WORD& flag, CString& text1, CString& text2, CString& text3) const;
    BOOL GetNodeModel(WORD node, WORD& model) const;
    BOOL GetChildNumbers(WORD parent, CWordArray& numbers) const;
    int GetCount() const;
    // The parents of a node from the top down (0 first); -1 for no such node, or when the
    // parents run out of the table or round in a cycle.
    int GetPath(WORD node, CWordArray& numbers) const;

private:
    int getChildren(WORD& kind, CWordArray& numbers, CWordArray* flags, CStringArray& texts1,
                    CStringArray& texts2, CStringArray* texts3, WORD parent, bool shownOnly) const;
};

// Reference information: per commercial reference, its word, two information words and text.
class CResBlocRefInfo : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;
    BOOL GetHeader(WORD& version, WORD& word4, WORD& word6, WORD& word8) const;
    BOOL GetRefs(LPCSTR reference, WORD& word1, WORD& word2, CString& text) const;
    BOOL GetRefWord(LPCSTR reference, WORD& word) const;
};

// Reference search: index 0 the exact match, i >= 1 the i-th after, i <= -1 the (-i)-th before.
class CResBlocRefSearch : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;
    BOOL GetHeader(WORD& version, WORD& word4, WORD& word6, WORD& word8) const;
    BOOL GetRange(BOOL& hasExact, int& first, int& last, WORD& searchWord) const;
    BOOL GetRef(int index, CString& reference, CString& designation, WORD& flag) const;
    BOOL GetRefWord(int index, WORD& word) const;
};

class CResBlocRefPart : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;
    BOOL GetHeader(WORD& version, WORD& word4, WORD& word6, WORD& word8) const;
    int GetCount() const;
    BOOL GetRef(int index, CString& reference, CString& designation, WORD& flag) const;
};

class CResBlocCarInfo : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;
    BOOL GetCaractInfo(WORD& type, WORD& word, WORD& flag, CString& name) const;
    int GetValues(CWordArray& ids, CStringArray& texts) const;
    // The graphic text of a value whose graphic flag is 1.
    BOOL GetGraphicValue(WORD id, CString& text) const;
};

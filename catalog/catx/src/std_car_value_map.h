// The characteristic values of a maker module that standard attribute values stand for,
// gathered per characteristic: the value ids, the choice and the link kind of the first
// standard attribute that named the characteristic.
#pragma once

#include <afxcoll.h>

namespace catx {

class CStdCarValueSet {
public:
    CStdCarValueSet(const CWordArray& values, WORD choice, WORD link);

    // Appends the ids it does not hold yet, in their order.
    void AddValues(const CWordArray& values);
    BOOL HasValue(WORD value) const;

    const CWordArray& Values() const { return m_values; }
    WORD Choice() const { return m_choice; }
    WORD Link() const { return m_link; }

private:
    CWordArray m_values;
    WORD m_choice;
    WORD m_link;
};

class CStdCarValueMap {
public:
    CStdCarValueMap() = default;
    CStdCarValueMap(const CStdCarValueMap&) = delete;
    CStdCarValueMap& operator=(const CStdCarValueMap&) = delete;
    ~CStdCarValueMap();

    // A new characteristic gets a set of the values, the choice and the link; one already
    // present gets the values its set lacks, its choice and link unchanged.
    void Add(WORD caract, const CWordArray& values, WORD choice, WORD link);
    // The set of the characteristic, or null.
    const CStdCarValueSet* Lookup(WORD caract) const;
    // Every characteristic of the map, in the map's order.
    void GetCaracts(CWordArray& caracts) const;

private:
    CMapWordToPtr m_sets;
};

} // namespace catx

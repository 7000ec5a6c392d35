// Instances of relations and chains: the lists of destinations that leave each source
// occurrence, kept in the departure and arrival tables of the relation or chain type.
#pragma once

#include <vector>

#include "zone.h"

namespace recsto {

// A destination in a list: record type and occurrence (occurrence 0 = none).
struct Link {
    int type = 0;
    int occ = 0;
};

// The tables of one relation or chain type of a zone.
class RelationTables {
public:
    RelationTables(ZoneView& z, int relation);
    bool valid() const { return valid_; }
    bool chain() const { return chain_; }
    int sourceType() const { return source_; }
    int destinationType() const { return destination_; }

    uint8_t* departure(int sourceOcc) const;
    // The entries' fields, inline: list walks and links read and write them per element.
    Link first(const uint8_t* dep) const {
        return chain_ ? Link{get16(dep), gets32(dep + 2)} : Link{destination_, gets32(dep)};
    }
    Link last(const uint8_t* dep) const {
        return chain_ ? Link{get16(dep + 6), gets32(dep + 8)} : Link{destination_, gets32(dep + 4)};
    }
    void setFirst(uint8_t* dep, Link l) const {
        if (chain_) put16(dep, uint32_t(l.occ ? l.type : 0));
        put32(chain_ ? dep + 2 : dep, uint32_t(l.occ));
    }
    void setLast(uint8_t* dep, Link l) const {
        if (chain_) put16(dep + 6, uint32_t(l.occ ? l.type : 0));
        put32(dep + (chain_ ? 8 : 4), uint32_t(l.occ));
    }

    // Arrival entry of a destination; null when its table is missing or too short.
    uint8_t* arrival(Link d) const;
    // The arrival table that holds destinations of that type (a relation has one).
    WORD arrivalTable(int type) const;
    Link next(const uint8_t* arr) const {
        return {chain_ ? int(get16(arr)) : destination_, gets32(arr + 2)};
    }
    void setNext(uint8_t* arr, Link l) const {
        if (chain_) put16(arr, uint32_t(l.occ ? l.type : 0));
        put32(arr + 2, uint32_t(l.occ));
    }
    int sourceOcc(const uint8_t* arr) const { return gets32(arr + 6); }
    int sourceTypeOf(const uint8_t* arr) const { return chain_ ? source_ : get16(arr); }
    void setSource(uint8_t* arr, int occ) const {
        if (!chain_) put16(arr, uint32_t(source_));
        put32(arr + 6, uint32_t(occ));
    }
    void clearArrival(uint8_t* arr) const;
    // Upper bound of a list's length, so that a damaged list never loops for ever.
    int stepLimit() const;

    // Creates the chain's arrival segment for a destination type when it has none.
    bool ensureChainArrival(int type, UINT title);

private:
    ZoneView& z_;
    int relation_;
    bool valid_ = false, chain_ = false;
    int source_ = 0, destination_ = 0;
};

// The arrival entries of one relation or chain for a walk that changes no segment: the
// table of each destination type is resolved once, each entry is still checked against
// its table's length.
class ArrivalWalk {
public:
    ArrivalWalk(ZoneView& z, const RelationTables& t) : t_(t), tables_(t.chain() ? size_t(z.count()) + 1 : 1) {}
    // Inline: a walk asks once per element.
    uint8_t* entry(Link d) {
        size_t k = t_.chain() ? size_t(d.type) : 0;
        if (d.occ <= 0 || k >= tables_.size()) return nullptr;
        Resolved& r = tables_[k];
        if (!r.done) r = Resolved{true, FixedTable(t_.arrivalTable(d.type), kArrivalSize)};
        return r.table.entry(d.occ);
    }

private:
    struct Resolved {
        bool done = false;
        FixedTable table;
    };
    const RelationTables& t_;
    std::vector<Resolved> tables_;
};

// Links `dst` from `src` at the head or the end of its list (title for the reports).
bool linkInstance(ZoneView& z, int relation, DWORD src, DWORD dst, bool atEnd, UINT title);

// Links many instances of one relation (not a chain), each at the end of its source's
// list, for a caller that changes nothing else in the zone meanwhile: the tables are
// resolved and checked once, at the first instance, and every instance is checked as
// linkInstance checks it (the same reports under the same title).
class RelationAppender {
public:
    RelationAppender(ZoneView& z, int relation, UINT title) : z_(z), t_(z, relation), relation_(relation), title_(title) {}
    bool append(int srcOcc, int dstOcc);

private:
    bool resolve();

    ZoneView& z_;
    RelationTables t_;
    int relation_;
    UINT title_;
    bool resolved_ = false, usable_ = false;
    Segment* sources_ = nullptr;
    Segment* destinations_ = nullptr;
    FixedTable departures_, arrivals_;
};
// Removes one instance; false after a trace.
bool unlinkInstance(ZoneView& z, int relation, DWORD src, DWORD dst, UINT title);
// Removes every instance that leaves source occurrence `srcOcc`.
void clearSourceList(RelationTables& t, int srcOcc);

} // namespace recsto

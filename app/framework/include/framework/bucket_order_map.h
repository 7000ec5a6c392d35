// Values (objects, or texts) by key, listed in the order the class library's hash table of 17 buckets lists
// them (bucket by bucket from 0, each bucket from its most recent entry), which is the
// order project files hold their maps in, while every lookup, insertion and removal takes
// constant time through an index beside the chains. A project of 100,000 names reads as
// fast per name as one of 1,000, and writes the very bytes the class library's map wrote.
// A map read from a file (SetAtListed) keeps the file's order, so that it is written back
// as it was read.
#pragma once

#include <afx.h>

#include <mfc/map_base.h>

#include <string_view>
#include <functional>
#include <unordered_set>

namespace framework {

// Keys by kind: the stored key, the argument key, the bucket hash (the class library's)
// and the key of the index (for texts, a view of the entry's own key).
struct TextKey {
    using Stored = CString;
    using Argument = LPCTSTR;
    using Indexed = std::string_view;
    static UINT hash(LPCTSTR key) { return mfc::hashTextKey(key); }
    static Indexed indexed(LPCTSTR key) { return key; }
};

struct NumberKey {
    using Stored = DWORD;
    using Argument = DWORD;
    using Indexed = DWORD;
    static UINT hash(DWORD key) { return mfc::hashValueKey(key); }
    static Indexed indexed(DWORD key) { return key; }
};

template <class Key, class Value = CObject*>
class BucketOrderMap {
public:
    using Stored = typename Key::Stored;
    using Argument = typename Key::Argument;

    BucketOrderMap() = default;
    BucketOrderMap(const BucketOrderMap&) = delete;
    BucketOrderMap& operator=(const BucketOrderMap&) = delete;
    ~BucketOrderMap() { RemoveAll(); }

    int GetCount() const { return int(index_.size()); }
    BOOL IsEmpty() const { return index_.empty(); }

    BOOL Lookup(Argument key, Value& rValue) const {
        auto found = index_.find(Key::indexed(key));
        if (found == index_.end()) return FALSE;
        rValue = found->value;
        return TRUE;
    }

    // The value of the key; a new key is added at the head of its bucket with no value.
    Value& operator[](Argument key) {
        auto found = index_.find(Key::indexed(key));
        if (found != index_.end()) return found->value;
        const Entry& entry = *index_.emplace(key).first;
        linkAtHead(entry);
        return entry.value;
    }

    // Room in the index for `count` entries, so that reading a map of a known size does
    // not grow it again and again.
    void Reserve(size_t count) { index_.reserve(count); }
    // Room for the count a file gives, up to what a file of a few megabytes may hold (a
    // false count is found out at the end of the data, not at the allocator).
    void ReserveRead(DWORD count) { index_.reserve(count < kMostReadAtOnce ? count : kMostReadAtOnce); }
    void SetAt(Argument key, const Value& value) { (*this)[key] = value; }

    // The value of a key read from a listing of the map (a file's), in the listing's order:
    // a new key goes to the tail of its bucket, so that the map lists its entries in the
    // order they were read, and a map read and written again writes the same listing. A
    // key given twice keeps its place and takes the later value.
    // When the key was there already: TRUE, and its value until now in *previous if asked.
    BOOL SetAtListed(Argument key, const Value& value, Value* previous = nullptr) {
        auto found = index_.find(Key::indexed(key));
        if (found != index_.end()) {
            if (previous) *previous = found->value;
            found->value = value;
            return TRUE;
        }
        const Entry& entry = *index_.emplace(key).first;
        entry.value = value;
        entry.previous = tails_[entry.bucket];
        (entry.previous ? entry.previous->next : heads_[entry.bucket]) = &entry;
        tails_[entry.bucket] = &entry;
        return FALSE;
    }

    // The key and its value leave this map for `other`, as `other.SetAt(key, value)` after
    // `RemoveKey(key)` would have them: a key `other` holds takes the value in its place
    // (the value it had given in *replaced if asked), else the entry itself moves to the
    // head of its bucket there, without a new allocation. FALSE when the key is not here.
    BOOL MoveKeyTo(Argument key, BucketOrderMap& other, Value* replaced = nullptr) {
        auto found = index_.find(Key::indexed(key));
        if (found == index_.end()) return FALSE;
        unlink(*found);
        auto there = other.index_.find(Key::indexed(key));
        if (there != other.index_.end()) {
            if (replaced) *replaced = there->value;
            there->value = found->value;
            index_.erase(found);
            return TRUE;
        }
        other.linkAtHead(*other.index_.insert(index_.extract(found)).position);
        return TRUE;
    }

    BOOL RemoveKey(Argument key) {
        auto found = index_.find(Key::indexed(key));
        if (found == index_.end()) return FALSE;
        unlink(*found);
        index_.erase(found);
        return TRUE;
    }

    // Forgets every entry (objects are the caller's).
    void RemoveAll() {
        index_.clear();
        for (const Entry*& head : heads_) head = nullptr;
        for (const Entry*& tail : tails_) tail = nullptr;
    }

    POSITION GetStartPosition() const { return POSITION(firstFrom(0)); }
    void GetNextAssoc(POSITION& rNextPosition, Stored& rKey, Value& rValue) const {
        const Entry* entry = reinterpret_cast<const Entry*>(rNextPosition);
        rKey = entry->key;
        rValue = entry->value;
        rNextPosition = POSITION(entry->next ? entry->next : firstFrom(entry->bucket + 1));
    }

private:
    static constexpr UINT kBuckets = 17;
    static constexpr DWORD kMostReadAtOnce = 1u << 20;

    // An entry lives in the index's own node: one allocation a key, and a lookup lands on
    // the entry itself. A project of 100,000 names made two allocations a name and walked
    // from the index's node to the entry, a cache miss more on every lookup. The index
    // never moves its nodes; only the key (what the index hashes) is fixed, the rest are
    // the chains' and the caller's and may change in place.
    struct Entry {
        explicit Entry(Argument argument) : key(argument), bucket(Key::hash(argument) % kBuckets) {}
        const Stored key;
        mutable Value value{};
        const UINT bucket;
        mutable const Entry* previous = nullptr;   // towards the head of the bucket
        mutable const Entry* next = nullptr;
    };

    // The index hashes and compares entries by their key, and finds them by an argument
    // key without making an entry (transparent lookup).
    struct EntryHash {
        using is_transparent = void;
        size_t operator()(typename Key::Indexed key) const { return std::hash<typename Key::Indexed>{}(key); }
        size_t operator()(const Entry& entry) const { return (*this)(Key::indexed(entry.key)); }
    };
    struct EntryEqual {
        using is_transparent = void;
        static typename Key::Indexed of(const Entry& entry) { return Key::indexed(entry.key); }
        static typename Key::Indexed of(typename Key::Indexed key) { return key; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const { return of(a) == of(b); }
    };

    void linkAtHead(const Entry& entry) {
        entry.previous = nullptr;
        entry.next = heads_[entry.bucket];
        if (entry.next) entry.next->previous = &entry;
        heads_[entry.bucket] = &entry;
        if (!entry.next) tails_[entry.bucket] = &entry;
    }

    // Takes the entry out of its bucket's chain (the index still holds it).
    void unlink(const Entry& entry) {
        (entry.previous ? entry.previous->next : heads_[entry.bucket]) = entry.next;
        (entry.next ? entry.next->previous : tails_[entry.bucket]) = entry.previous;
    }

    const Entry* firstFrom(UINT bucket) const {
        for (; bucket < kBuckets; ++bucket)
            if (heads_[bucket]) return heads_[bucket];
        return nullptr;
    }

    const Entry* heads_[kBuckets] = {};
    const Entry* tails_[kBuckets] = {};
    std::unordered_set<Entry, EntryHash, EntryEqual> index_;
};

}  // namespace framework

// The document's maps of functional names: records by name.
class CMapNomsFonc : public framework::BucketOrderMap<framework::TextKey> {};

// The document's properties: texts by name, stored as the class library's text-to-text map
// stores one (a count, then each name and its value).
class CMapProprietes : public framework::BucketOrderMap<framework::TextKey, CString> {
public:
    void Serialize(CArchive& ar);
};

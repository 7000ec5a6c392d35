// What the opening of every project file stores besides the document's own members: the
// document data block (the network's root, the engine records by key and the title-block
// attribute records) and the map of objects by 32-bit key it holds.
#pragma once

#include <afxcoll.h>

#include "framework/bucket_order_map.h"
#include "framework/network_objects.h"

// Objects by 32-bit key. In the archive each entry is the word 1, the key and the object;
// the word 0 ends the map.
class CMapDWordToOb : public CObject, public framework::BucketOrderMap<framework::NumberKey> {
    DECLARE_SERIAL(CMapDWordToOb)
public:
    using Map = framework::BucketOrderMap<framework::NumberKey>;
    // The block size of the class library's maps; entries here are allocated one by one.
    explicit CMapDWordToOb(int = 10) {}
    // Removes the entry, deleting its object when asked; FALSE when the key is absent.
    BOOL RemoveKey(DWORD key, BOOL deleteObject);
    // Empties the map, deleting the objects when asked.
    void RemoveAll(BOOL deleteObjects);
    using Map::RemoveAll;
    using Map::RemoveKey;
    void Serialize(CArchive& ar) override;
};

class CDocData : public CObject {
    DECLARE_SERIAL(CDocData)
public:
    CDocData() = default;
    explicit CDocData(CBasicData* racine) : m_pRacine(racine) {}
    ~CDocData() override;
    CDocData(const CDocData&) = delete;
    CDocData& operator=(const CDocData&) = delete;

    void Serialize(CArchive& ar) override;

    CBasicData* m_pRacine = nullptr;   // owned, with its children
    CMapDWordToOb m_mapElements;       // owned objects
    CObArray m_aAttributs;             // owned objects
};

namespace framework {
// Reads an object the caller will own, of the class expected there (null allowed), by the
// class library's rule (`mfc::ReadOwnedObject`): a mention of an object read before is
// refused (badIndex) without touching it; a new object of another class, or a collection
// of objects (the class library's, or `CMapDWordToOb`: none owns what it holds), is refused
// (badClass) before it is made. Records that own objects read inside their own data (a
// title-block attribute's instances) read them through it.
CObject* ReadOwnedObject(CArchive& ar, const CRuntimeClass* expected);
} // namespace framework

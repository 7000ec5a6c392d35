// Reads any bytes as archived data objects: one object with its tree, then the same bytes
// as an array block. Every class of the network is registered. Damage must end in the
// archive's exception with nothing left behind, never in a crash, an overrun or a leak.
#include <cstdint>

#include "network/asi_data.h"
#include "network/catalogue_choices.h"

namespace {
template <class Read> void readAll(const uint8_t* data, size_t size, Read read) {
    CMemFile file(const_cast<BYTE*>(data), UINT(size));
    try {
        CArchive ar(&file, CArchive::load, 512);
        read(ar);
        ar.Close();
    } catch (CException* error) {
        error->Delete();
    }
}

// The object read belongs to a tree whose top level may be a chain of siblings: all of
// it goes.
void deleteTree(CBasicData* object) {
    if (!object) return;
    while (object->m_pParent) object = object->m_pParent;
    object->SupprimerEnfants(TRUE);
    delete object;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    readAll(data, size, [](CArchive& ar) {
        CBasicData* object = nullptr;
        CBasicData::ReadObjectBasicData(ar, &object);
        deleteTree(object);
    });
    readAll(data, size, [](CArchive& ar) {
        CObArray objects;
        CBasicData::LireTableau(ar, objects);
        for (int i = 0; i < objects.GetSize(); ++i) delete objects[i];
    });
    return 0;
}

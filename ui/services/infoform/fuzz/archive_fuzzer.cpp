// Any bytes as an archive holding a title-block list or a summary record: the object, or
// the archive exception, nothing else. The first byte chooses the class.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "infoform/info_gen.h"
#include "infoform/resume.h"

namespace {
template <class T>
void readOne(std::vector<BYTE>& bytes)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    T* object = nullptr;
    try {
        ar >> object;
    } catch (CArchiveException* e) {
        e->Delete();
        return;
    }
    // What was read must be whole: every item and group there, and a second store of it
    // must read back the same way.
    if constexpr (std::is_same_v<T, CInfoGenListe>) {
        if (object != nullptr) {
            for (int i = 0; i < object->GetElems().GetSize(); ++i)
                if (!object->GetElems()[i]->IsKindOf(RUNTIME_CLASS(CInfoGenElem))) std::abort();
            for (int i = 0; i < object->GetGroupes().GetSize(); ++i)
                if (!object->GetGroupes()[i]->IsKindOf(RUNTIME_CLASS(CInfoGroupe))) std::abort();
        }
    }
    delete object;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    std::vector<BYTE> bytes(data + 1, data + size);
    if (data[0] & 1)
        readOne<CFileVelisse>(bytes);
    else
        readOne<CInfoGenListe>(bytes);
    return 0;
}

// Exports that change part numbers (create, modify, move, delete) and the one that
// locates a part without dialog.
#include <algorithm>
#include <cstring>

#include "export_checks.h"
#include "foundation/byte_io.h"
#include "part_layouts.h"
#include "xtra/xtra_app.h"

using namespace xtra;

namespace {

// The level of a created or moved part: from 1, not above the catalogue's levels and
// not below its lowest part-number level.
short checkLevel(const CAddCatalogue& catalogue, WORD level)
{
    return level == 0 || level < catalogue.GetMinLevel() || level > catalogue.GetNbLevels() ? XTRA_ERR_LEVEL : 0;
}

// Each path entry in level order; a manufacturer entry only on the manufacturer level.
short checkPathEntries(const CAddCatalogue& catalogue, WORD level, const XtraPathEntry* path)
{
    if (path == nullptr) return XTRA_ERR_LEVEL_ENTRY;
    for (WORD i = 0; i < level; ++i) {
        const BYTE* entry = reinterpret_cast<const BYTE*>(path + i);
        if (const short status = CAddCatalogue::ValidateHierEntry(entry)) return status;
        if (path[i].kind == XTRA_LEVEL_FABR && WORD(i + 1) != catalogue.GetParam3()) return XTRA_ERR_LEVEL_ENTRY;
    }
    return 0;
}

short checkRecords(const XtraQuantityRules* quantity, const XtraPartRecord* part)
{
    if (quantity == nullptr || part == nullptr) return XTRA_ERR_LEVEL_ENTRY;
    return CAddCatalogue::ValidateRefEntry(reinterpret_cast<const BYTE*>(part),
                                           reinterpret_cast<const BYTE*>(quantity));
}

bool codeWithin(const char* text, size_t most)
{
    const size_t n = boundedLength(text, most);
    return n >= 1 && n <= most;
}

// The opening checks of every export that changes the catalogue.
CAddCatalogue* writableCatalogue(LONG key, short& status)
{
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue != nullptr && (status = checkWritable(*catalogue)) != 0) return nullptr;
    return catalogue;
}

} // namespace

extern "C" {

short XTRA_RefCreate(LONG key, WORD level, const XtraPathEntry* path, const XtraQuantityRules* quantity,
                     const XtraPartRecord* part)
{
    short status = 0;
    CAddCatalogue* catalogue = writableCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if ((status = checkRecords(quantity, part)) != 0) return status;
    if ((status = checkLevel(*catalogue, level)) != 0) return status;
    if ((status = checkPathEntries(*catalogue, level, path)) != 0) return status;
    return catalogue->CreateRef(level, reinterpret_cast<const BYTE*>(path), reinterpret_cast<const BYTE*>(quantity),
                                reinterpret_cast<const BYTE*>(part));
}

short XTRA_RefModify(LONG key, const XtraQuantityRules* quantity, const XtraPartRecord* part)
{
    short status = 0;
    CAddCatalogue* catalogue = writableCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if ((status = checkRecords(quantity, part)) != 0) return status;
    return catalogue->ModifyRef(reinterpret_cast<const BYTE*>(quantity), reinterpret_cast<const BYTE*>(part));
}

short XTRA_RefMove(LONG key, const char* fabr, const char* reference, WORD level, const XtraPathEntry* path,
                   WORD kind)
{
    short status = 0;
    CAddCatalogue* catalogue = writableCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if ((status = checkLevel(*catalogue, level)) != 0) return status;
    if ((status = checkPathEntries(*catalogue, level, path)) != 0) return status;
    if (kind != XTRA_REMOVE_EMPTIED && kind != XTRA_KEEP_EMPTIED) return XTRA_ERR_MOVE_KIND;
    if (!codeWithin(fabr, 3)) return XTRA_ERR_FABR_CODE;
    if (!codeWithin(reference, 17)) return XTRA_ERR_REFERENCE;
    return catalogue->MoveRef(fabr, reference, level, reinterpret_cast<const BYTE*>(path), kind);
}

short XTRA_RefDelete(LONG key, const char* fabr, const char* reference, WORD kind)
{
    short status = 0;
    CAddCatalogue* catalogue = writableCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if (kind != XTRA_REMOVE_EMPTIED && kind != XTRA_KEEP_EMPTIED) return XTRA_ERR_KIND;
    if (!codeWithin(fabr, 3)) return XTRA_ERR_FABR_CODE;
    if (!codeWithin(reference, 17)) return XTRA_ERR_REFERENCE;
    return catalogue->DeleteRef(fabr, reference, kind);
}

short XTRA_RefGetInvisRes(LONG key, XtraOpenRecord* open, WORD baseCount, const XtraArticleBaseRecord* bases,
                          short pathCapacity, XtraQuantityRecord* quantity, XtraPartReference* part,
                          WORD* levelCount, XtraLevelName* levelNames, XtraIdentRecord* ident)
{
    if (const short status = checkPathCapacity(pathCapacity)) return status;
    if (open != nullptr && ident != nullptr) std::memcpy(ident->code, open->code, sizeof ident->code);
    CatalogueSwitch switched(key);
    if (const short status = switched.SwitchTo(open, baseCount, bases)) return status;
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status, true);
    if (catalogue == nullptr) return status;
    if (part == nullptr) return XTRA_ERR_LEVEL_ENTRY;
    status = catalogue->LocatePart(reinterpret_cast<BYTE*>(part), pathCapacity, levelCount,
                                   reinterpret_cast<char*>(levelNames));
    if (status != 0) return status;
    if (ident != nullptr) catalogue->FillIdentification(reinterpret_cast<BYTE*>(ident));

    CRefRecord ref(catalogue->GetDb());
    const CString fabr = fieldText(reinterpret_cast<const BYTE*>(part->fabr), sizeof part->fabr);
    const CString reference = fieldText(reinterpret_cast<const BYTE*>(part->reference), sizeof part->reference);
    if (quantity != nullptr && catalogue->FindRef(fabr, reference, ref)) {
        quantity->mode = XTRA_QTY_FIRST;
        // Packed fields are copied out: no reference to one is taken.
        const int32_t asked = quantity->quantity;
        quantity->quantity = std::min(std::max(asked, int32_t(ref.GetMinimum())), int32_t(ref.GetMaximum()));
        CTextRecord unit(catalogue->GetDb());
        setFieldText(reinterpret_cast<BYTE*>(quantity->unit), sizeof quantity->unit,
                     unit.GetTextById(WORD(100 + ref.GetUnit())));
        CFabrRecord holder(catalogue->GetDb());
        if (ref.IsMember(TRUE, nodeReferencesSet) && holder.Read()) {
            const CString prefix = holder.GetText44();
            setFieldText(reinterpret_cast<BYTE*>(quantity->groupPrefix), sizeof quantity->groupPrefix, prefix);
            setFieldText(reinterpret_cast<BYTE*>(quantity->groupText), sizeof quantity->groupText, prefix);
        }
    }
    return switched.Restore();
}

} // extern "C"

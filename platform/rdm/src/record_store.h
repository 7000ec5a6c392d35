// Record images, key entries and set links as the tables hold them; the operations of
// the interface are built from these.
#pragma once

#include "engine.h"

namespace rdm {

// Copies size bytes at offset of the record at addr, which must be of recordIndex's
// type and have its dictionary size (else RDM_BADFILE: the file was damaged).
int copyRecordBytes(OpenDatabase& db, RdmAddr addr, int recordIndex, uint32_t offset, uint32_t size, void* dest);
// The record index of the record at addr: RDM_NOTFOUND when none is stored there.
int recordIndexAt(OpenDatabase& db, RdmAddr addr, int& recordIndex);

// The lowest address holding value on the key field: RDM_OKAY, RDM_NOTFOUND.
int findKeyHolder(OpenDatabase& db, const Field& field, const std::string& value, RdmAddr& holder);
// The same, and within a read snapshot (where the file cannot change under it) the
// holder's image in the same lookup, kept as the found image.
int findKeyHolderWithImage(OpenDatabase& db, const Field& field, const std::string& value, RdmAddr& holder);
// Copies from the found image when it is the record at addr, of recordIndex's type, and
// still current: RDM_OKAY, else RDM_NOTFOUND (and nothing copied).
int copyFoundImage(OpenDatabase& db, RdmAddr addr, int recordIndex, uint32_t offset, uint32_t size, void* dest);
int insertKey(OpenDatabase& db, const Field& field, const std::string& value, RdmAddr addr);
int deleteKey(OpenDatabase& db, const Field& field, const std::string& value, RdmAddr addr);
// RDM_OKAY when the key field holds the entry (value, addr), else RDM_NOTFOUND.
int findKeyEntry(OpenDatabase& db, const Field& field, const std::string& value, RdmAddr addr);

struct Link {
    RdmAddr owner = 0, prev = 0, next = 0;
};
struct Chain {
    RdmAddr first = 0, last = 0;
    int64_t count = 0;
};
// RDM_OKAY with the member's link, RDM_END when it is not connected to the set.
int readLink(OpenDatabase& db, int setIndex, RdmAddr member, Link& link);
// The same, and in one lookup the link of the neighbour that the member's link names in
// the given direction: RDM_OKAY in neighbourFound when there is such a link row, RDM_END
// when there is none (at the chain's end, or a dangling link).
int readLinkAndNeighbour(OpenDatabase& db, int setIndex, RdmAddr member, bool forward, Link& link,
                         Link& neighbour, int& neighbourFound);
// The owner's chain; an owner without members has an empty one.
int readChain(OpenDatabase& db, int setIndex, RdmAddr owner, Chain& chain);
// Links member into owner's chain after `after` (0: at the end).
int linkMember(OpenDatabase& db, int setIndex, RdmAddr owner, RdmAddr member, RdmAddr after);
int unlinkMember(OpenDatabase& db, int setIndex, RdmAddr member, const Link& link);

} // namespace rdm

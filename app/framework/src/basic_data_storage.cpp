// Data objects in archives and on the clipboard. Saving any object of a tree writes the
// whole tree (parent, siblings and first child go through the archive's object writing),
// each object once; the object's version string chooses the layout and is written back.
//
// Loading does not trust the links a file claims: while a load runs, each object only
// notes the parent, first child and siblings it read. When the load ends the claims are
// checked together (every object has one parent, one place in one sibling chain, no loop
// through parents or siblings, each parent's first child heads its chain) and only then
// linked. A load that fails, during the reading or at that check, deletes every object it
// made, so nothing is freed twice and nothing is left behind.
#include <vector>

#include <cstdlib>

#include "framework/network_objects.h"
#include "framework/project_file.h"
#include "framework/utilities.h"

// ---- one load's objects and their claimed links ----

class DataObjectLoad {
public:
    // Opens a load on this thread unless one runs; `opened` tells the caller to close it.
    static DataObjectLoad* Ouvrir(bool& opened) {
        opened = current == nullptr;
        if (opened) current = new DataObjectLoad;
        return current;
    }
    static DataObjectLoad* Courant() { return current; }

    // Links every object read, or deletes them all (but `spared`, which the archive deletes
    // as its reading fails) and throws when the claims disagree.
    static void Fermer(CArchive& ar, CBasicData* spared = nullptr) {
        DataObjectLoad* load = current;
        current = nullptr;
        bool linked = load->lier();
        if (!linked) load->toutSupprimer(spared);
        delete load;
        if (!linked) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    }
    // After an exception: deletes what the archive did not (all but `spared`).
    static void Abandonner(CBasicData* spared) {
        DataObjectLoad* load = current;
        current = nullptr;
        load->toutSupprimer(spared);
        delete load;
    }

    // An object's claims sit at its reading number less the load's first: the objects of a
    // load are numbered one after the other, so no table of objects is needed (a project
    // of 100,000 objects looked each up three times in a hash table it could not cache).
    void Ajouter(CBasicData* object) {
        object->m_nLecture = ++objectsRead;
        claims_.emplace_back();
        claims_.back().object = object;
    }
    void Oublier(CBasicData* object) {
        const size_t at = slot(object);
        if (at != none) claims_[at].object = nullptr;
    }
    // A link read from the archive: an object of this load, or a refusal.
    size_t Index(CArchive& ar, CBasicData* object) {
        const size_t at = slot(object);
        if (at == none) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        return at;
    }
    void Parent(CArchive& ar, CBasicData* object, CBasicData* parent) {
        if (parent) claims_[Index(ar, object)].parent = Index(ar, parent);
    }
    void Enfant(CArchive& ar, CBasicData* object, CBasicData* child) {
        if (child) claims_[Index(ar, object)].child = Index(ar, child);
    }
    void Frere(CArchive& ar, CBasicData* object, CBasicData* sibling, bool next) {
        if (!sibling) return;
        auto& list = next ? claims_[Index(ar, object)].next : claims_[Index(ar, object)].previous;
        list.push_back(Index(ar, sibling));
    }

    static unsigned long objectsRead;

private:
    static constexpr size_t none = size_t(-1);
    struct Claims {
        CBasicData* object = nullptr;
        size_t parent = none, child = none;
        std::vector<size_t> next, previous;
    };
    static thread_local DataObjectLoad* current;
    // The first reading number of this load.
    const unsigned long first_ = objectsRead + 1;

    // The place of an object of this load (read by it and not forgotten), else none. The
    // number alone is not trusted: the place must hold that very object.
    size_t slot(const CBasicData* object) const {
        if (object == nullptr || object->m_nLecture < first_) return none;
        const size_t at = size_t(object->m_nLecture - first_);
        return at < claims_.size() && claims_[at].object == object ? at : none;
    }

    // Sets `slot` to `value`, false when it already holds another.
    static bool claim(size_t& slot, size_t value) {
        if (slot != none && slot != value) return false;
        slot = value;
        return true;
    }

    bool lier();
    void toutSupprimer(CBasicData* spared) {
        std::vector<CBasicData*> objects;
        for (Claims& c : claims_)
            if (c.object && c.object != spared) objects.push_back(c.object);
        // Nothing is linked yet, so each delete frees exactly one object.
        for (CBasicData* object : objects) {
            object->m_pParent = object->m_pEnfant = object->m_pPrecedent = object->m_pSuivant = nullptr;
            delete object;
        }
    }

    std::vector<Claims> claims_;
};

unsigned long DataObjectLoad::objectsRead = 0;
thread_local DataObjectLoad* DataObjectLoad::current = nullptr;

bool DataObjectLoad::lier() {
    const size_t n = claims_.size();
    std::vector<size_t> parent(n, none), child(n, none), next(n, none), previous(n, none);
    // Every claim an object makes, with the claims on the other side of each link.
    for (size_t i = 0; i < n; ++i) {
        const Claims& c = claims_[i];
        if (!c.object) continue;
        if (c.parent != none && !claim(parent[i], c.parent)) return false;
        if (c.child != none && (!claim(child[i], c.child) || !claim(parent[c.child], i))) return false;
        size_t at = i;
        for (size_t s : c.next) {
            if (!claim(next[at], s) || !claim(previous[s], at)) return false;
            at = s;
        }
        at = i;
        for (size_t s : c.previous) {
            if (!claim(previous[at], s) || !claim(next[s], at)) return false;
            at = s;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        bool linked = parent[i] != none || child[i] != none || next[i] != none || previous[i] != none;
        if (!claims_[i].object && linked) return false;   // a link to an object that failed
    }
    // Sibling chains: walked from their heads; an object no head reaches sits in a loop.
    std::vector<char> seen(n, 0);
    for (size_t head = 0; head < n; ++head) {
        if (previous[head] != none || !claims_[head].object) continue;
        size_t chainParent = parent[head];
        for (size_t at = head; at != none; at = next[at]) {
            if (seen[at]) return false;
            seen[at] = 1;
            if (parent[at] != chainParent) return false;
        }
        if (chainParent != none && child[chainParent] != head) return false;
    }
    for (size_t i = 0; i < n; ++i)
        if (claims_[i].object && !seen[i]) return false;
    for (size_t i = 0; i < n; ++i)
        if (child[i] != none && previous[child[i]] != none) return false;
    // Parents: no object is its own ancestor (each path walked once).
    std::vector<char> state(n, 0);   // 0 unknown, 1 on the path, 2 known good
    std::vector<size_t> path;
    for (size_t i = 0; i < n; ++i) {
        size_t at = i;
        while (at != none && state[at] == 0) {
            state[at] = 1;
            path.push_back(at);
            at = parent[at];
        }
        if (at != none && state[at] == 1) return false;
        for (size_t p : path) state[p] = 2;
        path.clear();
    }
    auto object = [&](size_t i) { return i == none ? nullptr : claims_[i].object; };
    for (size_t i = 0; i < n; ++i) {
        CBasicData* o = claims_[i].object;
        if (!o) continue;
        o->m_pParent = object(parent[i]);
        o->m_pEnfant = object(child[i]);
        o->m_pSuivant = object(next[i]);
        o->m_pPrecedent = object(previous[i]);
    }
    return true;
}

void ForgetLoadedObject(CBasicData* object) {
    if (DataObjectLoad* load = DataObjectLoad::Courant()) load->Oublier(object);
}

// Frees the tree an object belongs to, its top-level siblings included.
void DeleteWholeTree(CBasicData* object) {
    while (object->m_pParent) object = object->m_pParent;
    object->SupprimerEnfants(TRUE);
    delete object;
}

namespace {
CBasicData* readDataObject(CArchive& ar) {
    return static_cast<CBasicData*>(ar.ReadObject(RUNTIME_CLASS(CBasicData)));
}

// A graphic: its size, then its bytes, refused before allocating when the archive's file
// cannot hold them.
void readGraphic(CArchive& ar, BYTE*& buffer, DWORD& size) {
    delete[] buffer;
    buffer = nullptr;
    ar >> size;
    if (!size) return;
    CFile* file = ar.GetFile();
    if (file && size > file->GetLength()) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    buffer = new BYTE[size];
    if (ar.Read(buffer, size) != size) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
}

void writeGraphic(CArchive& ar, const BYTE* buffer, DWORD size) {
    DWORD written = buffer ? size : 0;
    ar << written;
    if (written) ar.Write(buffer, written);
}

// One direction of the sibling block: running numbers from 1, each sibling written with
// bit 0x2 set so that it does not write its own siblings, then 0.
void writeSiblings(CArchive& ar, CBasicData* first, bool next) {
    DWORD number = 0;
    for (CBasicData* s = first; s; s = next ? s->m_pSuivant : s->m_pPrecedent) {
        ar << ++number;
        BOOL had = s->SetEtat(2, TRUE);
        try {
            ar.WriteObject(s);
        } catch (...) {
            if (!had) s->SetEtat(2, FALSE);
            throw;
        }
        if (!had) s->SetEtat(2, FALSE);
    }
    ar << DWORD(0);
}
}  // namespace

void CBasicData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        const int version = atoi(m_strVersion);
        ar << m_strVersion << m_dwCle << m_dwEtat;
        writeGraphic(ar, m_pGraf, m_dwTailleGraf);
        ar << m_nType << m_nSousType << m_strLibelle << m_strFamille;
        m_dwaObjets.Serialize(ar);
        m_waValeurs.Serialize(ar);
        ar << m_nCx << m_nCy;
        ar.WriteObject(m_pChoix);
        if (!(m_dwEtat & 1)) {
            ar.WriteObject(m_pParent);
            if (!(m_dwEtat & 2)) {
                writeSiblings(ar, m_pSuivant, true);
                writeSiblings(ar, m_pPrecedent, false);
            }
        }
        ar.WriteObject(m_pEnfant);
        if (version > 1) {
            ar << m_nLangueReferences;
            m_saReferences.Serialize(ar);
        }
        if (version > 2)
            ar << WORD(m_nNumero) << DWORD(m_bPlacementLu) << m_nX << m_nY << m_dwPlacement << m_nAngle;
        if (version > 3) writeGraphic(ar, m_pGrafElec, m_dwTailleGrafElec);
        return;
    }

    bool opened = false;
    DataObjectLoad* load = DataObjectLoad::Ouvrir(opened);
    try {
        load->Ajouter(this);
        ar >> m_strVersion;
        const int version = atoi(m_strVersion);
        ar >> m_dwCle >> m_dwEtat;
        readGraphic(ar, m_pGraf, m_dwTailleGraf);
        ar >> m_nType >> m_nSousType >> m_strLibelle >> m_strFamille;
        m_dwaObjets.Serialize(ar);
        m_waValeurs.Serialize(ar);
        ar >> m_nCx >> m_nCy;
        delete m_pChoix;
        m_pChoix = nullptr;
        // The object owns its choice: a mention of a choice read before (another object's) is
        // refused, or both owners would delete it.
        m_pChoix = static_cast<CObjetInterface*>(framework::ReadOwnedObject(ar, RUNTIME_CLASS(CObjetInterface)));
        if (!(m_dwEtat & 1)) {
            load->Parent(ar, this, readDataObject(ar));
            if (!(m_dwEtat & 2)) {
                for (bool next : {true, false}) {
                    DWORD number;
                    for (ar >> number; number != 0; ar >> number) load->Frere(ar, this, readDataObject(ar), next);
                }
            }
        }
        load->Enfant(ar, this, readDataObject(ar));
        m_nLangueReferences = 0;
        m_saReferences.RemoveAll();
        m_nNumero = -1;
        if (version > 1) {
            ar >> m_nLangueReferences;
            m_saReferences.Serialize(ar);
        }
        if (version > 2) {
            WORD number;
            DWORD placed;
            ar >> number >> placed >> m_nX >> m_nY >> m_dwPlacement >> m_nAngle;
            m_nNumero = short(number);
            m_bPlacementLu = placed;
        }
        if (version > 3) readGraphic(ar, m_pGrafElec, m_dwTailleGrafElec);
        m_dwEtat &= ~DWORD(3);
    } catch (...) {
        // The archive deletes this object when its reading fails: the load spares it.
        if (opened) DataObjectLoad::Abandonner(this);
        throw;
    }
    // This object opened the load (the archive read it directly): when the load fails, the
    // archive deletes this object, so the load spares it.
    if (opened) DataObjectLoad::Fermer(ar, this);
}

// Reads one data object (or null); the tree it brings is linked when its whole load is
// read and checked. A data object read before this call (a second mention of an object
// already owned elsewhere) is refused with the archive's bad-index exception.
void CBasicData::ReadObjectBasicData(CArchive& ar, CBasicData** object) {
    *object = nullptr;
    bool opened = false;
    DataObjectLoad::Ouvrir(opened);
    const unsigned long before = DataObjectLoad::objectsRead;
    CBasicData* read = nullptr;
    try {
        read = readDataObject(ar);
        if (read && read->m_nLecture <= before) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    } catch (...) {
        if (opened) DataObjectLoad::Abandonner(nullptr);
        throw;
    }
    if (opened) DataObjectLoad::Fermer(ar);
    *object = read;
}

// ---- arrays and the clipboard block ----

BOOL CBasicData::EcrireTableau(CArchive& ar, const CObArray& objects) {
    ar << DWORD(0) << DWORD(1);
    DWORD number = 0;
    for (int i = 0; i < objects.GetSize(); ++i) {
        auto* object = dynamic_cast<CBasicData*>(objects[i]);
        if (!object) continue;
        ar << ++number;
        BOOL linksBefore = object->SetLiensSerialises(FALSE);
        try {
            ar.WriteObject(object);
        } catch (CException* error) {
            object->SetLiensSerialises(linksBefore);
            error->Delete();
            return FALSE;
        }
        object->SetLiensSerialises(linksBefore);
    }
    ar << DWORD(0);
    return TRUE;
}

int CBasicData::LireTableau(CArchive& ar, CObArray& objects) {
    objects.RemoveAll();
    DWORD first, version;
    ar >> first;
    if (first != 0) return 0;
    ar >> version;
    if (version != 1) return 0;
    try {
        DWORD number;
        for (ar >> number; number != 0; ar >> number) {
            CBasicData* object = nullptr;
            ReadObjectBasicData(ar, &object);
            if (!object) continue;
            // The block holds lone subtrees; an element with a parent or siblings is damage.
            if (object->m_pParent || object->m_pSuivant || object->m_pPrecedent) {
                DeleteWholeTree(object);
                AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
            }
            objects.Add(object);
            object->ApresCollage();
        }
    } catch (...) {
        for (int i = 0; i < objects.GetSize(); ++i) delete objects[i];
        objects.RemoveAll();
        throw;
    }
    return int(objects.GetSize());
}

BOOL CBasicData::CopierVersPressePapiers(UINT format, const CObArray& objects) {
    CString path;
    if (!MakeTempFileName(path, "cbd")) return FALSE;
    BOOL copied = FALSE;
    try {
        CFile file(path, CFile::modeCreate | CFile::modeReadWrite);
        {
            CArchive ar(&file, CArchive::store, 4096);
            EcrireTableau(ar, objects);
            ar.Close();
        }
        const DWORD length = file.GetLength();
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, length + 4);
        if (block) {
            auto* bytes = static_cast<BYTE*>(::GlobalLock(block));
            if (bytes) {
                for (int i = 0; i < 4; ++i) bytes[i] = BYTE(length >> (8 * i));
                file.SeekToBegin();
                copied = file.Read(bytes + 4, length) == length;
                ::GlobalUnlock(block);
            }
            if (copied && ::SetClipboardData(format, block))
                block = nullptr;
            else
                copied = FALSE;
            if (block) ::GlobalFree(block);
        }
        file.Close();
    } catch (CException* error) {
        error->Delete();
        copied = FALSE;
    }
    ::DeleteFile(path);
    return copied;
}

int CBasicData::CollerDepuisPressePapiers(UINT format, CObArray& objects) {
    objects.RemoveAll();
    HANDLE block = ::GetClipboardData(format);
    if (!block) return 0;
    const SIZE_T blockSize = ::GlobalSize(block);
    auto* bytes = static_cast<const BYTE*>(::GlobalLock(block));
    if (!bytes) return 0;
    DWORD length = 0;
    // The length word must fit the block behind it.
    bool fits = blockSize >= 4;
    if (fits) {
        length = DWORD(bytes[0]) | DWORD(bytes[1]) << 8 | DWORD(bytes[2]) << 16 | DWORD(bytes[3]) << 24;
        fits = length <= blockSize - 4;
    }
    CString path;
    if (!fits || !MakeTempFileName(path, "cbd")) {
        ::GlobalUnlock(block);
        return 0;
    }
    try {
        CFile file(path, CFile::modeCreate | CFile::modeReadWrite);
        file.Write(bytes + 4, length);
        ::GlobalUnlock(block);
        bytes = nullptr;
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load, 4096);
        LireTableau(ar, objects);
        ar.Close();
        file.Close();
    } catch (CException* error) {
        error->Delete();
        if (bytes) ::GlobalUnlock(block);
        objects.RemoveAll();   // LireTableau deleted what it had read
    }
    ::DeleteFile(path);
    return int(objects.GetSize());
}

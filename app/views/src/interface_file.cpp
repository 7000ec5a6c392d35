// Interface files, read and written object by object, and the registry of class tags.
#include "views/interface_file.h"

#include "framework/trace.h"
#include "network/catalogue_choices.h"

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

IMPLEMENT_SERIAL(CInterfaceEntete, CObject, 0)

namespace {

// Files shorter than this hold no object; files are read whole, up to the largest.
constexpr ULONGLONG kTailleMinimale = 10;
constexpr ULONGLONG kTailleMaximale = 256u << 20;
// The data parts are moved through small archives of their own.
constexpr int kTamponPartie = 512;

std::unique_ptr<CMapStringToPtr>& registre() {
    static std::unique_ptr<CMapStringToPtr> map;
    return map;
}

// The object's data part as the class writes it, whatever size it reports.
CMemFile* ecrirePartie(CObjetInterface& objet, CRequeteInfos& record) {
    auto* memoire = new CMemFile(4096);
    CArchive ar(memoire, CArchive::store, kTamponPartie);
    objet.SerializeDonnees(ar, &record);
    ar.Close();
    return memoire;
}

// A name beside `path` that no other writer uses.
CString nomAcote(LPCTSTR path) {
    static unsigned compteur = 0;
    CString nom;
    nom.Format("%s.%ld.%u.tmp", path, long(::getpid()), ++compteur);
    return nom;
}

}  // namespace

void CInterfaceEntete::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_wVersion << m_nNombre;
    } else {
        ar >> m_wVersion;
        if (m_wVersion != 0) ar >> m_nNombre;
    }
}

void SerialiserRequete(CArchive& ar, CRequeteInfos& record, WORD version) {
    if (ar.IsStoring()) {
        ar << record.m_dwCle << record.m_strTexte1 << record.m_strTexte2 << record.m_strTexte3 << record.m_strTexte4
           << record.m_dwTaille;
        if (version > 1) ar << record.m_wNiveau;
    } else {
        ar >> record.m_dwCle >> record.m_strTexte1 >> record.m_strTexte2 >> record.m_strTexte3 >> record.m_strTexte4 >>
            record.m_dwTaille;
        if (version > 1) ar >> record.m_wNiveau;
    }
}

CObjetInterface* CRequeteInfosFichier::CreerObjet() const {
    void* classe = nullptr;
    if (registre() && registre()->Lookup(m_strTexte4, classe) && classe) {
        CObject* objet = static_cast<CRuntimeClass*>(classe)->CreateObject();
        if (auto* interface = dynamic_cast<CObjetInterface*>(objet)) return interface;
        delete objet;
    }
    return new CObjetInterface;
}

void EnregistrerClassesInterface() {
    registre() = std::make_unique<CMapStringToPtr>(10);
    EnregistrerClasseInterface("#Multimedia.1", RUNTIME_CLASS(CMultimedia));
    EnregistrerClasseInterface("#UniteChiffrage.1", RUNTIME_CLASS(CUniteChiffrage));
    EnregistrerClasseInterface(" CST.1", RUNTIME_CLASS(CChoixConstructeur));
    EnregistrerClasseInterface(" CST;STD.1", RUNTIME_CLASS(CChoixConstStandard));
    EnregistrerClasseInterface(" AddREF.1", RUNTIME_CLASS(CChoixAdditionnel));
}

void EnregistrerClasseInterface(LPCTSTR tag, CRuntimeClass* runtimeClass) {
    if (!registre()) registre() = std::make_unique<CMapStringToPtr>(10);
    registre()->SetAt(tag, runtimeClass);
}

void LibererClassesInterface() {
    registre().reset();
}

int LireFichierInterface(LPCTSTR path, CObArray& objects) {
    bool whole = false;
    return LireFichierInterface(path, objects, whole);
}

int LireFichierInterface(LPCTSTR path, CObArray& objects, bool& whole) {
    whole = false;
    objects.RemoveAll();
    CFile file;
    if (!path || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return 0;
    const ULONGLONG longueur = file.GetLength();
    if (longueur < kTailleMinimale) return 0;
    if (longueur > kTailleMaximale) {
        framework::Trace("!!!\tLireFichierInterface (%s) - fichier trop long\n", path);
        return 0;
    }
    // Read whole: each data part is then read where it lies, and where the reading stands
    // costs nothing to ask.
    std::vector<BYTE> contenu(static_cast<size_t>(longueur));
    if (file.Read(contenu.data(), UINT(longueur)) != longueur) return 0;
    file.Close();
    CMemFile memoire(contenu.data(), UINT(longueur));
    CArchive ar(&memoire, CArchive::load);
    CRequeteInfosFichier record;
    std::unique_ptr<CObjetInterface> objet;
    try {
        CInterfaceEntete entete;
        entete.Serialize(ar);
        for (LONG i = 0; entete.m_wVersion != 0 && i < entete.m_nNombre; ++i) {
            SerialiserRequete(ar, record, entete.m_wVersion);
            // The size is weighed against what the file still holds before anything is
            // allocated; the part is then read within its size alone.
            ar.Flush();  // the file now stands where the archive does
            const ULONGLONG position = memoire.GetPosition();
            if (record.m_dwTaille > longueur - position)
                AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
            objet.reset(record.CreerObjet());
            objet->LireRequete(&record);
            CMemFile partie(contenu.data() + position, record.m_dwTaille);
            BYTE tampon[kTamponPartie];
            CArchive arPartie(&partie, CArchive::load, kTamponPartie, tampon);
            objet->SerializeDonnees(arPartie, &record);
            memoire.Seek(LONGLONG(record.m_dwTaille), CFile::current);
            objects.Add(objet.release());
        }
        whole = true;
    } catch (CException* erreur) {
        // Whole objects stay; the one cut short goes.
        erreur->Delete();
        framework::Trace("!!!\tLireFichierInterface (%s) - fichier tronqué après %d objets\n", path,
                         int(objects.GetSize()));
    }
    return int(objects.GetSize());
}

int EcrireFichierInterface(LPCTSTR path, const CObArray& objects, WORD version) {
    CObArray aEcrire;
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
        if (objects[i] && objects[i]->IsKindOf(RUNTIME_CLASS(CObjetInterface))) aEcrire.Add(objects[i]);
    if (!path) return -1;
    const CString acote = nomAcote(path);
    CFile file;
    if (!file.Open(acote, CFile::modeCreate | CFile::modeWrite)) return -1;
    try {
        CArchive ar(&file, CArchive::store);
        CInterfaceEntete entete;
        entete.m_wVersion = version;
        entete.m_nNombre = LONG(aEcrire.GetSize());
        entete.Serialize(ar);
        CRequeteInfosFichier record;
        for (INT_PTR i = 0; i < aEcrire.GetSize(); ++i) {
            auto* objet = static_cast<CObjetInterface*>(aEcrire[i]);
            objet->RemplirRequete(&record);
            // The size written is the data part's own length, not the one the object reports.
            std::unique_ptr<CMemFile> partie(ecrirePartie(*objet, record));
            record.m_dwTaille = DWORD(partie->GetLength());
            SerialiserRequete(ar, record, version);
            partie->SeekToBegin();
            BYTE bloc[4096];
            for (UINT lus; (lus = partie->Read(bloc, sizeof bloc)) != 0;) ar.Write(bloc, lus);
        }
        ar.Close();
        file.Close();
    } catch (CException* erreur) {
        erreur->Delete();
        file.Abort();
        ::DeleteFile(acote);
        return -1;
    }
    if (!::MoveFileEx(acote, path, MOVEFILE_REPLACE_EXISTING)) {
        ::DeleteFile(acote);
        return -1;
    }
    return int(aEcrire.GetSize());
}

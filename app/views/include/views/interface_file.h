// Interface files: the file form in which catalogue interface objects travel between the
// program, the navigator and the quotation programs. An archive without class records: a
// header (version, count), then per object a request record and the object's data part.
// Objects read are made again from the class tag of their record, through a registry of
// tags the program fills at start.
#pragma once

#include "framework/network_objects.h"

// The file's header: the version (1 unless the writer asks for another) and the count of
// objects; a version-0 header has no count.
class CInterfaceEntete : public CObject {
    DECLARE_SERIAL(CInterfaceEntete)
public:
    CInterfaceEntete() = default;
    void Serialize(CArchive& ar) override;

    WORD m_wVersion = 1;
    LONG m_nNombre = 0;
};

// The record of one object in a file of the given version: key, the four texts, the data
// part's size, and above version 1 the level.
void SerialiserRequete(CArchive& ar, CRequeteInfos& record, WORD version);

// The record the file functions use: it makes the object its class tag names.
class CRequeteInfosFichier : public CRequeteInfos {
public:
    // A new object of the class registered for the tag; a plain interface object when the
    // tag is unknown, no registry exists or the class cannot make objects.
    CObjetInterface* CreerObjet() const;
};

// Empties `objects` and appends the objects read (new, the caller's). A file cut short
// keeps the whole objects read before the cut; a data part is read within its size, and a
// part that needs more ends the reading. Answers the number of objects.
int LireFichierInterface(LPCTSTR path, CObArray& objects);
// The same, and whether the file was read whole: every entry its header counts (a file
// missing, too short or cut short is not).
int LireFichierInterface(LPCTSTR path, CObArray& objects, bool& whole);
// Writes every interface object of the array in its order (written aside, then put in
// place). Answers how many were written, or -1 when the file cannot be written.
int EcrireFichierInterface(LPCTSTR path, const CObArray& objects, WORD version);

// The registry of class tags: the program's five classes, one more, and its release.
void EnregistrerClassesInterface();
void EnregistrerClasseInterface(LPCTSTR tag, CRuntimeClass* runtimeClass);
void LibererClassesInterface();

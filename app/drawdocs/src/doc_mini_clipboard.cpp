// The framework drawing document's copy and paste with the data objects behind the symbols,
// its selection files, its context menu, the functional-name texts of data objects and the
// split, rejoin and orient commands the data objects carry out themselves.
#include "drawdocs/doc_mini.h"

#include "doc_mini_common.h"
#include "drawdocs/sketch_data.h"

#include "framework/dialog_ids.h"
#include "framework/framework_document.h"
#include "framework/message_box.h"
#include "framework/monitor_app.h"
#include "framework/network_objects.h"
#include "framework/project_file.h"
#include "framework/selection.h"
#include "framework/utilities.h"

#include <bpres_docmini_ids.h>
#include <sketch/sketch.h>

#include <memory>
#include <new>

namespace {

constexpr DWORD kStyleNoms = 0x201006;
constexpr LONG kEvenementCopie = 5081;

// The clipboard formats of the network's data: 0 data objects, 1 engine-object records,
// 2 placeable data (only tested for).
UINT ClipboardFormat(int index) {
    static const char* const names[] = {"#Donn\xE9" "es Basic Dezorodo", "#Donn\xE9" "es Sketch Dezorodo",
                                        "#Donn\xE9" "es implantables"};
    return RegisterClipboardFormat(names[index]);
}

// Keeps only distinct engine-object records; anything else read is deleted.
void KeepRecords(CObArray& objects) {
    CObArray kept;
    CMapPtrToPtr seen;
    for (int i = 0; i < objects.GetSize(); ++i) {
        CObject* object = objects[i];
        void* unused = nullptr;
        if (object == nullptr || seen.Lookup(object, unused))
            continue;
        seen.SetAt(object, nullptr);
        if (dynamic_cast<CSketchData*>(object) != nullptr) {
            kept.Add(object);
        } else {
            if (auto* data = dynamic_cast<CBasicData*>(object))
                data->SupprimerEnfants(0);
            delete object;
        }
    }
    objects.Copy(kept);
}

void DeleteDataObjects(CObArray& objects) {
    for (int i = 0; i < objects.GetSize(); ++i) {
        auto* object = static_cast<CBasicData*>(objects[i]);
        object->SupprimerEnfants(0);
        delete object;
    }
    objects.RemoveAll();
}

void DeleteAll(CObArray& objects) {
    for (int i = 0; i < objects.GetSize(); ++i)
        delete objects[i];
    objects.RemoveAll();
}

// Appends the entry of the command's string when it has a text, after a separator when
// asked and the menu is not empty.
void AddEntry(CMenu* menu, UINT command, BOOL separator) {
    CString text;
    if (!text.LoadString(command) || text.IsEmpty())
        return;
    if (separator && menu->GetMenuItemCount() > 0)
        menu->AppendMenu(MF_SEPARATOR, 0, static_cast<LPCSTR>(nullptr));
    menu->AppendMenu(MF_STRING, command, text);
}

} // namespace

// ---- Copy -------------------------------------------------------------------------------------

void CDocMini::PreparerCopie(DWORD* savedLayers, CDWordArray& kept) {
    *savedLayers = EG_SetLevel(m_hSketch, nullptr, 0xFFFFFFFFu);
    GetSelectedIds(kept);
    CDWordArray copied;
    copied.Copy(kept);
    EtendreIds(7, copied, nullptr);
    EG_EmptySelection(m_hSketch, nullptr);
    for (int i = 0; i < copied.GetSize(); ++i)
        EG_SelectObject(m_hSketch, nullptr, copied[i]);
    EG_GetOrSetWorkMode(m_hSketch, 5, 0, nullptr);
}

void CDocMini::RestaurerCopie(DWORD savedLayers, const CDWordArray& kept) {
    EG_SetLevel(m_hSketch, nullptr, savedLayers);
    EG_EmptySelection(m_hSketch, nullptr);
    for (int i = 0; i < kept.GetSize(); ++i)
        EG_SelectObject(m_hSketch, nullptr, kept[i]);
}

BOOL CDocMini::CopySelection(HDC hdc) {
    if (m_hSketch == 0)
        return FALSE;
    DWORD layers = 0;
    CDWordArray kept;
    PreparerCopie(&layers, kept);
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    EmptyClipboard();
    BOOL copied = CDocSketch::CopySelection(hdc);
    if (copied) {
        CObArray objects;
        GetDonneesDistinctes(objects, nullptr);
        copied = CBasicData::CopierVersPressePapiers(ClipboardFormat(0), objects);
        if (copied) {
            CObArray records;
            GetElementsSelection(records, nullptr);
            copied = PutObjectOnClipboard(ClipboardFormat(1), &records);
        }
    }
    SetCursor(previous);
    BaoEvenement(kEvenementCopie);
    RestaurerCopie(layers, kept);
    return copied;
}

// ---- Paste ------------------------------------------------------------------------------------

BOOL CDocMini::CollerDonnees() {
    CBasicData::CollerDepuisPressePapiers(ClipboardFormat(0), m_aGhostData);
    GetObjectsFromClipboard(ClipboardFormat(1), m_aElementsColles);
    KeepRecords(m_aElementsColles);
    if (m_aGhostData.GetSize() > 0)
        m_wModeGhost = kGhostColle;
    return m_aGhostData.GetSize() > 0;
}

BOOL CDocMini::ReadClipboard(LPARAM value) {
    ViderGhostData(TRUE);
    const BOOL withData = CollerDonnees();
    const BOOL drawing = CDocSketch::ReadClipboard(value);
    if (withData && !drawing) {
        if (m_aGhostData.GetSize() != 1)
            return FALSE;
        auto* object = static_cast<CBasicData*>(m_aGhostData[0]);
        object->m_dwCle = 0;
        FreeGhost();
        m_hGhost = GetGraphismeDonnee(object);
        m_wModeGhost = kGhostColleUn;
        PreparerDrag(m_aGhostData, TRUE);
        return TRUE;
    }
    if (!drawing)
        return FALSE;
    PreparerGhostColle(m_aGhostData);
    return TRUE;
}

// ---- Selection files --------------------------------------------------------------------------

BOOL CDocMini::EcrireSelection(LPCSTR fileName) {
    if (fileName == nullptr || m_hSketch == 0)
        return FALSE;
    CFile file;
    if (!file.Open(fileName, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return FALSE;
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    DWORD layers = 0;
    CDWordArray kept;
    PreparerCopie(&layers, kept);
    BOOL written = FALSE;
    try {
        CArchive ar(&file, CArchive::store, 4096);
        HGLOBAL image = EG_WriteMemSketch(m_hSketch);
        const DWORD size = image != nullptr ? DWORD(GlobalSize(image)) : 0;
        const void* bytes = image != nullptr ? GlobalLock(image) : nullptr;
        ar << DWORD(bytes != nullptr ? size : 0);
        if (bytes != nullptr) {
            ar.Write(bytes, size);
            written = TRUE;
        }
        if (image != nullptr) {
            GlobalUnlock(image);
            GlobalFree(image);
        }
        CObArray objects;
        GetDonneesDistinctes(objects, nullptr);
        if (CBasicData::EcrireTableau(ar, objects)) {
            CObArray records;
            GetElementsSelection(records, nullptr);
            ar.WriteCount(DWORD(records.GetSize()));
            for (int i = 0; i < records.GetSize(); ++i)
                ar.WriteObject(records[i]);
        }
        ar.Close();
        file.Close();
    } catch (CException* error) {
        error->Delete();
        written = FALSE;
    }
    RestaurerCopie(layers, kept);
    SetCursor(previous);
    return written;
}

BOOL CDocMini::LireSelection(LPCSTR fileName) {
    if (fileName == nullptr)
        return FALSE;
    CFile file;
    if (!file.Open(fileName, CFile::modeRead | CFile::typeBinary))
        return FALSE;
    // Everything is read aside and taken only when the whole file read well.
    WORD drawing = 0;
    CObArray objects;
    CObArray records;
    bool ok = true;
    try {
        const ULONGLONG length = file.GetLength();
        CArchive ar(&file, CArchive::load, 4096);
        DWORD count = 0;
        ar >> count;
        if (count > 0) {
            // The count is weighed against the file before anything is allocated.
            if (ULONGLONG(count) > length - 4)
                AfxThrowArchiveException(CArchiveException::endOfFile);
            HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, count);
            void* bytes = block != nullptr ? GlobalLock(block) : nullptr;
            const bool read = bytes != nullptr && ar.Read(bytes, count) == count;
            if (bytes != nullptr)
                GlobalUnlock(block);
            drawing = read ? EG_ReadMemSketch(block) : 0;
            if (block != nullptr)
                GlobalFree(block);
        }
        if (drawing != 0) {
            CBasicData::LireTableau(ar, objects);
            const DWORD recordCount = ar.ReadCount();
            for (DWORD i = 0; i < recordCount; ++i)
                records.Add(framework::ReadOwnedObject(ar, RUNTIME_CLASS(CSketchData)));
            KeepRecords(records);
        }
        ar.Close();
    } catch (CException* error) {
        error->Delete();
        ok = false;
    }
    file.Close();
    WORD ghost = drawing != 0 && ok ? EG_CreateCompactModel(drawing, 1) : 0;
    if (drawing != 0)
        EG_FreeSketch(drawing);
    if (ghost == 0) {
        DeleteDataObjects(objects);
        DeleteAll(records);
        return FALSE;
    }
    ViderGhostData(TRUE);
    FreeGhost();
    m_hGhost = ghost;
    m_aGhostData.Copy(objects);
    if (m_aGhostData.GetSize() > 0)
        m_wModeGhost = kGhostColle;
    m_aElementsColles.Copy(records);
    PreparerGhostColle(m_aGhostData);
    return TRUE;
}

// ---- Context menu ------------------------------------------------------------------------------

BOOL CDocMini::AfficherMenuContextuel(LONG x, LONG y, CWnd* window) {
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return FALSE;
    CObArray objects;
    BOOL incomplete = FALSE;
    GetDonneesDistinctes(objects, &incomplete);
    if (!ConstruireMenu(&menu, objects, incomplete) || menu.GetMenuItemCount() == 0)
        return FALSE;
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, x, y, window);
    return TRUE;
}

BOOL CDocMini::ConstruireMenu(CMenu* menu, const CObArray& objects, BOOL incomplete) {
    if (menu == nullptr)
        return FALSE;
    const BOOL canPaste = IsClipboardFormatAvailable(ClipboardFormat(0)) &&
                          (IsClipboardFormatAvailable(ClipboardFormat(1)) ||
                           IsClipboardFormatAvailable(ClipboardFormat(2)));
    const int count = int(objects.GetSize());
    if (count > 0 && m_bTitreMenu) {
        CString title;
        if (count == 1)
            static_cast<CBasicData*>(objects[0])->GetLibelleAffiche(title, 0);
        else
            title.LoadString(IDS_DOCMINI_TITRE_PLUSIEURS);
        if (!title.IsEmpty())
            menu->AppendMenu(MF_STRING | MF_GRAYED, 0, title);
    }
    MenuEdition(menu, canPaste, count > 0, incomplete);
    MenuSuppression(menu, objects, incomplete, TRUE);
    MenuProprietes(menu, objects, TRUE);
    MenuFin(menu, TRUE);
    return TRUE;
}

BOOL CDocMini::MenuEdition(CMenu* menu, BOOL canPaste, BOOL hasObjects, BOOL incomplete) {
    if (hasObjects) {
        AddEntry(menu, IDM_DOCMINI_COUPER, TRUE);
        AddEntry(menu, IDM_DOCMINI_COPIER, FALSE);
    }
    if (canPaste)
        AddEntry(menu, IDM_DOCMINI_COLLER, !hasObjects);
    if (hasObjects || incomplete)
        AddEntry(menu, IDM_DOCMINI_EFFACER, FALSE);
    return TRUE;
}

BOOL CDocMini::MenuSuppression(CMenu* menu, const CObArray& objects, BOOL incomplete, BOOL separator) {
    if (objects.GetSize() > 0 && !incomplete)
        AddEntry(menu, IDM_DOCMINI_SUPPRIMER, separator);
    return TRUE;
}

BOOL CDocMini::MenuProprietes(CMenu* menu, const CObArray& objects, BOOL separator) {
    const int count = int(objects.GetSize());
    if (count == 1)
        AddEntry(menu, IDM_DOCMINI_PROPRIETES, separator);
    if (count > 0 && m_bPowerUser)
        AddEntry(menu, IDM_DOCMINI_PROPRIETES_ETENDUES, count > 1);
    if (count == 1) {
        CString name;
        if (static_cast<CBasicData*>(objects[0])->GetTexte(3, name))
            AddEntry(menu, IDM_DOCMINI_NOM_FONCTIONNEL, separator);
    }
    return TRUE;
}

BOOL CDocMini::MenuFin(CMenu* menu, BOOL separator) {
    AddEntry(menu, IDM_DOCMINI_INFORMATION, separator);
    return TRUE;
}

// ---- Functional names ---------------------------------------------------------------------------

BOOL CDocMini::GetCalqueStyleNoms(LONG* level, DWORD* style) {
    if (level != nullptr)
        *level = m_nCalqueNoms;
    if (style != nullptr)
        *style = kStyleNoms;
    return TRUE;
}

BOOL CDocMini::RetirerNomsFonctionnels(const CObArray& objects, CPointArray* area) {
    for (int i = 0; i < objects.GetSize(); ++i) {
        auto* object = dynamic_cast<CBasicData*>(objects[i]);
        if (object == nullptr)
            continue;
        CDWordArray texts;
        object->GetTextes(texts);
        for (int t = 0; t < texts.GetSize(); ++t) {
            docmini::AddObjectRect(m_hSketch, texts[t], area);
            DelierObjet(texts[t], TRUE, FALSE);
            EG_DestroyObject(m_hSketch, texts[t]);
        }
    }
    return TRUE;
}

BOOL CDocMini::DessinerNomsFonctionnels(const CObArray& objects, CPointArray* area) {
    if (m_hSketch == 0)
        return FALSE;
    const DWORD layer = EG_RetrieveLevelCalc(m_hSketch);
    const DWORD style = EG_RetrieveStyleText(m_hSketch);
    EG_ChangeLevelCalc(m_hSketch, DWORD(1) << ((m_nCalqueNoms - 1) & 31));
    EG_ChangeStyleText(m_hSketch, kStyleNoms);
    for (int i = 0; i < objects.GetSize(); ++i) {
        auto* object = dynamic_cast<CBasicData*>(objects[i]);
        if (object == nullptr)
            continue;
        CDWordArray texts;
        object->DessinerNomsFonc(m_hSketch, texts, area);
        for (int t = 0; t < texts.GetSize(); ++t)
            LierObjet(texts[t], 0, 0, object, -1);
    }
    EG_ChangeLevelCalc(m_hSketch, layer);
    EG_ChangeStyleText(m_hSketch, style);
    return TRUE;
}

BOOL CDocMini::EffacerNomsFonctionnels() {
    if (m_wModeGhost != kGhostSuppression)
        return FALSE;
    CMDIChildWnd* child = docmini::ActiveChildFrame();
    auto* holder = dynamic_cast<CCadreAvecSelection*>(child);
    CSelection* selection = holder != nullptr ? holder->GetSelection() : nullptr;
    if (selection == nullptr)
        return FALSE;
    CObArray named;
    CStringArray names;
    for (int i = 0; i < selection->GetNombreObjets(); ++i) {
        auto* object = dynamic_cast<CBasicData*>(selection->GetObjet(i));
        CString name;
        if (object != nullptr && object->GetTexte(3, name) && !name.IsEmpty()) {
            named.Add(object);
            names.Add(name);
        }
    }
    CDezorodoDoc* framework = CDezorodoDoc::GetActiveDoc();
    int forAll = -1;
    for (int i = 0; i < named.GetSize(); ++i) {
        int answer = forAll;
        if (answer < 0) {
            CString format, text;
            format.LoadString(IDS_QUESTION_NOM_LIBERE);
            text.Format(format, static_cast<LPCSTR>(names[i]));
            const int remaining = int(named.GetSize()) - i;
            answer = MessageBoxChoix(text, nullptr, kIconeExclamation,
                                     remaining < 2 ? IDS_BOUTONS_NOM_UN : IDS_BOUTONS_NOM_PLUSIEURS, 0, -1);
            if (answer == 2 || answer == 3)
                forAll = answer;
        }
        if (framework != nullptr) {
            if (answer == 0 || answer == 2)
                framework->LibererNomFonc(names[i]);
            else if (answer == 1 || answer == 3)
                framework->SupprimerNomFonc(names[i]);
        }
        static_cast<CBasicData*>(named[i])->SetNomFonctionnel("");
    }
    return TRUE;
}

// ---- Object commands ---------------------------------------------------------------------------

BOOL CDocMini::GetSelection(CSelection* holder) {
    if (holder == nullptr)
        return FALSE;
    CObArray objects;
    BOOL incomplete = FALSE;
    GetDonneesDistinctes(objects, &incomplete);
    holder->SetObjets(objects);
    holder->m_nType = incomplete ? 1 : 0;
    return TRUE;
}

BOOL CDocMini::EclaterSelection(CPointArray*) {
    CObArray objects;
    GetDonneesDistinctes(objects, nullptr);
    for (int i = 0; i < objects.GetSize(); ++i)
        static_cast<CBasicData*>(objects[i])->SetAttribut(-3, 1);
    return TRUE;
}

BOOL CDocMini::RecollerSelection(CPointArray* area) {
    CObArray objects;
    GetDonneesDistinctes(objects, nullptr);
    CDWordArray ids;
    for (int i = 0; i < objects.GetSize(); ++i) {
        auto* object = static_cast<CBasicData*>(objects[i]);
        if (object->SetAttribut(-3, 0))
            object->GetObjetsGraphiques(0, 0, ids);
    }
    if (ids.GetSize() > 0)
        SelectionnerIds(ids, TRUE);
    GetSelectionArea(area);
    return TRUE;
}

BOOL CDocMini::OrienterObjet(CBasicData* object, DWORD id, CPointArray* area) {
    return object != nullptr ? object->Orienter(m_hSketch, id, area) : FALSE;
}

BOOL CDocMini::OrienterSelection(CPointArray* area) {
    GetSelectionArea(area);
    CDWordArray ids;
    GetSelectedIds(ids);
    CObArray done;
    for (int i = 0; i < ids.GetSize(); ++i) {
        if (EG_GetObjectType(ids[i]) == docmini::kTypeTexte)
            continue;
        CBasicData* object = GetDonnee(ids[i]);
        if (object == nullptr)
            continue;
        if (object->m_dwEtat & 0x4000) {
            OrienterObjet(object, ids[i], area);
            continue;
        }
        bool seen = false;
        for (int j = 0; j < done.GetSize() && !seen; ++j)
            seen = done[j] == object;
        if (!seen) {
            done.Add(object);
            OrienterObjet(object, 0, area);
        }
    }
    GetSelectionArea(area);
    return TRUE;
}

BOOL CDocMini::SelectionOrientable() {
    if (m_hSketch == 0 || IsSelectionEmpty())
        return FALSE;
    if (m_pFinderAttaches != nullptr && m_pFinderAttaches->GetCount() > 0)
        return FALSE;
    CDWordArray ids;
    GetSelectedIds(ids);
    for (int i = 0; i < ids.GetSize(); ++i) {
        CBasicData* object = GetDonnee(ids[i]);
        if (object == nullptr || !object->EstOrientable(m_hSketch))
            return FALSE;
    }
    return TRUE;
}

// The catalogue task of one client process and the registry of tasks. A client opens its
// task by name, activates the database layer and then connects and queries catalogues;
// every export of the library finds the calling process's task first. The task owns one
// session of the catalogue database layer, the readers of its result blocks, its
// inheritance store and the work buffers of the model consultation.
#pragma once

#include "catx/heritage_store.h"
#include "catx/res_bloc_cat.h"
#include "catx/res_bloc_hier.h"
#include "catx/res_bloc_mod.h"

#include <afxcoll.h>
#include <qryset/ext_model.h>

#include <memory>
#include <vector>

namespace catx {
class ModelWork;
}
struct CatxResultArrays;

// Database states of a task.
#define CATX_DBMS_READ 1000
#define CATX_DBMS_WRITE 1001
#define CATX_DBMS_INACTIVE 1002
#define CATX_DBMS_WRITE_ONLY 1005

// Connection kinds of the catalogue operations.
#define CATX_KIND_CATALOGUE 1
#define CATX_KIND_CHAPTER 2
#define CATX_KIND_ADDITIONAL 3
#define CATX_KIND_STANDARD 4
#define CATX_KIND_ARTICLE_BASE 5
#define CATX_KIND_SYMBOL_BASE 6
#define CATX_KIND_FURTHER_BASE 7
#define CATX_KIND_GENERAL_BASE 8
#define CATX_KIND_BY_DIRECTORY 101
#define CATX_KIND_ADDITIONAL_ARTICLE_BASE 105

// A buffer of n entries of a fixed size that the task owns (none when n is 0).
class CTaskBuffer {
public:
    explicit CTaskBuffer(size_t entrySize) : m_entrySize(entrySize) {}
    void Free() { m_bytes.clear(), m_bytes.shrink_to_fit(), m_count = 0; }
    void Renew(size_t count) { Free(), m_bytes.assign(count * m_entrySize, 0), m_count = count; }
    BYTE* Get() { return m_bytes.empty() ? nullptr : m_bytes.data(); }
    size_t GetCount() const { return m_count; }
    size_t GetEntrySize() const { return m_entrySize; }

private:
    size_t m_entrySize;
    size_t m_count = 0;
    std::vector<BYTE> m_bytes;
};

class CAdminTask : public CObject {
public:
    explicit CAdminTask(DWORD processKey);
    // Ends the database session when one is still open.
    ~CAdminTask() override;
    CAdminTask(const CAdminTask&) = delete;
    CAdminTask& operator=(const CAdminTask&) = delete;

    // Session of the database layer: begin with the root path and the task name; the
    // handle is kept whatever the result. End frees every reader and buffer, empties the
    // stores, closes the additional catalogue and the article base opened under the
    // process key, then ends the session: 0 (state inactive, handle 0) or -102.
    short BeginDbms();
    short EndDbms();

    // Reader slots: free deletes the held reader, renew puts a new empty one in.
    void FreeCatBloc() { m_pCatBloc.reset(); }
    CResBlocCat* RenewCatBloc();
    void FreeHierBloc() { m_pHierBloc.reset(); }
    CResBlocHier* RenewHierBloc();
    void FreeModBloc() { m_pModBloc.reset(); }
    CResBlocMod* RenewModBloc();
    void FreeRefInfoBloc() { m_pRefInfoBloc.reset(); }
    CResBlocRefInfo* RenewRefInfoBloc();
    void FreeCarInfoBloc() { m_pCarInfoBloc.reset(); }
    CResBlocCarInfo* RenewCarInfoBloc();
    void FreeRefSearchBloc() { m_pRefSearchBloc.reset(); }
    CResBlocRefSearch* RenewRefSearchBloc();
    CResBlocCat* GetCatBloc() { return m_pCatBloc.get(); }
    CResBlocHier* GetHierBloc() { return m_pHierBloc.get(); }
    CResBlocMod* GetModBloc() { return m_pModBloc.get(); }
    CResBlocRefInfo* GetRefInfoBloc() { return m_pRefInfoBloc.get(); }
    CResBlocCarInfo* GetCarInfoBloc() { return m_pCarInfoBloc.get(); }
    CResBlocRefSearch* GetRefSearchBloc() { return m_pRefSearchBloc.get(); }

    // Renews the catalogue-list reader and fills it from the database layer; the layer's
    // result. A failed call leaves an empty reader, which reads as an empty list.
    short LoadCatBloc();
    // The catalogue list, loaded when the slot is empty; null when no reader exists.
    CResBlocCat* GetCatList();
    // Puts a block that somebody else owns into the catalogue-list slot.
    void ViewCatBloc(void* block, DWORD size);

    // Catalogue operations over the list (1 done, 0 not done, -900 no list).
    int ConnectCat(int kind, LPCSTR directory, LPCSTR code, LPCSTR group);
    int DeconnectCat(int kind, LPCSTR code, LPCSTR parent, LPCSTR group);
    // 1 with the group of a visible catalogue (itself) or visible chapter (its catalogue).
    int FindChapCat(LPCSTR code, CString& group);
    // 1 with the first visible chapter of a visible catalogue, or the catalogue itself when
    // it has no chapter; 0 for an unknown or hidden catalogue; -900.
    int FindFirstChapter(LPCSTR code, CString& chapter);
    short SetPdvDefaultGrp(LPCSTR code);
    short SetPdvDefaultCat(LPCSTR code);
    // Whether the code names a chapter in the list, and its group (the code itself when not).
    BOOL IsChapter(LPCSTR code);
    CString GroupOf(LPCSTR code);

    // The catalogue and chapter a maker-catalogue code stands for: a chapter code with the
    // first catalogue that owns it, any other code as a catalogue without chapter.
    void ResolveCode(LPCSTR code, CString& catalogue, CString& chapter);
    // Loaders of the readers (each renews its slot and fills it from the database layer;
    // the layer's status). The model loaders take a content selector; LoadModAcm passes
    // the visibility level of the task's module visibility.
    short LoadHier(LPCSTR catalogue, LPCSTR chapter);
    short LoadModAcm(LPCSTR catalogue, LPCSTR chapter, WORD model, DWORD selector);
    short LoadModEpm(LPCSTR catalogue, LPCSTR chapter, WORD model, DWORD selector);
    short LoadCarInfo(LPCSTR catalogue, LPCSTR chapter, WORD number);
    // The reference information of `count` references of 18 bytes each.
    short LoadRefInfo(LPCSTR catalogue, LPCSTR chapter, WORD language, WORD count, const void* references);
    // A test seam: blocks the hierarchy and model loaders view instead of asking the
    // database layer (a null block: the load fails); null ends it.
    struct BlockSeam {
        void* hier = nullptr;
        DWORD hierSize = 0;
        void* model = nullptr;
        DWORD modelSize = 0;
    };
    void SetBlockSeam(const BlockSeam* seam) { m_pBlockSeam = seam; }
    // The visibility level (1 to 6) that the model queries receive for the module visibility.
    WORD ModelVisibilityLevel() const;

    // Opens in the article database, under the process key, the article base `base` of the
    // catalogue or chapter `code` for reading (mode 0) or writing (1): 0 or a status.
    short OpenArticleCatalogue(LPCSTR code, LPCSTR base, short mode);

    // Fields.
    DWORD GetProcessKey() const { return m_dwProcessKey; }
    DWORD GetDbaSession() const { return m_dwSession; }
    short GetDbmsState() const { return m_nDbmsState; }
    void SetDbmsState(short state) { m_nDbmsState = state; }
    const CString& GetTaskName() const { return m_strTaskName; }
    const CString& GetTreeDir() const { return m_strTreeDir; }
    const CString& GetPath() const { return m_strPath; }
    const CString& GetResourceFile() const { return m_strResourceFile; }
    const CString& GetHelpFile() const { return m_strHelpFile; }
    const CString& GetWindowTitle(int index) const { return m_strTitles[index]; }
    void SetWindowTitle(int index, LPCSTR title) { m_strTitles[index] = title; }
    BOOL IsAdmin() const { return m_bAdmin; }
    DWORD GetUpdateDB() const { return m_dwUpdateDB; }
    void SetUpdateDB(DWORD flag) { m_dwUpdateDB = flag; }
    WORD GetRefLang() const { return m_wRefLang; }
    void SetRefLang(WORD language) { m_wRefLang = language; }
    const CString& GetCurCatCode() const { return m_strCurCat; }
    const CString& GetCurChapCode() const { return m_strCurGroup; }
    // The two setters keep the names their callers use: the first stores the current
    // chapter (catalogue) code, the second the current group (main catalogue) code.
    void SetCurCat(LPCSTR code) { m_strCurCat = code; }
    void SetCurChap(LPCSTR code) { m_strCurGroup = code; }
    WORD GetModVis() const { return m_wModVis; }
    void SetModVis(WORD value) { m_wModVis = value; }
    WORD GetQtyVis() const { return m_wQtyVis; }
    void SetQtyVis(WORD value) { m_wQtyVis = value; }
    WORD GetModeInterface() const { return m_wModeInterface; }
    void SetModeInterface(WORD value) { m_wModeInterface = value; }
    DWORD GetConsultFlag() const { return m_dwConsult; }
    void SetConsultFlag(DWORD flag) { m_dwConsult = flag; }
    // The title of the model dialog: the first window title.
    CString GetModelTitle() const { return m_strTitles[0]; }
    // The chosen model: the code whose hierarchy was shown (the last module text) and its
    // number.
    CString GetModelCode() const { return m_strModelCode; }
    void SetModelCode(LPCSTR code) { m_strModelCode = code; }
    WORD GetModelNumber() const { return m_wModelNumber; }
    void SetModelNumber(WORD number) { m_wModelNumber = number; }
    // The catalogue and chapter codes a consultation dialog saved when it opened.
    CString GetOpenCatCode() const { return m_strOpenCat; }
    void SetOpenCatCode(LPCSTR code) { m_strOpenCat = code; }
    CString GetOpenChapCode() const { return m_strOpenChap; }
    void SetOpenChapCode(LPCSTR code) { m_strOpenChap = code; }
    // The chosen model's hierarchy path, written and read directly by the dialogs.
    struct ModelPathEntry {
        char code[32];
        char designation[12];
        DWORD value;
    };
    static_assert(sizeof(ModelPathEntry) == 48);
    WORD& ModelPathCount() { return m_wModelPathCount; }
    ModelPathEntry* GetModelPath() { return m_modelPath; }
    // Part-model entries and model blocks of 100 bytes each, owned by the task.
    void AllocRefEntries(size_t count) { m_refEntries.Renew(count); }
    void AllocModBlocks(size_t count) { m_modBlocks.Renew(count); }
    BYTE* GetRefEntries() { return m_refEntries.Get(); }
    BYTE* GetModBlocks() { return m_modBlocks.Get(); }
    // The address the model query fills the model reader's block through (null without
    // a reader or when it already holds a block).
    void** GetModBlocResultPtr() { return m_pModBloc ? m_pModBloc->GetResultPtr() : nullptr; }
    CHeritageStore& GetHeritage() { return m_heritage; }

    // What the open of a task stores.
    void SetIdentity(LPCSTR name, LPCSTR path, LPCSTR resourceFile, LPCSTR treeDir, LPCSTR helpFile, BOOL admin);
    void SetResourceFile(LPCSTR path) { m_strResourceFile = path; }

    // Heritage buffers (4-byte characteristic entries and variables) of the model input.
    CTaskBuffer& GetHeritCharBuffer() { return m_heritChars; }
    std::vector<CHeritageStore::PackedVariable>& GetHeritVarBuffer() { return m_heritVars; }
    // Packs the store's entries of (key, catalogue) into the two heritage buffers.
    void PackHeritage(LPCSTR key, LPCSTR catalogue);
    // The model consultation: the model work (the model data of eleven buffers and what the
    // result keeps of an update) and the result of the model session. Renewing frees the
    // previous work; freeing ends a model session through the model logic first.
    catx::ModelWork* GetModelWork() const { return m_pModelWork.get(); }
    catx::ModelWork& RenewModelWork();
    void FreeModelWork();
    ExtModelResult* GetModelSession() const { return m_pModelSession; }
    void SetModelSession(ExtModelResult* session) { m_pModelSession = session; }
    // Symbol mode: on while a symbol-mode update runs.
    BOOL IsSymbolMode() const { return m_bSymbolMode; }
    void SetSymbolMode(BOOL on) { m_bSymbolMode = on; }
    // The hierarchy of a catalogue or chapter (empty for the whole catalogue) into the
    // hierarchy reader; the reference information of one part number of 18 bytes or less.
    short LoadHierBloc(LPCSTR catalogue, LPCSTR chapter) { return LoadHier(catalogue, chapter); }
    short InqRefInfo(LPCSTR catalogue, LPCSTR chapter, LPCSTR reference, WORD mode);
    // A model session of the model `model` of the catalogue or chapter `code`, its result
    // written through the result group of the maker exports (304: the model logic ended
    // without a result, the caller may let the user choose again).
    short RunModelConsultation(HWND parent, LPCSTR code, WORD model, LPCSTR heritKey, const short* capacities,
                               short* outCounts, CatxModelBlock* block, CatxHierEntry* hier,
                               CatxVarCalcEntry* varCalc, CatxModelEntry* models, CatxCaractEntry* caracts,
                               CatxAccEntry* accs, CatxRefEntry* refs, CatxSeventhEntry* seventh);
    // The standard module result of model `model` of `code`, updated from the in-lists of
    // the arrays (the eight lists), with their standard attributes imposed.
    short ComputeStdModRes(HWND parent, LPCSTR code, WORD model, LPCSTR heritKey, const CatxResultArrays& arrays);
    // Text buffers.
    CTaskBuffer& GetTextBuffer(int index) { return index == 0 ? m_textBuffer1 : m_textBuffer2; }
    // The three symbol-catalogue arrays: objects owned by the task.
    CObArray& GetSymbolArray(int index) { return m_symbolArrays[index]; }
    // Text pairs (a 32-character and a 16-character text) and the two model flags of the
    // model-result engine.
    char (*GetTextPairs())[48] { return m_textPairs; }
    WORD& TextPairCount() { return m_wTextPairCount; }
    DWORD& ModelFlag(int index) { return index == 0 ? m_dwModelFlag1 : m_dwModelFlag2; }

private:
    void freeSessionData();
    short viewSeamModel();

    DWORD m_dwProcessKey;
    DWORD m_dwSession = 0;
    short m_nDbmsState = CATX_DBMS_INACTIVE;
    CString m_strTaskName;
    CString m_strTreeDir;
    CString m_strPath;
    CString m_strResourceFile;
    CString m_strTitles[3];
    CString m_strHelpFile;
    BOOL m_bAdmin = FALSE;
    DWORD m_dwUpdateDB = 0;
    WORD m_wRefLang = 0;
    std::unique_ptr<CResBlocCat> m_pCatBloc;
    std::unique_ptr<CResBlocHier> m_pHierBloc;
    std::unique_ptr<CResBlocMod> m_pModBloc;
    std::unique_ptr<CResBlocRefInfo> m_pRefInfoBloc;
    std::unique_ptr<CResBlocCarInfo> m_pCarInfoBloc;
    std::unique_ptr<CResBlocRefSearch> m_pRefSearchBloc;
    CString m_strCurCat;
    CString m_strCurGroup;
    WORD m_wModVis = 1271;
    WORD m_wQtyVis = 1370;
    WORD m_wModeInterface = 1;
    DWORD m_dwConsult = 1;
    CString m_strModelCode;
    WORD m_wModelNumber = 0;
    CString m_strOpenCat;
    CString m_strOpenChap;
    WORD m_wModelPathCount = 0;
    ModelPathEntry m_modelPath[10] = {};
    CTaskBuffer m_refEntries{100};
    CTaskBuffer m_modBlocks{100};
    CHeritageStore m_heritage;
    CTaskBuffer m_heritChars{4};
    std::vector<CHeritageStore::PackedVariable> m_heritVars;
    ExtModelResult* m_pModelSession = nullptr;
    std::unique_ptr<catx::ModelWork> m_pModelWork;
    BOOL m_bSymbolMode = FALSE;
    CTaskBuffer m_textBuffer1{100};
    CTaskBuffer m_textBuffer2{100};
    char m_textPairs[10][32 + 16] = {};
    WORD m_wTextPairCount = 0;
    DWORD m_dwModelFlag1 = 0;
    DWORD m_dwModelFlag2 = 1;
    CObArray m_symbolArrays[3];
    const BlockSeam* m_pBlockSeam = nullptr;
};

// The tasks of this process by process key; key 0 is the calling process.
class CAdminGen {
public:
    CAdminGen() = default;
    ~CAdminGen();
    CAdminGen(const CAdminGen&) = delete;
    CAdminGen& operator=(const CAdminGen&) = delete;

    static DWORD KeyOf(DWORD key);
    // A new task for the key, or null when the key has one.
    CAdminTask* CreateTask(DWORD key);
    CAdminTask* FindTask(DWORD key) const;
    BOOL HasTask(DWORD key) const { return FindTask(key) != nullptr; }
    BOOL HasTaskNamed(LPCSTR name) const;
    BOOL RemoveTask(DWORD key);

private:
    CObArray m_tasks;
};

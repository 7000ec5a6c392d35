// The model description inquiries: characteristics of a catalogue and of a model, their
// values, a model's accessories and name, a catalogue's date and its name and version.
#include "catx/catx_maker.h"

#include "catalogue_entry.h"
#include "model_access.h"
#include "record_fields.h"
#include "task_prologue.h"

#include <blobex/blobex.h>

#include <cstdio>
#include <cstring>
#include <type_traits>

namespace catx {

short loadTaskModel(LPCSTR code, WORD model, DWORD selector, CAdminTask*& task, const CResBlocMod*& reader)
{
    reader = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    if (task->GetCatList() == nullptr) return -201;
    CString catalogue, chapter;
    task->ResolveCode(code, catalogue, chapter);
    if (task->LoadModAcm(catalogue, chapter, model, selector) != 0) return -317;
    reader = task->GetModBloc();
    return 0;
}

char displayLetter(WORD d, WORD t, char current)
{
    if (d == 0) return current;
    if (d == 1) return t == 0 ? 'r' : 'R';
    if (d == 2) return t == 0 ? 'l' : 'L';
    if (d >= 3 && d <= 6) return 'l';
    if (d >= 7 && d <= 10) return t == 0 ? 'l' : char('1' + d - 7);
    if (d >= 20 && d <= 23) return char('1' + d - 20);
    return '\0';
}

} // namespace catx

namespace {

using catx::ModelCaracts;

// The prologue, the catalogue list and the characteristic information of the code
// loaded into the task's reader: 0, -1, -2, -201 or -310.
short loadCaractInfo(LPCSTR code, WORD number, CAdminTask*& task)
{
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    if (task->GetCatList() == nullptr) return -201;
    CString catalogue, chapter;
    task->ResolveCode(code, catalogue, chapter);
    return task->LoadCarInfo(catalogue, chapter, number) == 0 ? 0 : -310;
}

// The values of a catalogue's characteristic into value or graphic value records.
template <class Record>
short inqCaractValues(LPCSTR code, WORD number, WORD capacity, WORD* count, Record* records)
{
    CAdminTask* task = nullptr;
    const short status = loadCaractInfo(code, number, task);
    if (status != 0) return status;
    const CResBlocCarInfo& info = *task->GetCarInfoBloc();
    CWordArray ids;
    CStringArray texts;
    const int found = info.GetValues(ids, texts);
    if (count != nullptr) *count = WORD(found);
    if (found > capacity) return -304;
    for (int i = 0; records != nullptr && i < found; ++i) {
        Record& record = records[i];
        if constexpr (sizeof(Record) == sizeof(CatxGraphicValueRecord)) {
            record = Record{};
            CString graphic;
            info.GetGraphicValue(ids[i], graphic);
            catx::putField(record.graphic, graphic);
        }
        record.id = ids[i];
        catx::putField(record.text, texts[i]);
    }
    task->FreeCarInfoBloc();
    return 0;
}

template <class Record> short inqModCaracts(LPCSTR code, WORD model, WORD capacity, WORD* count, Record* records)
{
    CAdminTask* task = nullptr;
    const CResBlocMod* reader = nullptr;
    const short status = catx::loadTaskModel(code, model, CATX_SELECT_CARACTS, task, reader);
    if (status != 0) return status;
    const ModelCaracts caracts(*reader);
    const int k = caracts.Count();
    if (count != nullptr) *count = WORD(k);
    if (k > catx::maxModelCaracts || k > capacity) return -319;
    for (int i = 0; records != nullptr && i < k; ++i) {
        CatxModCaractRecord* record = nullptr;
        if constexpr (std::is_same_v<Record, CatxModCaractVisRecord>) {
            record = &records[i].caract;
            records[i].display = catx::displayLetter(caracts.displays[i], caracts.types[i], records[i].display);
        } else {
            record = &records[i];
        }
        record->id = caracts.ids[i];
        catx::putField(record->name, caracts.names[i]);
        record->kind = caracts.kinds[i] == 0 ? CATX_CARACT_COMBINED : CATX_CARACT_FREE;
    }
    return 0;
}

// The accessories of a model: letters, names, ids (word 8), kinds (4) and display words (6).
struct Accessories {
    CString letters;
    CStringArray names;
    CWordArray ids, kinds, displays;

    int Load(const CResBlocMod& model)
    {
        CWordArray words10, words0;
        CString letters2;
        CStringArray names2;
        const int n = model.GetAccessories(letters, names, kinds, displays, words10, words0);
        return model.GetAccList(letters2, names2, ids) == n ? n : 0;
    }
};

template <class Record> short inqModAccessories(LPCSTR code, WORD model, WORD capacity, WORD* count, Record* records)
{
    CAdminTask* task = nullptr;
    const CResBlocMod* reader = nullptr;
    const short status = catx::loadTaskModel(code, model, CATX_SELECT_ACCESSORIES, task, reader);
    if (status != 0) return status;
    Accessories accessories;
    const int n = accessories.Load(*reader);
    if (count != nullptr) *count = WORD(n);
    if (n > capacity) return -318;
    for (int i = 0; records != nullptr && i < n; ++i) {
        Record& record = records[i];
        record.id = accessories.ids[i];
        record.letter = accessories.letters[i];
        record.zero = 0;
        if constexpr (std::is_same_v<Record, CatxAccessoryVisRecord>) {
            record.display = BYTE(accessories.displays[i]);
            record.kind = accessories.kinds[i];
        } else {
            catx::putField(record.name, accessories.names[i]);
        }
    }
    return 0;
}

} // namespace

extern "C" {

short CATX_CstrInqCaractType(LPCSTR code, WORD number, CatxCaractTypeRecord* record)
{
    CAdminTask* task = nullptr;
    const short status = loadCaractInfo(code, number, task);
    if (status != 0) return status;
    const CResBlocCarInfo& info = *task->GetCarInfoBloc();
    WORD type = 0, word = 0, flag = 0;
    CString name;
    info.GetCaractInfo(type, word, flag, name);
    CWordArray ids;
    CStringArray texts;
    const int values = info.GetValues(ids, texts);
    if (record != nullptr) {
        *record = CatxCaractTypeRecord{};
        catx::putField(record->code, code);
        record->type = type;
        catx::putField(record->name, name);
        record->valueCount = WORD(values);
        record->word = word;
        record->flag = flag == 1 ? 1 : 0;
    }
    task->FreeCarInfoBloc();
    return 0;
}

short CATX_CstrInqCaractVal(LPCSTR code, WORD number, WORD capacity, WORD* count, CatxValueRecord* records)
{
    return inqCaractValues(code, number, capacity, count, records);
}

short CATX_CstrInqNbCaractVal(LPCSTR code, WORD number, WORD* count)
{
    const short status = inqCaractValues<CatxValueRecord>(code, number, 0, count, nullptr);
    return status == -304 ? 0 : status;
}

short CATX_CstrInqCaractGraVal(LPCSTR code, WORD number, WORD capacity, WORD* count, CatxGraphicValueRecord* records)
{
    return inqCaractValues(code, number, capacity, count, records);
}

short CATX_CstrInqModCaract(LPCSTR code, WORD model, WORD capacity, WORD* count, CatxModCaractRecord* records)
{
    return inqModCaracts(code, model, capacity, count, records);
}

short CATX_CstrInqModCaractVis(LPCSTR code, WORD model, WORD capacity, WORD* count, CatxModCaractVisRecord* records)
{
    return inqModCaracts(code, model, capacity, count, records);
}

short CATX_CstrInqModCaractVal(LPCSTR code, WORD model, WORD caract, WORD capacity, WORD* count,
                               CatxValueRecord* records)
{
    if (count != nullptr) *count = 0;
    CAdminTask* task = nullptr;
    const CResBlocMod* reader = nullptr;
    const short status = catx::loadTaskModel(code, model, CATX_SELECT_VALUES, task, reader);
    if (status != 0) return status;
    if (ModelCaracts(*reader).IndexOf(caract) < 0) return -310;
    if (records == nullptr) return 0;
    CWordArray ids, flags;
    CStringArray texts;
    const int n = reader->GetCaractValues(caract, ids, flags, texts);
    WORD written = 0;
    for (int i = 0; i < n; ++i) {
        if (flags[i] != 1) continue;
        if (written == capacity) {
            if (count != nullptr) *count = WORD(written + 1);
            return -304;
        }
        records[written].id = ids[i];
        catx::putField(records[written].text, texts[i]);
        ++written;
        if (count != nullptr) *count = written;
    }
    return 0;
}

short CATX_CstrInqModAcc(LPCSTR code, WORD model, WORD capacity, WORD* count, CatxAccessoryRecord* records)
{
    return inqModAccessories(code, model, capacity, count, records);
}

short CATX_CstrInqModAccVis(LPCSTR code, WORD model, WORD capacity, DWORD, WORD* count,
                            CatxAccessoryVisRecord* records)
{
    return inqModAccessories(code, model, capacity, count, records);
}

short CATX_CstrInqModName(LPCSTR code, WORD model, LPSTR name)
{
    if (name != nullptr) memset(name, 0, CATX_MODEL_NAME_SIZE);
    CAdminTask* task = nullptr;
    short status = catx::activeTask(task);
    if (status != 0) return status;
    if (task->GetCatList() == nullptr) return -201;
    CString catalogue, chapter, text;
    task->ResolveCode(code, catalogue, chapter);
    if (task->LoadModEpm(catalogue, chapter, model, CATX_SELECT_ACCESSORIES) != 0 ||
        !task->GetModBloc()->GetModName(text))
        return -317;
    catx::putField(name, CATX_MODEL_NAME_SIZE, text);
    return 0;
}

short CATX_CstrInqCatDateVersion(LPCSTR code, LPSTR text)
{
    CAdminTask* task = nullptr;
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    CResBlocCat* list = task->GetCatList();
    if (list == nullptr) return -201;
    catx::CatalogueEntry entry;
    if (!catx::findCatalogueEntry(*list, code, entry)) return -302;
    if (text != nullptr)
        snprintf(text, CATX_DATE_TEXT_SIZE, "%d.%d.%d", entry.date[0], entry.date[1], entry.date[2]);
    return 0;
}

short CATX_CstrInqCatNameVersion(LPCSTR code, LPSTR text)
{
    CAdminTask* task = nullptr;
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    if (text == nullptr) return -802;
    CResBlocCat* list = task->GetCatList();
    if (list == nullptr) return -201;
    catx::CatalogueEntry entry;
    if (!catx::findCatalogueEntry(*list, code, entry)) return -302;
    const short answer = BLBX_CatNameVersion(task->GetDbaSession(), entry.kind, entry.directory, text);
    if (answer == 11 || answer == 12) return 11;
    return answer == 10 ? -214 : answer;
}

} // extern "C"

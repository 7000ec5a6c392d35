// The navigator result file: written for the calling program, read back into a list.
#include "cnavi/list_result.h"

#include <cstring>
#include <new>

namespace {

// The archive's buffer: large enough that a result file of thousands of entries takes tens
// of system calls, not thousands (each refill is one read or write of the file).
constexpr UINT kArchiveBuffer = 64 * 1024;
// A motor-starter record: two texts of at most 127 characters and their terminators.
constexpr int kMotorStarterRecord = 256;
constexpr int kMotorStarterText = 128;

template <size_t N> CString resultFieldText(const char (&field)[N]) { return CString(field, int(strnlen(field, N))); }

// The end of the file's bytes: nothing left in the archive's buffer nor in the file.
bool atEnd(CArchive& ar)
{
    CFile* file = ar.GetFile();
    return ar.IsBufferEmpty() && file->GetPosition() >= file->GetLength();
}

} // namespace

void CListResult::storeResultEntry(CArchive& ar, CRequeteInfos& header, const CResult& result) const
{
    const CRequete& request = *result.GetRequest();
    header.SetPayloadSize(request.GetSerialSize());
    header.SetTitle(result.GetTitle());
    header.SetModelText(resultFieldText(request.GetModelBlock()->functionalName));
    header.SetLabel(request.IsStandard() ? kStandardLabel : kPlainLabel);
    header.SerializeStatus(ar);
    const_cast<CRequete&>(request).Serialize(ar);
}

void CListResult::storeKeptEntry(CArchive& ar, const KeptEntry& entry)
{
    entry.header->SetPayloadSize(DWORD(entry.payload.size()));
    entry.header->SerializeStatus(ar);
    if (!entry.payload.empty()) ar.Write(entry.payload.data(), UINT(entry.payload.size()));
}

void CListResult::storeMotorStarter(CArchive& ar, CRequeteInfos& header, const MotorStarter& entry) const
{
    CStringArray first, second, third;
    if (entry.data != nullptr) entry.data->GetArrays(first, second, third);
    const WORD n = WORD(first.GetSize());
    header.SetPayloadSize(4 + DWORD(kMotorStarterRecord) * n);
    header.SetLabel(kMotorStarterLabel);
    header.SerializeStatus(ar);
    ar << entry.resultIndex << n;
    for (WORD i = 0; i < n; ++i) {
        BYTE record[kMotorStarterRecord] = {};
        const CString a = first[i];
        const CString b = i < second.GetSize() ? second[i] : CString();
        std::memcpy(record, LPCSTR(a), std::min(a.GetLength(), kMotorStarterText - 1));
        std::memcpy(record + kMotorStarterText, LPCSTR(b), std::min(b.GetLength(), kMotorStarterText - 1));
        ar.Write(record, kMotorStarterRecord);
    }
}

int CListResult::SaveResFile(LPCSTR path) const
{
    CFile file;
    // Created beside the old file and renamed over it when closed: a failed write leaves
    // the old file whole.
    if (path == nullptr || !file.Open(path, CFile::modeCreate | CFile::modeWrite)) return -1;
    try {
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        DWORD counted = DWORD(m_results.size());
        for (const KeptEntry& kept : m_kept) counted += kept.counted ? 1 : 0;
        cnavi::CInterfaceEntete fileHeader;
        fileHeader.SetCount(counted);
        fileHeader.SerializeStatus(ar);

        CRequeteInfos header;  // one header for every entry, as the calling program expects
        auto keptAt = m_kept.begin();
        for (size_t i = 0; i <= m_results.size(); ++i) {
            for (; keptAt != m_kept.end() && keptAt->counted && (size_t(keptAt->position) <= i || i == m_results.size());
                 ++keptAt)
                storeKeptEntry(ar, *keptAt);
            if (i < m_results.size()) storeResultEntry(ar, header, *m_results[i]);
        }
        for (; keptAt != m_kept.end(); ++keptAt) storeKeptEntry(ar, *keptAt);
        for (const MotorStarter& entry : m_motorStarters) storeMotorStarter(ar, header, entry);
        ar.Close();
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return -1;
    }
    return 1;
}

int CListResult::loadEntries(CArchive& ar, DWORD count, DWORD fileSize)
{
    CRequeteInfos header;  // one header for every entry read
    for (DWORD i = 0;; ++i) {
        const bool counted = i < count;
        if (!counted && atEnd(ar)) return 1;
        header.SerializeStatus(ar);
        const DWORD size = header.GetPayloadSize();
        if (size > fileSize) return -2;
        const CString& label = header.GetLabel();
        const bool plain = label == kPlainLabel, standard = label == kStandardLabel;
        if (counted && (plain || standard)) {
            // The result's own request takes the payload; its flag says the layout.
            auto result = std::make_unique<CResultCATX>();
            result->SetTitle(header.GetTitle());
            result->GetRequest()->SetStandard(standard);
            result->GetRequest()->Load(ar, size, TRUE);
            m_results.push_back(result.release());
            continue;
        }
        auto kept = KeptEntry{std::make_unique<CRequeteInfos>(), std::vector<BYTE>(size), GetCount(), counted};
        kept.header->CopyFrom(header);
        if (size > 0 && ar.Read(kept.payload.data(), size) != size) return -2;
        m_kept.push_back(std::move(kept));
    }
}

int CListResult::LoadResFile(LPCSTR path)
{
    CFile file;
    if (path == nullptr || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return -1;
    RemoveAll();
    int status = 1;
    try {
        const DWORD fileSize = file.GetLength();
        CArchive ar(&file, CArchive::load, kArchiveBuffer);
        cnavi::CInterfaceEntete fileHeader;
        if (fileHeader.SerializeStatus(ar) != 0) return -2;
        // Every counted entry has at least its header.
        if (fileHeader.GetCount() > fileSize / CRequeteInfos::kMinimumSize) return -2;
        status = loadEntries(ar, fileHeader.GetCount(), fileSize);
    } catch (CMemoryException* e) {
        e->Delete();
        status = -3;
    } catch (CException* e) {
        e->Delete();
        status = -2;
    } catch (const std::bad_alloc&) {
        status = -3;
    }
    changed();
    return status;
}

// The ECAD writer's run, configuration reading and output (see catx/ecad.h); the values
// and the component lines are written by ecad_parts.cpp.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "catx/ecad.h"
#include "ecad_writer_impl.h"
#include "file_aside.h"
#include "product_struct_fields.h"

namespace {

// Every ecad.ini value is read into a 256-byte buffer: at most 255 characters count.
constexpr DWORD kValueBuffer = 256;
constexpr int kMappingEntries = 60;

CString fixedText(const char* field, size_t width) { return catx::fieldText(field, width); }

CString upperText(CString text)
{
    if (!text.IsEmpty()) {
        LPSTR buffer = text.GetBuffer(text.GetLength());
        CharUpperBuff(buffer, DWORD(text.GetLength()));
        text.ReleaseBuffer(text.GetLength());
    }
    return text;
}

} // namespace

CEcadWriter::CEcadWriter(LPCSTR outputFile, LPCSTR iniPath, CEcadCatalogues& catalogues, CEcadArticles* articles)
    : m_outputFile(outputFile ? outputFile : ""), m_iniPath(iniPath ? iniPath : ""), m_catalogues(catalogues),
      m_articles(articles), m_impl(std::make_unique<Impl>())
{
    if (!m_articles) {
        m_ownArticles = std::make_unique<CEcadArticles>();
        m_articles = m_ownArticles.get();
    }
}

CEcadWriter::~CEcadWriter()
{
    CloseOutput(FALSE);
    catx::deleteAll<CEcadSection>(m_sections);
    catx::deleteAll<CEcadPart>(m_parts);
}

CString CEcadWriter::profileValue(LPCSTR section, LPCSTR key) const
{
    char value[kValueBuffer] = "";
    GetPrivateProfileString(section, key, "", value, kValueBuffer, m_iniPath);
    return CString(value);
}

CString CEcadWriter::indirectValue(const CString& section, const CString& key)
{
    const CString sectionKey = upperText(section);
    auto found = m_impl->indirect.find(std::string(sectionKey));
    if (found == m_impl->indirect.end()) {
        // The section's key names, then each key's value, once per run.
        std::map<std::string, std::string> values;
        std::vector<char> names(4096);
        DWORD got;
        while ((got = GetPrivateProfileString(section, nullptr, "", names.data(), DWORD(names.size()), m_iniPath)) ==
                   names.size() - 2 &&
               names.size() < (1u << 24))
            names.resize(names.size() * 2);
        for (const char* name = names.data(); *name && name < names.data() + got; name += std::strlen(name) + 1)
            values.emplace(std::string(upperText(name)), std::string(profileValue(section, name)));
        found = m_impl->indirect.emplace(std::string(sectionKey), std::move(values)).first;
    }
    const auto value = found->second.find(std::string(upperText(key)));
    return value == found->second.end() ? CString() : CString(value->second.c_str());
}

void CEcadWriter::readHeader()
{
    for (int field = 0; field < CEcadHeader::FIELD_COUNT; ++field)
        m_header.SetValue(CEcadHeader::Field(field), profileValue("ENTETE", CEcadHeader::s_keys[field]));
}

void CEcadWriter::readSections()
{
    for (INT_PTR p = 0; p < m_parts.GetSize(); ++p) {
        const CString& name = static_cast<CEcadPart*>(m_parts[p])->GetSection();
        if (m_impl->findSection(m_sections, name)) continue;
        CEcadSection* section = new CEcadSection;
        section->m_names.Add(name);
        for (int entry = 0; entry < kMappingEntries; ++entry) {
            CString key, itemKey;
            key.Format("M%03u", entry);
            itemKey.Format("MM%03u", entry);
            const CString value = profileValue(name, key);
            if (!value.IsEmpty()) section->AddLine(itemKey, value, FALSE);
        }
        const CString contact = profileValue(name, "K1");
        if (!contact.IsEmpty()) section->AddLine("K1", contact, TRUE);
        m_sections.Add(section);
    }
}

int CEcadWriter::Run(WORD count, const EcadReference* records, WORD append)
{
    if (count == 0 || !records) return ECAD_ERR_NO_RECORD;
    if (m_iniPath.IsEmpty() || GetFileAttributes(m_iniPath) == INVALID_FILE_ATTRIBUTES) return ECAD_ERR_NO_INI;
    readHeader();
    m_parts.SetSize(0, count);
    for (WORD i = 0; i < count; ++i) {
        const EcadReference& record = records[i];
        CString section;
        const int found = m_catalogues.EcadSection(fixedText(record.catCode, sizeof record.catCode), section);
        // Without the catalogue list no reference can be placed: nothing is written.
        if (found == ECAD_ERR_NO_CATALOGUES) return ECAD_ERR_NO_CATALOGUES;
        if (found != 1) continue;
        CEcadPart* part = new CEcadPart;
        part->SetSection(section);
        part->SetReference(fixedText(record.reference, sizeof record.reference));
        part->SetInternalCode(fixedText(record.internalCode, sizeof record.internalCode));
        part->SetManufacturer(fixedText(record.manufacturer, sizeof record.manufacturer));
        part->SetDesignation(fixedText(record.designation, sizeof record.designation));
        part->SetQuantity(record.quantity);
        m_parts.Add(part);
    }
    const int status = WriteFile(append != 0);
    catx::deleteAll<CEcadPart>(m_parts);
    return status;
}

int CEcadWriter::WriteFile(BOOL append)
{
    readSections();
    int status = OpenOutput(append);
    if (status == ECAD_OK && !append) status = WriteHeader();
    if (status == ECAD_OK) status = WriteParts();
    catx::deleteAll<CEcadSection>(m_sections);
    const int closed = CloseOutput(status == ECAD_OK);
    return status == ECAD_OK ? closed : status;
}

int CEcadWriter::OpenOutput(BOOL append)
{
    CloseOutput(FALSE);
    if (m_outputFile.IsEmpty()) return ECAD_ERR_CREATE;
    std::string existing;
    if (append) {
        // The file must be there and writable; its lines are carried into the new file.
        CFile probe;
        if (!probe.Open(m_outputFile, CFile::modeReadWrite | CFile::shareDenyNone)) return ECAD_ERR_APPEND;
        probe.Close();
        if (!catx::readWholeFile(m_outputFile, existing)) return ECAD_ERR_APPEND;
    }
    auto file = std::make_unique<CStdioFile>();
    // A created file is written aside and renamed over the target when it is closed.
    if (!file->Open(m_outputFile, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
        return append ? ECAD_ERR_APPEND : ECAD_ERR_CREATE;
    if (!existing.empty() && std::fwrite(existing.data(), 1, existing.size(), file->m_pStream) != existing.size()) {
        file->Abort();
        return ECAD_ERR_APPEND;
    }
    m_output = std::move(file);
    return ECAD_OK;
}

int CEcadWriter::CloseOutput(BOOL keep)
{
    if (!m_output) return ECAD_OK;
    std::unique_ptr<CStdioFile> file = std::move(m_output);
    if (!keep || !m_impl->flush(file.get())) {
        m_impl->pending.clear();
        file->Abort();
        return keep ? ECAD_ERR_WRITE : ECAD_OK;
    }
    try {
        file->Close();
    } catch (CException* error) {
        error->Delete();
        file->Abort();
        return ECAD_ERR_WRITE;
    }
    return ECAD_OK;
}

int CEcadWriter::WriteHeader()
{
    static const char* const names[CEcadHeader::FIELD_COUNT] = {"VNS",  "SYST", "PROZ", "DATE", "FILE",
                                                                "INSA", "ADRA", "PARA", "INSE", "ADRE",
                                                                "PARE", "BIBL", "BEM1", "BEM2"};
    for (int field = 0; field < CEcadHeader::FIELD_COUNT; ++field) {
        const CString& value = m_header.GetValue(CEcadHeader::Field(field));
        // The lines from INSE on are written only when they carry a value.
        if (field >= CEcadHeader::INSE && value.IsEmpty()) continue;
        if (!WriteLine("KD", names[field], value, FALSE)) return ECAD_ERR_WRITE;
    }
    return ECAD_OK;
}

namespace {

// Appends "nH" and the text: n is its length in bytes.
void appendCounted(std::string& line, const char* text, size_t length)
{
    char count[24];
    const auto end = std::to_chars(count, count + sizeof count, length).ptr;
    line.append(count, end);
    line += 'H';
    line.append(text, length);
}

} // namespace

namespace {

constexpr size_t kFlushSize = 64 * 1024;

} // namespace

bool CEcadWriter::Impl::beginLine(CStdioFile* output, LPCSTR record)
{
    if (!output) return false;
    pending += record;
    pending += ',';
    return true;
}

bool CEcadWriter::Impl::endLine(CStdioFile* output)
{
    pending += ";\r\n";
    return pending.size() < kFlushSize || flush(output);
}

bool CEcadWriter::Impl::flush(CStdioFile* output)
{
    // The lines already end as the text-mode file ends them: they go out unchanged.
    const bool written = output && std::fwrite(pending.data(), 1, pending.size(), output->m_pStream) == pending.size();
    pending.clear();
    return written;
}

bool CEcadWriter::Impl::writeLine(CStdioFile* output, LPCSTR record, LPCSTR name, LPCSTR value, bool raw,
                                  LPCSTR suffix)
{
    if (!beginLine(output, record)) return false;
    appendCounted(pending, name, std::strlen(name));
    pending += ',';
    if (raw)
        pending += value;
    else
        appendCounted(pending, value, std::strlen(value));
    if (suffix) pending += suffix;
    return endLine(output);
}

BOOL CEcadWriter::WriteLine(LPCSTR record, LPCSTR name, LPCSTR value, BOOL raw)
{
    return m_impl->writeLine(m_output.get(), record, name, value ? value : "", raw != FALSE, nullptr);
}

BOOL CEcadWriter::WriteTextLine(LPCSTR record, LPCSTR text)
{
    if (!m_impl->beginLine(m_output.get(), record)) return FALSE;
    appendCounted(m_impl->pending, text ? text : "", text ? std::strlen(text) : 0);
    return m_impl->endLine(m_output.get());
}

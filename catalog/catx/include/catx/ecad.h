// The ECAD characteristics file: for a list of catalogue references, a text file that
// hands their characteristics to an electrical CAD program. A header ("KD" lines), then
// for every reference a component ("NO" line) with one "TD" line per configured
// attribute and "K1" lines for its switching elements. The file ecad.ini says which
// attributes are written and where each value comes from: the reference itself, a
// constant, or the article data of the reference in a named article base.
//
// Lines end with CR LF; texts are written counted ("nH" and n bytes of Windows-1252 text).
// A new or appended file is written beside its target and renamed over it, so a run that
// fails leaves the previous file as it was.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <memory>
#include <string>
#include <vector>

#pragma pack(push, 1)
// One reference of the export's input (134 bytes).
struct EcadReference {
    char catCode[4];
    char manufacturer[32];
    char reference[18];
    char internalCode[18];
    char designation[60];
    WORD quantity;  // 0 counts as 1
};
#pragma pack(pop)
static_assert(sizeof(EcadReference) == 134);

// Statuses of a run.
#define ECAD_OK 0
#define ECAD_ERR_CREATE (-400)
#define ECAD_ERR_WRITE (-401)
#define ECAD_ERR_APPEND (-402)
#define ECAD_ERR_NO_INI (-802)
#define ECAD_ERR_NO_RECORD (-803)
#define ECAD_ERR_NO_CATALOGUES (-900)

// Kind codes of an attribute entry.
#define ECAD_KIND_DATA 0
#define ECAD_KIND_UNIT 1
#define ECAD_KIND_REF 2
#define ECAD_KIND_LIB 3
#define ECAD_KIND_FAB 4
#define ECAD_KIND_QTE 5
#define ECAD_KIND_INTERN 6
#define ECAD_KIND_CONST 10
#define ECAD_KIND_INDIR 20
#define ECAD_KIND_CONTACT 100
#define ECAD_KIND_OTHER 65535

// What the writer needs of the caller's catalogue task.
class CEcadCatalogues {
public:
    virtual ~CEcadCatalogues() = default;
    // The ECAD section name of a reference's catalogue code: 1 with the code of the
    // catalogue's first chapter when it has chapters and that chapter is visible, or the
    // catalogue code itself when it has none and is visible; 0 for an unknown or hidden
    // catalogue; ECAD_ERR_NO_CATALOGUES when the connected-catalogue list cannot be had.
    virtual int EcadSection(LPCSTR catalogueCode, CString& section) = 0;
    // Opens for the task the article base of that name attached to the catalogue or
    // chapter code: 0 with the catalogue number for the article services, else negative.
    virtual int OpenArticleCatalogue(LPCSTR code, LPCSTR baseName, int kind, LONG& number) = 0;
};

// The article services the writer reads data types and values through: PRDX's exports.
class CEcadArticles {
public:
    virtual ~CEcadArticles() = default;
    virtual SHORT InqStructNb(LONG number, WORD* count);
    // 80-byte descriptions: data-type number at 4, unit text at 38, format code at 46.
    virtual SHORT InqStruct(LONG number, WORD capacity, WORD* count, void* entries);
    // 44-byte values: data-type number at 4, value text at 6.
    virtual SHORT InqData(LONG number, LPCSTR code, LPCSTR reference, WORD capacity, WORD* count, void* entries);
    virtual SHORT CloseCat(LONG number);
};

// The fourteen header values (section "ENTETE").
class CEcadHeader : public CObject {
public:
    enum Field { VNS, SYS, PROZ, DATE, FILE, INSA, ADRA, PARA, INSE, ADRE, PARE, BIBL, BEM1, BEM2, FIELD_COUNT };
    // The ini key of each value, in field order.
    static const char* const s_keys[FIELD_COUNT];

    const CString& GetValue(Field field) const { return m_values[field]; }
    void SetValue(Field field, LPCSTR value) { m_values[field] = value ? value : ""; }

private:
    CString m_values[FIELD_COUNT];
};

// One element of a contact table: kind text and terminal text ("13-14"), each at most 31
// bytes.
struct EcadContact {
    std::string kind;
    std::string terminal;
};

// One attribute entry of a section, or of a reference.
class CEcadItem : public CObject {
public:
    CEcadItem();
    CEcadItem(const CEcadItem& other);
    CEcadItem& operator=(const CEcadItem& other);

    BOOL IsKey(LPCSTR key) const { return m_key == key; }
    void GetKey(CString& key) const { key = m_key; }
    void GetSource(CString& source) const { source = m_source; }
    WORD GetNumber() const { return m_number; }
    WORD GetKind() const { return m_kind; }
    void GetValue(CString& value) const { value = m_value; }
    void GetIndirect(CString& section) const { section = m_indirect; }
    void GetContact(WORD& t, WORD& x, WORD& k, WORD& e) const;

    CString m_key;       // "MM000".."MM059" or "K1"
    CString m_source;    // article base name, or "CONST"
    WORD m_number;       // data-type number
    WORD m_kind;         // ECAD_KIND_*
    WORD m_contact[4];   // T, X, K, E of a contact entry
    CString m_value;     // the constant, then the value written
    CString m_indirect;  // section of an INDIR entry
    // The switching elements of a reference's contact entry, while it is written.
    std::vector<EcadContact> m_contacts;
};

// The configured entries of one ECAD section.
class CEcadSection : public CObject {
public:
    ~CEcadSection() override;
    // Names: the section name, then each distinct source in order of first use.
    CStringArray m_names;
    // Keys of the valid entries in reading order.
    CStringArray m_keys;
    // The entries, CEcadItem*, owned.
    CObArray m_items;

    void AddName(const CString& name);
    // Parses a mapping entry (contact FALSE) or the contact entry under `key`; FALSE when
    // it breaks the grammar (nothing added).
    BOOL AddLine(LPCSTR key, LPCSTR value, BOOL contact);
    // Copies out the entry of that key; FALSE when there is none.
    BOOL FindItem(LPCSTR key, CEcadItem& item) const;
    CString GetName() const { return m_names.GetSize() ? m_names[0] : CString(); }
};

// One accepted reference and its attribute values.
class CEcadPart : public CObject {
public:

    const CString& GetSection() const { return m_section; }
    const CString& GetReference() const { return m_reference; }
    const CString& GetInternalCode() const { return m_internalCode; }
    const CString& GetManufacturer() const { return m_manufacturer; }
    const CString& GetDesignation() const { return m_designation; }
    WORD GetQuantity() const { return m_quantity; }
    void SetSection(LPCSTR text) { m_section = text; }
    void SetReference(LPCSTR text) { m_reference = text; }
    void SetInternalCode(LPCSTR text) { m_internalCode = text; }
    void SetManufacturer(LPCSTR text) { m_manufacturer = text; }
    void SetDesignation(LPCSTR text) { m_designation = text; }
    // At least 1.
    void SetQuantity(WORD quantity) { m_quantity = quantity ? quantity : 1; }

    // The entries, in the section's key order: the kind, number and contact numbers of the
    // section's entry at the same place (which keeps its key, source and indirect
    // section), and the value of this reference.
    std::vector<CEcadItem> m_items;

private:
    CString m_section, m_reference, m_internalCode, m_manufacturer, m_designation;
    WORD m_quantity = 1;
};

class CEcadWriter {
public:
    // `articles` may be NULL: PRDX's exports are then used.
    CEcadWriter(LPCSTR outputFile, LPCSTR iniPath, CEcadCatalogues& catalogues, CEcadArticles* articles = nullptr);
    ~CEcadWriter();
    CEcadWriter(const CEcadWriter&) = delete;
    CEcadWriter& operator=(const CEcadWriter&) = delete;

    // The whole export; append non-zero adds components to an existing file without a
    // header. ECAD_OK or a negative status (ECAD_ERR_*).
    int Run(WORD count, const EcadReference* records, WORD append);

    int WriteFile(BOOL append);
    int OpenOutput(BOOL append);
    // Renames the finished file into place (ECAD_OK) or drops it (`keep` FALSE).
    int CloseOutput(BOOL keep = TRUE);
    int WriteHeader();
    int WriteParts();
    // Counted-value line "REC,nHname,nHvalue;", or with `raw` "REC,nHname,value;".
    BOOL WriteLine(LPCSTR record, LPCSTR name, LPCSTR value, BOOL raw);
    // Component start line "REC,nHtext;".
    BOOL WriteTextLine(LPCSTR record, LPCSTR text);

    CEcadHeader m_header;

private:
    struct Impl;
    void readHeader();
    void readSections();
    CString profileValue(LPCSTR section, LPCSTR key) const;
    // The value of `key` in an INDIR section, read whole once per run.
    CString indirectValue(const CString& section, const CString& key);

    CString m_outputFile;
    CString m_iniPath;
    CEcadCatalogues& m_catalogues;
    CEcadArticles* m_articles;
    std::unique_ptr<CEcadArticles> m_ownArticles;
    std::unique_ptr<CStdioFile> m_output;
    CObArray m_sections;  // CEcadSection*
    CObArray m_parts;     // CEcadPart*
    std::unique_ptr<Impl> m_impl;

    friend class CEcadValuePass;
};

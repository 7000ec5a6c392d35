// Text exports: aside writing and the report shown to the user.
#include "views/text_export.h"

#include "framework/frame_messages.h"
#include "framework/framework_document.h"
#include "framework/nls_string.h"

#include "bpres_references_ids.h"

#include <afxwin.h>

#include <cstdio>
#include <cstdlib>

// A file created through the class library is written aside (a new file of its own beside
// the target, held while written, renamed over the target when closed whole and removed
// otherwise; aside files of writers killed half-way are removed first): the export opens
// its target and lets the class library do the rest.
BOOL views::EcrireFichierAside(LPCTSTR path, UINT nType, const std::function<void(CStdioFile&)>& write) {
    if (!path || !*path) return FALSE;
    CStdioFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | nType)) return FALSE;
    try {
        write(file);
        file.Close();
    } catch (CException* error) {
        error->Delete();
        file.Abort();
        return FALSE;
    }
    return TRUE;
}

BOOL views::EcrireFichierAside(LPCTSTR path, const std::function<void(CStdioFile&)>& write) {
    return EcrireFichierAside(path, CFile::typeText, write);
}

CString views::RemplirTexte(const CString& text, long number, LPCTSTR name) {
    CString out;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        const char next = i + 1 < length ? text[i + 1] : '\0';
        if (c != '%' || (next != 'd' && next != 's' && next != '%')) {
            out += c;
            continue;
        }
        if (next == 'd') {
            char digits[24];
            std::snprintf(digits, sizeof digits, "%ld", number);
            out += digits;
        } else if (next == 's') {
            out += name ? name : "";
        } else {
            out += '%';
        }
        ++i;
    }
    return out;
}

void views::SignalerExport(int rows, LPCTSTR path) {
    const CString message = rows >= 0 ? RemplirTexte(TexteTraduit(IDS_REFS_EXPORT_RAPPORT), rows, path)
                                      : RemplirTexte(TexteTraduit(IDS_REFS_EXPORT_ECHEC), 0, path);
    AfxMessageBox(message, MB_OK | (rows >= 0 ? MB_ICONINFORMATION : MB_ICONSTOP));
}

LRESULT views::ProtocoleImpression(CDezorodoDoc* document, WPARAM code, LPARAM value, BOOL lines,
                                   const std::function<LONG(BOOL, BOOL, LONG)>& print) {
    switch (code) {
    case 1: {
        CString text;
        if (value)
            *reinterpret_cast<LONG*>(value) =
                document && document->GetPropriete("RefsOrientation", text) ? std::atol(text) : 1;
        return kMessageTraite;
    }
    case 2: {
        CString text;
        text.Format("%ld", long(value));
        if (document) document->SetPropriete("RefsOrientation", text);
        return kMessageTraite;
    }
    case 3: case 4:
        if (value) *reinterpret_cast<LONG*>(value) = lines ? 1 : 0;
        return kMessageTraite;
    case 5: case 6:
        print(code == 6, FALSE, 1);
        return kMessageTraite;
    case 7:
        return print(FALSE, TRUE, LONG(value));
    default:
        return kMessageTraite;
    }
}

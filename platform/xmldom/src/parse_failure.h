// Why the last load of a document failed, as its parseError object reports it.
#pragma once

#include "xmldom/dom.h"

#include <libxml/tree.h>

#include <string>

namespace xmldom {

// errorCode values: a missing or unreadable file answers as the component's object-not-
// found status; a refused network address as access denied; everything else (syntax
// errors, the size and depth limits, refused declarations) as E_FAIL with its reason.
constexpr HRESULT objectNotFound = HRESULT(0x800C0006L);

struct ParseFailure {
    HRESULT code = S_OK;  // S_OK: the last load succeeded, or there was none
    std::string reason;
    std::string url;
    std::string sourceText;  // the line the error stands on, as far as it is known
    long line = 0;
    long linePosition = 0;
    long filePosition = 0;
};

struct ParseOutcome {
    xmlDocPtr doc = nullptr;  // null when the load failed
    ParseFailure failure;
};

IXMLDOMParseError* parseErrorObject(const ParseFailure& failure);

} // namespace xmldom

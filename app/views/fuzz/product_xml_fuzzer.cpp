// Reads any text as a product document into a maker choice. Whatever the document holds,
// the reading must end with records inside their blocks: never a crash, an overrun or a
// leak.
#include <cstdint>
#include <string>

#include "catx/xml_dom.h"
#include "network/catalogue_choices.h"
#include "views/product_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool initialised = [] {
        CoInitialize(nullptr);
        return true;
    }();
    (void)initialised;
    const std::string text(reinterpret_cast<const char*>(data), size);
    CXmlDom dom;
    if (!dom.Create() || dom.LoadXml(text.c_str()) != VARIANT_TRUE) return 0;
    CChoixConstructeur choice;
    ProduitXml product;
    LireProduitXml(choice, dom, product);
    return 0;
}

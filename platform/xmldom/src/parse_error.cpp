// IXMLDOMParseError: a copy of why the document's last load failed.
#include "parse_failure.h"

#include "dispatch_stubs.h"
#include "text_convert.h"

namespace xmldom {

namespace {

class ParseErrorObject final : public SimpleObject<IXMLDOMParseError> {
public:
    explicit ParseErrorObject(const ParseFailure& failure)
        : SimpleObject(IID_IXMLDOMParseError), failure_(failure) {}

    HRESULT STDMETHODCALLTYPE get_errorCode(LONG* code) override { return answer(failure_.code, code); }
    HRESULT STDMETHODCALLTYPE get_url(BSTR* url) override { return answerText(failure_.url, url, true); }
    HRESULT STDMETHODCALLTYPE get_reason(BSTR* reason) override { return answerText(failure_.reason, reason, true); }
    HRESULT STDMETHODCALLTYPE get_srcText(BSTR* text) override { return answerText(failure_.sourceText, text, true); }
    HRESULT STDMETHODCALLTYPE get_line(LONG* line) override { return answer(failure_.line, line); }
    HRESULT STDMETHODCALLTYPE get_linepos(LONG* position) override { return answer(failure_.linePosition, position); }
    HRESULT STDMETHODCALLTYPE get_filepos(LONG* position) override { return answer(failure_.filePosition, position); }

private:
    // Numbers answer S_FALSE when there was no error.
    HRESULT answer(long value, LONG* out) const
    {
        if (out == nullptr) return E_INVALIDARG;
        *out = LONG(value);
        return failure_.code == S_OK ? S_FALSE : S_OK;
    }

    ParseFailure failure_;
};

} // namespace

IXMLDOMParseError* parseErrorObject(const ParseFailure& failure)
{
    return new ParseErrorObject(failure);
}

} // namespace xmldom

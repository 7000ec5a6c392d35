// A fake of the validation dialog that the core's factory reaches: it answers from a queue
// (IDCANCEL once the queue is empty), notes each title, and on OK moves the results shown
// to the output list as the real dialog does.
#pragma once

#include <string>
#include <vector>

#include "cnavi/list_result.h"
#include "cnavi/navigator_parts.h"

inline std::vector<INT_PTR>& ValidationAnswers()
{
    static std::vector<INT_PTR> answers;
    return answers;
}

inline std::vector<std::string>& ValidationTitles()
{
    static std::vector<std::string> titles;
    return titles;
}

inline INT_PTR FakeValidation(const cnavi::ValidationDialogCall& call)
{
    ValidationTitles().push_back(call.title != nullptr ? call.title : "");
    const INT_PTR answer = ValidationAnswers().empty() ? IDCANCEL : ValidationAnswers().front();
    if (!ValidationAnswers().empty()) ValidationAnswers().erase(ValidationAnswers().begin());
    if (answer == IDOK && call.output != nullptr) call.output->AddAll(*call.results);
    return answer;
}

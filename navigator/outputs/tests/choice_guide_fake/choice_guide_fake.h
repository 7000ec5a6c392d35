// A fake choice guide for the guided selection's tests and fuzz target: a library that
// exports the consultation, model and list functions of the choice guide and, while a
// `Guide` is set, answers them from its combination tables and notes each call; without
// one every call goes on to the real choice guide. It also counts the requests made and
// freed while a guide is set.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace gdcfake {

struct Combination {
    std::string code;          // the combination's code (a model number or a part number)
    std::vector<WORD> values;  // one per characteristic of the model, in list order
};

struct ModelTable {
    std::vector<WORD> caracts;              // characteristic ids QGDC_GetAllCaract lists
    std::vector<Combination> combinations;  // every combination of the model
    bool initFails = false;                 // QGDC_InitModelHwnd refuses the model
    bool combinationsFail = false;          // QGDC_GetAllCombi refuses
    bool nextModelFollows = false;          // QGDC_OnNextModel moves on to a further model
};

// Models by "code;number". The combinations listed are those whose values match every
// choice of the request that opened the model (by the characteristic's position).
struct Guide {
    std::map<std::string, ModelTable> models;
    bool beginFails = false;
};

// Sets the guide for the life of the object; one at a time.
class Session {
public:
    explicit Session(Guide guide);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The calls so far, joined by " ": Begin(folder|resource|application), Init(code;number
    // [|caract=value,...]), Combi, Caract, Next, Exit, End, EndConsult.
    std::string Calls() const;
    // Requests made and not freed, and models opened and not left.
    int LiveRequests() const;
    int OpenModels() const;
    // Models still open when the first consultation ended (-1 before it ended).
    int OpenModelsWhenEnded() const;
};

} // namespace gdcfake

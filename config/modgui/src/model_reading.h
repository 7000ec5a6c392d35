// Copies of the model logic's state of one model: characteristics, values, accessories,
// references, valid combinations, quantity. The model logic's lists are rewritten by its
// next call, so every reader copies what it needs before asking again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modcor/modcor.h"

namespace modgui {

struct CaractView {
    DWORD id = 0;
    std::string name;
    WORD type = 0;
    WORD groupId = 0;
    int combiPos = -1;  // position in the combination table, -1 outside it
    bool chosen = false;  // chosen by the user or a caller, not only shown by the model
    bool freeEntry() const { return (type >= 3 && type <= 10) || (type >= 20 && type <= 23); }
};

struct ValueView {
    BYTE code = 0;
    std::string label;
    WORD state = 1;  // 1 excluded, 2 possible, 3 chosen
    bool offered() const { return state == 2 || state == 3; }
};

struct AccView {
    BYTE letter = 0;
    std::string label;
    std::string groupTitle;
    bool selected = false;
    bool selectable = false;
};

struct RefView {
    std::string reference;
    std::string designation;
};

struct QuantityView {
    ModelDescrQte qte{};
    WORD visibility = 0;  // visQteNF: 1 quantity and name, 2 quantity, 3 name and quantity,
                          // 4 name, 5 fixed quantity, 6 fixed name, 7 none
    std::string functionalName;
    bool showsQuantity() const { return visibility == 1 || visibility == 2 || visibility == 3 || visibility == 5; }
    bool quantityEditable() const { return showsQuantity() && visibility != 5 && qte.editable != 0; }
    bool showsName() const { return visibility == 1 || visibility == 3 || visibility == 4 || visibility == 6; }
    bool nameEditable() const { return showsName() && visibility != 6; }
    // Models without an upper bound give a maximum below their minimum.
    bool allows(long long quantity) const
    {
        return quantity >= qte.minimum && (qte.maximum < qte.minimum || quantity <= qte.maximum);
    }
};

// The shown characteristics, in the model logic's order.
std::vector<CaractView> readCaracts(DWORD session);
// The available values of a characteristic with their states and labels (excluded ones too).
std::vector<ValueView> readValues(DWORD session, DWORD caractId);
// The label of every value the model describes for a characteristic, possible or not.
std::vector<std::pair<BYTE, std::string>> readValueLabels(DWORD session, DWORD caractId);
// The chosen code of a characteristic, 0 when none.
BYTE chosenCode(DWORD session, DWORD caractId);
std::vector<AccView> readAccessories(DWORD session);
std::vector<RefView> readReferences(DWORD session);
WORD validCombiCount(DWORD session);
// False when the model gives no quantity information.
bool readQuantity(DWORD session, QuantityView& out);
// The characteristic whose id has these low 16 bits; null when none.
const CaractView* findCaract(const std::vector<CaractView>& caracts, DWORD id16);
// The same, read from the model.
std::optional<CaractView> caractOf(DWORD session, DWORD id16);

// A model text ("" for none).
inline std::string textOf(const char* text) { return text ? text : ""; }

} // namespace modgui

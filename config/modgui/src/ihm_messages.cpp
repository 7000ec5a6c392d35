// The registered window messages (see ihm_messages.h).
#include "ihm_messages.h"

#include "modgui/ihm.h"

namespace modgui {

const IhmMessages& ihmMessages()
{
    static const IhmMessages messages{
        RegisterWindowMessage(IHM_MSG_CHANGE_CARACT), RegisterWindowMessage(IHM_MSG_CHANGE_ACC),
        RegisterWindowMessage(IHM_MSG_PRECEDENT),     RegisterWindowMessage(IHM_MSG_SUIVANT),
        RegisterWindowMessage(IHM_MSG_GRAPHDBLCLK)};
    return messages;
}

} // namespace modgui

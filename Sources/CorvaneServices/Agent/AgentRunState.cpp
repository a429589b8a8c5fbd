/*
 * Converts between task states and their fixed texts through one table, indexed by the enum's
 * numeric value.
 */
#include "AgentRunState.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The order must match the enumerators of AgentRunState, since both directions rely on the index.
constexpr std::array texts{u"idle", u"running", u"paused", u"awaitingApproval", u"completed", u"cancelled", u"failed"};

} // namespace

QString agentRunStateText(AgentRunState state)
{
    return QStringView(texts.at(size_t(state))).toString();
}

std::optional<AgentRunState> agentRunStateFromText(QStringView text)
{
    for (size_t index = 0; index < texts.size(); ++index)
        if (text == QStringView(texts[index]))
            return AgentRunState(index);
    return std::nullopt;
}

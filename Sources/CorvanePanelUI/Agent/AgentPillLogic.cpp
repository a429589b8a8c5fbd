/*
 * Turns run states and hook session states into colours, symbol names and labels for the pills,
 * without keeping any state. For the trailing button the active flag is tested before the run
 * state, so its symbol and colour ignore the run state while the flag is set. Run states are
 * strings compared exactly, and one without a branch of its own ends in white and an ellipsis.
 */
#include "AgentPillLogic.h"

#include "AgentComposerLogic.h"

#include "CorvaneModels/AgentHooks/AgentHookSession.h"
#include "CorvaneSharedUI/Colors/SystemColor.h"

#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

QColor AgentPillLogic::agentColor(const QString &runState)
{
    if (runState == u"completed")
        return SystemColors::color(SystemColor::green, ColorScheme::dark);
    if (runState == u"cancelled")
        return AgentComposerLogic::secondaryColor();
    if (runState == u"failed")
        return SystemColors::color(SystemColor::orange, ColorScheme::dark);
    return Qt::white;
}

QString AgentPillLogic::agentLeadingSymbol(bool active)
{
    return active ? u"sparkles"_s : u"bubble.left.fill"_s;
}

QString AgentPillLogic::agentTrailingSymbol(bool active, const QString &runState)
{
    if (active)
        return u"stop.fill"_s;
    // Both outcomes share this mark; agentColor tells them apart, secondary for "cancelled" and
    // orange for "failed".
    if (runState == u"cancelled" || runState == u"failed")
        return u"exclamationmark"_s;
    if (runState == u"completed")
        return u"checkmark"_s;
    return u"ellipsis"_s;
}

QColor AgentPillLogic::agentTrailingColor(bool active, const QString &runState)
{
    return active ? QColor(Qt::white) : agentColor(runState);
}

QString AgentPillLogic::openLabel(const QString &status)
{
    return tr("Open agent: %1").arg(status);
}

QString AgentPillLogic::agentTrailingLabel(bool active, const QString &status)
{
    return active ? tr("Stop computer agent") : status;
}

QColor AgentPillLogic::hookColor(AgentHookSession::State state)
{
    if (state == AgentHookSession::State::waiting)
        return SystemColors::color(SystemColor::orange, ColorScheme::dark);
    if (state == AgentHookSession::State::done)
        return SystemColors::color(SystemColor::green, ColorScheme::dark);
    // A running session ends here, as it has no branch of its own.
    return Qt::white;
}

QString AgentPillLogic::hookSymbol(AgentHookSession::State state)
{
    if (state == AgentHookSession::State::waiting)
        return u"hand.raised.fill"_s;
    if (state == AgentHookSession::State::done)
        return u"checkmark"_s;
    return u"ellipsis"_s;
}

QString AgentPillLogic::hookSummary(const AgentHookSession &hook)
{
    // The title comes first even when it stands alone: title "A" with an empty project and no
    // detail gives "A · ".
    QStringList parts{hook.sourceTitle()};
    // An empty project or detail still takes its place; only absent ones are left out.
    if (hook.project)
        parts.append(*hook.project);
    if (hook.detail)
        parts.append(*hook.detail);
    return parts.join(u" · "_s);
}

QString AgentPillLogic::dismissLabel(const QString &summary)
{
    return tr("Dismiss %1").arg(summary);
}

bool AgentPillLogic::hookPulses(AgentHookSession::State state, bool reduceMotion)
{
    return state == AgentHookSession::State::running && !reduceMotion;
}

#include "moc_AgentPillLogic.cpp"

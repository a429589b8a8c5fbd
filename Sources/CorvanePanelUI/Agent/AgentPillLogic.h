#pragma once

#include "CorvaneModels/AgentHooks/AgentHookSession.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

/// What the two pills of the collapsed notch show, as the singleton `AgentPillLogic`: the
/// computer agent's by its run state ("idle", "running", "paused", "awaitingApproval",
/// "completed", "cancelled", "failed") and whether a task exists; the coding assistant's by
/// its session's state, which AgentHookPillModel hands to its pill.
class AgentPillLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static QColor agentColor(const QString &runState);
    Q_INVOKABLE [[nodiscard]] static QString agentLeadingSymbol(bool active);
    /// "stop.fill" while a task exists, else the outcome's mark.
    Q_INVOKABLE [[nodiscard]] static QString agentTrailingSymbol(bool active, const QString &runState);
    /// White for the stop, else the state's colour.
    Q_INVOKABLE [[nodiscard]] static QColor agentTrailingColor(bool active, const QString &runState);
    /// "Open agent: " and the status.
    Q_INVOKABLE [[nodiscard]] static QString openLabel(const QString &status);
    /// The trailing button's label: the stop's while a task exists, else the status as it is.
    Q_INVOKABLE [[nodiscard]] static QString agentTrailingLabel(bool active, const QString &status);

    [[nodiscard]] static QColor hookColor(AgentHookSession::State state);
    [[nodiscard]] static QString hookSymbol(AgentHookSession::State state);
    /// The session's source title, project and detail, absent ones left out, joined with " · ".
    [[nodiscard]] static QString hookSummary(const AgentHookSession &session);
    [[nodiscard]] static QString dismissLabel(const QString &summary);
    /// The terminal symbol pulses while the assistant works, unless motion is reduced.
    [[nodiscard]] static bool hookPulses(AgentHookSession::State state, bool reduceMotion);
};

#pragma once

#include "CorvaneModels/AgentHooks/AgentHookSession.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>

/// Builds for the hook pill's Quick Tests the session values QML cannot make itself.
class AgentViewFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// A coding assistant's session; an undefined project or detail is absent.
    Q_INVOKABLE static QVariant hookSession(const QString &source, const QString &state, const QVariant &project,
                                            const QVariant &detail)
    {
        AgentHookSession session;
        session.id = source + QStringLiteral("-1");
        session.source = source;
        session.state = state == u"waiting" ? AgentHookSession::State::waiting
                      : state == u"done"    ? AgentHookSession::State::done
                                            : AgentHookSession::State::running;
        if (project.isValid() && !project.isNull())
            session.project = project.toString();
        if (detail.isValid() && !detail.isNull())
            session.detail = detail.toString();
        return QVariant::fromValue(session);
    }
};

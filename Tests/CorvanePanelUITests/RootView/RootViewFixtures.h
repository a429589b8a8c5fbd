#pragma once

#include "CorvaneModels/AgentHooks/AgentHookSession.h"
#include "CorvaneModels/Media/MediaSnapshot.h"
#include "CorvaneModels/Prayer/PrayerTime.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>

/// The values the root view's Quick Test writes into its features' states that a script cannot
/// make, as the singleton RootViewFixtures of Corvane.RootViewFixtures: each in the form the
/// fixtures' `assign` takes.
class RootViewFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// A track of `title` from a browser's player, playing or paused; an empty title is no track.
    Q_INVOKABLE static QVariant track(const QString &title, bool playing)
    {
        MediaSnapshot snapshot;
        if (!title.isEmpty()) {
            snapshot.source = PlayerSource::browser;
            snapshot.title = title;
            snapshot.artist = QStringLiteral("Test artist");
            snapshot.duration = 200;
            snapshot.isPlaying = playing;
        }
        return QVariant::fromValue(snapshot);
    }

    /// A prayer without an exact moment, as the adhan playing names it.
    Q_INVOKABLE static QVariant prayerTime(const QString &name, const QString &value)
    {
        return QVariant::fromValue(PrayerTime{.name = name, .value = value});
    }

    /// A running session of the coding assistant `source` ("claude", "codex").
    Q_INVOKABLE static QVariant hookSession(const QString &source)
    {
        AgentHookSession session;
        session.id = source + QStringLiteral("-1");
        session.source = source;
        session.state = AgentHookSession::State::running;
        return QVariant::fromValue(session);
    }
};

#pragma once

#include "CorvaneModels/Media/M3UChannel.h"
#include "CorvaneModels/Media/M3UState.h"

#include <QtCore/QObject>
#include <QtCore/QVariantMap>

/// Builds the model's M3U values for the Quick Tests, which cannot make gadgets themselves.
class M3UFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// A channel; `logo` and `group` undefined for none.
    Q_INVOKABLE static QVariant channel(const QString &name, const QString &url, const QVariant &logo = {},
                                        const QVariant &group = {})
    {
        M3UChannel made{.name = name, .url = QUrl(url), .logo = std::nullopt, .group = std::nullopt};
        if (logo.isValid() && !logo.isNull())
            made.logo = QUrl(logo.toString());
        if (group.isValid() && !group.isNull())
            made.group = group.toString();
        return QVariant::fromValue(made);
    }

    /// A card state from { source, channels: [channel…], currentID, playing, buffering,
    /// hasVideo, loading, error }; what is left out keeps its initial value.
    Q_INVOKABLE static QVariant state(const QVariantMap &fields)
    {
        M3UState state;
        state.source = fields.value(QStringLiteral("source")).toString();
        for (const QVariant &channel : fields.value(QStringLiteral("channels")).toList())
            state.channels.append(channel.value<M3UChannel>());
        if (const QVariant id = fields.value(QStringLiteral("currentID")); id.isValid() && !id.isNull())
            state.currentID = id.toString();
        state.playing = fields.value(QStringLiteral("playing")).toBool();
        state.buffering = fields.value(QStringLiteral("buffering")).toBool();
        state.hasVideo = fields.value(QStringLiteral("hasVideo")).toBool();
        state.loading = fields.value(QStringLiteral("loading")).toBool();
        if (const QVariant error = fields.value(QStringLiteral("error")); error.isValid() && !error.isNull())
            state.error = error.toString();
        return QVariant::fromValue(state);
    }
};

#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/TVRemote/TVRemoteFeature.h"
#include "CorvaneServices/Home/TVRemoteService.h"
#include "CorvaneServices/Secrets/SecretStatus.h"

#include <QtCore/QVariantMap>

#include <functional>

/// A television that never answers; each command is told to `asked` ("power on", "volume up",
/// "mute on", "send <code>", "launch <uri>").
class PendingTVRemoteService final : public TVRemoteService
{
public:
    PendingTVRemoteService(SleepClock &clock, std::function<void(const QString &)> asked)
        : m_clock(clock)
        , m_asked(std::move(asked))
    {
    }

    QCoro::Task<BraviaResult<TVStatus>> status(QString, QString) override
    {
        co_await neverAnswered(m_clock);
        co_return BraviaError::unreachable();
    }
    QCoro::Task<BraviaResult<std::optional<QString>>> modelName(QString, QString) override
    {
        co_await neverAnswered(m_clock);
        co_return BraviaError::unreachable();
    }
    QCoro::Task<BraviaResult<QMap<QString, QString>>> remoteKeys(QString, QString) override
    {
        co_await neverAnswered(m_clock);
        co_return BraviaError::unreachable();
    }
    QCoro::Task<BraviaResult<QList<TVApp>>> apps(QString, QString) override
    {
        co_await neverAnswered(m_clock);
        co_return BraviaError::unreachable();
    }
    QCoro::Task<std::optional<BraviaError>> setPower(QString, QString, bool on) override
    {
        return command(on ? QStringLiteral("power on") : QStringLiteral("power off"));
    }
    QCoro::Task<std::optional<BraviaError>> stepVolume(QString, QString, bool up) override
    {
        return command(up ? QStringLiteral("volume up") : QStringLiteral("volume down"));
    }
    QCoro::Task<std::optional<BraviaError>> setMute(QString, QString, bool muted) override
    {
        return command(muted ? QStringLiteral("mute on") : QStringLiteral("mute off"));
    }
    QCoro::Task<std::optional<BraviaError>> launch(QString, QString, TVApp app) override
    {
        return command(QStringLiteral("launch ") + app.uri);
    }
    QCoro::Task<std::optional<BraviaError>> send(QString, QString, QString irccCode) override
    {
        return command(QStringLiteral("send ") + irccCode);
    }

private:
    QCoro::Task<std::optional<BraviaError>> command(QString text)
    {
        m_asked(text);
        co_await neverAnswered(m_clock);
        co_return BraviaError::unreachable();
    }

    SleepClock &m_clock;
    std::function<void(const QString &)> m_asked;
};

/// The TV remote feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them), its television never answering, so the
/// state stays as the test set it but for what an operation changes. `called` tells each
/// operation by name, each command the television was sent, and "settings" when the
/// feature asks for its settings.
class TVRemoteFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(TVRemoteFeature *feature READ feature CONSTANT)
    Q_PROPERTY(TVRemoteFeatureState *state READ state CONSTANT)

public:
    TVRemoteFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_television(m_context.clock, [this](const QString &text) { Q_EMIT called(text); })
        , m_feature(context(), m_television)
    {
        connect(&m_context.requests, &FeatureRequests::moduleSettingsRequested, this,
                [this] { Q_EMIT called(QStringLiteral("settings")); });
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    ~TVRemoteFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] TVRemoteFeature *feature() { return &m_feature; }
    [[nodiscard]] TVRemoteFeatureState *state() { return m_feature.state(); }

    /// Makes the keyring refuse (or again accept) every write, as a locked one does.
    Q_INVOKABLE void refuseKeyringWrites(bool refuse)
    {
        m_context.secrets.setWriteFailure(refuse ? std::optional(SecretStatus::locked) : std::nullopt);
    }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    PendingTVRemoteService m_television;
    TVRemoteFeature m_feature;
};

/// Makes the fixtures, as the singleton TVRemoteFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class TVRemoteFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE TVRemoteFeatureFixture *make(const QVariantMap &fields) { return new TVRemoteFeatureFixture(fields, this); }
};

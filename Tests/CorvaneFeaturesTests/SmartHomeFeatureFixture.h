#pragma once

#include "FeatureFixture.h"
#include "LoopbackHttpServer.h"

#include "CorvaneFeatures/SmartHome/SmartHomeFeature.h"
#include "CorvaneServices/Secrets/TuyaCredentials.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QVariantMap>

/// The smart-home feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them) and its cloud a loopback one that hands
/// out a token at once and leaves every other request unanswered, so the state stays as the
/// test set it but for what an operation changes. Credentials are stored and read, unless the
/// test forgets them. `called`
/// tells each operation by name and each request the cloud received that the band causes:
/// "spec <device>", "send <device> <code> <value as JSON>" and "scene <id>"; and "settings"
/// when the feature asks for its settings.
class SmartHomeFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(SmartHomeFeature *feature READ feature CONSTANT)
    Q_PROPERTY(SmartHomeState *state READ state CONSTANT)

public:
    SmartHomeFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), SmartHomeServices{.cloudAddress = [this](TuyaRegion) { return m_cloud.url(); }})
    {
        if (!m_cloud.listen())
            qFatal("the loopback cloud did not start");
        m_cloud.setHandler([this](const LoopbackRequest &request) { return answer(request); });
        connect(&m_context.requests, &FeatureRequests::moduleSettingsRequested, this,
                [this] { Q_EMIT called(QStringLiteral("settings")); });
        QCoro::waitFor(TuyaCredentials::write({QStringLiteral("id"), QStringLiteral("secret")}, m_context.secrets,
                                              m_context.secretCache));
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        m_feature.applyStoredCredentials(m_feature.state()->tuya().connected);
    }

    ~SmartHomeFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] SmartHomeFeature *feature() { return &m_feature; }
    [[nodiscard]] SmartHomeState *state() { return m_feature.state(); }

    /// Empties the keyring, as before the user's first connect.
    Q_INVOKABLE void forgetCredentials()
    {
        QCoro::waitFor(TuyaCredentials::remove(m_context.secrets, m_context.secretCache));
    }

private:
    LoopbackResponse answer(const LoopbackRequest &request)
    {
        const QString path = request.path.section(QLatin1Char('?'), 0, 0);
        if (path == QLatin1StringView("/v1.0/token"))
            return LoopbackResponse::json(R"({"success":true,"result":{"access_token":"T","expire_time":7200}})");
        static const QRegularExpression spec(QStringLiteral("^/v1.0/iot-03/devices/([^/]+)/specification$"));
        static const QRegularExpression commands(QStringLiteral("^/v1.0/iot-03/devices/([^/]+)/commands$"));
        static const QRegularExpression scene(QStringLiteral("^/v1.0/homes/[^/]+/scenes/([^/]+)/trigger$"));
        if (const QRegularExpressionMatch match = spec.match(path); match.hasMatch())
            Q_EMIT called(QStringLiteral("spec ") + match.captured(1));
        if (const QRegularExpressionMatch match = commands.match(path); match.hasMatch()) {
            const QJsonArray sent = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("commands")).toArray();
            for (const QJsonValue &command : sent) {
                const QJsonValue value = command.toObject().value(QStringLiteral("value"));
                const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
                Q_EMIT called(QStringLiteral("send %1 %2 %3")
                                  .arg(match.captured(1), command.toObject().value(QStringLiteral("code")).toString(),
                                       QString::fromUtf8(json)));
            }
        }
        if (const QRegularExpressionMatch match = scene.match(path); match.hasMatch())
            Q_EMIT called(QStringLiteral("scene ") + match.captured(1));
        return LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang};
    }

    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    LoopbackHttpServer m_cloud;
    SmartHomeFeature m_feature;
};

/// Makes the fixtures, as the singleton SmartHomeFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class SmartHomeFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE SmartHomeFeatureFixture *make(const QVariantMap &fields) { return new SmartHomeFeatureFixture(fields, this); }
};

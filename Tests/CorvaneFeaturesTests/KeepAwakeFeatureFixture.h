#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/KeepAwake/KeepAwakeFeature.h"
#include "CorvaneModels/Clipboard/KeepAwake.h"
#include "CorvaneServices/Desktop/KeepAwakeService.h"

#include <QtCore/QVariantMap>

/// A screen saver that grants every inhibition at once, on no bus.
class GrantingKeepAwakeService final : public KeepAwakeService
{
public:
    GrantingKeepAwakeService() : KeepAwakeService(QDBusConnection(QStringLiteral("no-bus"))) {}

    QCoro::Task<bool> start() override
    {
        m_active = true;
        co_return true;
    }
    void stop() override { m_active = false; }
    [[nodiscard]] bool isActive() const override { return m_active; }

private:
    bool m_active = false;
};

/// The keep-awake feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them), its screen saver granting every start.
/// `called` tells "stopKeepAwake" and, for each start, the period it set: "startKeepAwake:<seconds>",
/// or "startKeepAwake:undefined" until turned off.
class KeepAwakeFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(KeepAwakeFeature *feature READ feature CONSTANT)
    Q_PROPERTY(KeepAwakeState *state READ state CONSTANT)

public:
    KeepAwakeFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(startsUntold(), m_service)
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        connect(m_feature.state(), &KeepAwakeState::keepAwakeUntilChanged, this, [this] {
            const std::optional<QDateTime> until = m_feature.state()->keepAwakeUntil();
            if (!until)
                return;
            Q_EMIT called(QStringLiteral("startKeepAwake:")
                          + (*until == KeepAwake::distantFuture()
                                 ? QStringLiteral("undefined")
                                 : QString::number(m_context.now().secsTo(*until))));
        });
    }

    [[nodiscard]] KeepAwakeFeature *feature() { return &m_feature; }
    [[nodiscard]] KeepAwakeState *state() { return m_feature.state(); }

private:
    /// The context, its trace telling every operation but a start, which tells its period.
    FeatureContext startsUntold()
    {
        FeatureContext made = context();
        made.trace = [this](QLatin1StringView operation) {
            if (operation != QLatin1StringView("startKeepAwake"))
                Q_EMIT called(QString(operation));
        };
        return made;
    }

    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    GrantingKeepAwakeService m_service;
    KeepAwakeFeature m_feature;
};

/// Makes the fixtures, as the singleton KeepAwakeFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class KeepAwakeFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE KeepAwakeFeatureFixture *make(const QVariantMap &fields) { return new KeepAwakeFeatureFixture(fields, this); }
};

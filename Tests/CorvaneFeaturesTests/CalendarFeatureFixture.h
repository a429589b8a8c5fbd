#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Calendar/CalendarService.h"
#include "CorvaneServices/Calendar/CalendarStore.h"
#include "CorvaneServices/Desktop/LinkOpener.h"

#include <QtCore/QVariantMap>

#include <memory>

/// A calendar store whose every call waits until the clock passes FeatureFixture::neverSeconds:
/// a refresh a view starts stays running, so the view keeps showing the events the test gave.
/// Once the fixture has let the waits go, a call answers at once, without its clock: a call the
/// service queued can still start at the application's exit, after the fixture and clock are gone.
class PendingCalendarStore final : public CalendarStore
{
public:
    explicit PendingCalendarStore(SleepClock &clock) : m_clock(clock) {}

    QCoro::Task<CalendarAuthorization> authorization() override
    {
        co_await never();
        co_return CalendarAuthorization::notDetermined;
    }
    QCoro::Task<CalendarAccess> requestFullAccess() override
    {
        co_await never();
        co_return CalendarAccess::refused;
    }
    QCoro::Task<QList<CalendarStoreEvent>> events(QDateTime, QDateTime) override
    {
        co_await never();
        co_return QList<CalendarStoreEvent>();
    }

    void release() { m_released = true; }

private:
    QCoro::Task<void> never()
    {
        if (m_released)
            co_return;
        const double elapsed = std::chrono::duration<double>(m_clock.now()).count();
        co_await Async::sleep(FeatureFixture::neverSeconds - elapsed, CancellationToken(), m_clock);
    }

    SleepClock &m_clock;
    bool m_released = false;
};

/// The calendar feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them) and its calendars never answering, so
/// the state stays as the test set it. `called` tells each operation by name and what it asks
/// of the application: "open <link>", "launch <program>", "overview", "privacy <anchor>",
/// "settings", "message <sentence>" and "choose file" (answered as cancelled).
class CalendarFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(CalendarFeature *feature READ feature CONSTANT)
    Q_PROPERTY(CalendarFeatureState *state READ state CONSTANT)

public:
    CalendarFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_store(std::make_shared<PendingCalendarStore>(m_context.clock))
        , m_reader(m_store)
        , m_links([this](const QUrl &url) {
            Q_EMIT called(QStringLiteral("open ") + url.toString());
            return true;
        })
        , m_feature(context(), CalendarServices{
              .reader = m_reader,
              .links = [this]() -> const LinkOpener & { return m_links; },
              .launch = [this](const QString &program, const QStringList &) {
                  Q_EMIT called(QStringLiteral("launch ") + program);
                  return false;
              },
              .useSources = {},
              .bigCalendarShown = [] { return true; },
              .chooseFile = [this]() -> QCoro::Task<std::optional<QUrl>> {
                  Q_EMIT called(QStringLiteral("choose file"));
                  co_return std::nullopt;
              },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        connect(&m_feature, &CalendarFeature::overviewRequested, this, [this] { Q_EMIT called(QStringLiteral("overview")); });
        connect(&m_context.requests, &FeatureRequests::moduleSettingsRequested, this,
                [this] { Q_EMIT called(QStringLiteral("settings")); });
        tellAs(QStringLiteral("privacy"), &m_context.requests, &FeatureRequests::privacySettingsRequested);
        connect(&m_context.requests, &FeatureRequests::workspaceMessageRequested, this, [this](const std::optional<QString> &text) {
            Q_EMIT called(QStringLiteral("message ") + text.value_or(QString()));
        });
    }

    ~CalendarFeatureFixture() override
    {
        m_store->release();
        releasePendingWaits();
    }

    [[nodiscard]] CalendarFeature *feature() { return &m_feature; }
    [[nodiscard]] CalendarFeatureState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        // A list of events comes from JavaScript as a list of single events.
        const bool events = name == QLatin1StringView("calendarTimeline") || name == QLatin1StringView("bigCalendarEvents");
        if (events && value.metaType() != QMetaType::fromType<QList<CalendarEvent>>() && value.canConvert<QVariantList>()) {
            QList<CalendarEvent> list;
            for (const QVariant &event : value.toList()) {
                if (!event.canConvert<CalendarEvent>())
                    return false;
                list.append(event.value<CalendarEvent>());
            }
            return m_feature.state()->assign(name, QVariant::fromValue(list));
        }
        return m_feature.state()->assign(name, value);
    }

    std::shared_ptr<PendingCalendarStore> m_store;
    CalendarService m_reader;
    LinkOpener m_links;
    CalendarFeature m_feature;
};

/// Makes the fixtures, as the singleton CalendarFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class CalendarFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE CalendarFeatureFixture *make(const QVariantMap &fields) { return new CalendarFeatureFixture(fields, this); }
};

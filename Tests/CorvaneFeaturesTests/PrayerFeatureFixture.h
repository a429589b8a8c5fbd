#pragma once

#include "FeatureFixture.h"
#include "SilentStreamPlayer.h"

#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Prayer/AdhanDownloadDelegate.h"
#include "CorvaneServices/Prayer/PrayerService.h"

#include <QtCore/QVariantMap>
#include <QtQml/QJSValue>
#include <QtNetwork/QNetworkRequest>

/// A prayer service whose every request waits until it is cancelled or the clock passes it: a
/// refresh a view starts stays running, so the view keeps showing the schedule the test gave.
class PendingPrayerService final : public PrayerService
{
public:
    explicit PendingPrayerService(SleepClock &clock) : m_clock(clock) {}

    QCoro::Task<std::optional<PrayerSchedule>> schedule(QString, QString, PrayerCalculationOptions) override
    {
        return never();
    }
    QCoro::Task<std::optional<PrayerSchedule>> schedule(double, double, PrayerCalculationOptions) override
    {
        return never();
    }

private:
    QCoro::Task<std::optional<PrayerSchedule>> never()
    {
        const double elapsed = std::chrono::duration<double>(m_clock.now()).count();
        co_await Async::sleep(FeatureFixture::neverSeconds - elapsed, CancellationToken(), m_clock);
        co_return std::nullopt;
    }

    SleepClock &m_clock;
};

/// The prayer feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them) and its schedules never answering, so
/// the state stays as the test set it. The place is the city "Ipoh", Malaysia, and the prayer
/// module is shown; a download goes to a closed local port. `called` tells each operation by name and what it asks of the application:
/// "location <city>, <country>", "banner <prayer>", "banner withdrawn", "pause media",
/// "privacy settings <anchor>", "web page <address>" and "choose audio" (answered as cancelled).
class PrayerFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(PrayerFeature *feature READ feature CONSTANT)
    Q_PROPERTY(PrayerState *state READ state CONSTANT)

public:
    PrayerFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_service(m_context.clock)
        , m_feature(context(), PrayerServices{
              .schedules = m_service,
              .location = [] { return PrayerLocation{.city = QStringLiteral("Ipoh"), .country = QStringLiteral("Malaysia")}; },
              .makeSound = [] { return std::make_unique<SilentStreamPlayer>(); },
              .prayerShown = [] { return true; },
              .checkPause = [] { return 8.0; },
              .chooseAudioFile = [this](QStringList) -> QCoro::Task<std::optional<QUrl>> {
                  Q_EMIT called(QStringLiteral("choose audio"));
                  co_return std::nullopt;
              },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        connect(&m_feature, &PrayerFeature::prayerLocationSaved, this, [this](const QString &city, const QString &country) {
            Q_EMIT called(QStringLiteral("location ") + city + QStringLiteral(", ") + country);
        });
        connect(&m_feature, &PrayerFeature::prayerBannerRequested, this,
                [this](const PrayerTime &prayer) { Q_EMIT called(QStringLiteral("banner ") + prayer.name); });
        connect(&m_feature, &PrayerFeature::prayerBannerWithdrawn, this,
                [this] { Q_EMIT called(QStringLiteral("banner withdrawn")); });
        connect(&m_feature, &PrayerFeature::mediaPauseRequested, this, [this] { Q_EMIT called(QStringLiteral("pause media")); });
        tellAs(QStringLiteral("privacy settings"), &m_context.requests, &FeatureRequests::privacySettingsRequested);
        tellAs(QStringLiteral("web page"), &m_context.requests, &FeatureRequests::webPageRequested);
        // Downloads go to a closed port of this machine: nothing leaves it.
        m_feature.adhanDownloadDelegate().setRequestPreparation(
            [](QNetworkRequest &request) { request.setUrl(QUrl(QStringLiteral("https://127.0.0.1:9/adhan.mp3"))); });
    }

    ~PrayerFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] PrayerFeature *feature() { return &m_feature; }
    [[nodiscard]] PrayerState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        if (m_feature.state()->assign(name, value))
            return true;
        // A set of names may come from JavaScript as an array of texts.
        if (name != QLatin1StringView("adhanPrayerNames"))
            return false;
        const QVariant plain = value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
        QSet<QString> names;
        for (const QVariant &entry : plain.toList())
            names.insert(entry.toString());
        return m_feature.state()->assign(name, QVariant::fromValue(names))
            || m_feature.state()->assign(name, QVariant(QStringList(names.cbegin(), names.cend())));
    }

    PendingPrayerService m_service;
    PrayerFeature m_feature;
};

/// Makes the fixtures, as the singleton PrayerFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class PrayerFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE PrayerFeatureFixture *make(const QVariantMap &fields) { return new PrayerFeatureFixture(fields, this); }
};

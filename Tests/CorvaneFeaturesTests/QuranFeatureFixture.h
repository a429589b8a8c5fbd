#pragma once

#include "FeatureFixture.h"
#include "SilentStreamPlayer.h"

#include "CorvaneFeatures/Quran/QuranFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Quran/QuranOfflineStore.h"
#include "CorvaneServices/Quran/QuranService.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>

/// A Quran text service whose every request waits until the clock passes it: a load a view
/// starts stays running, so the view keeps showing the text the test gave. Recitations are
/// addressed on a closed local port, never played.
class PendingQuranService final : public QuranService
{
public:
    explicit PendingQuranService(SleepClock &clock)
        : QuranService(QUrl(QStringLiteral("https://127.0.0.1:9/")), QUrl(QStringLiteral("https://127.0.0.1:9/")))
        , m_clock(clock)
    {
    }

    QCoro::Task<QuranResult<QList<QuranSurah>>> surahs() const override
    {
        co_await never();
        co_return QuranServiceError::noConnection;
    }
    QCoro::Task<QuranResult<QuranSurahDetail>> surah(qint64) const override
    {
        co_await never();
        co_return QuranServiceError::noConnection;
    }
    QCoro::Task<QuranResult<QuranTranslationText>> translation(qint64, QString) const override
    {
        co_await never();
        co_return QuranServiceError::noConnection;
    }

private:
    QCoro::Task<void> never() const
    {
        const double elapsed = std::chrono::duration<double>(m_clock.now()).count();
        co_await Async::sleep(FeatureFixture::neverSeconds - elapsed, CancellationToken(), m_clock);
    }

    SleepClock &m_clock;
};

/// The Quran feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them), its text service never answering and
/// its offline copy empty, so the state stays as the test set it but for what an operation
/// changes. `called` tells each operation by name.
class QuranFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(QuranFeature *feature READ feature CONSTANT)
    Q_PROPERTY(QuranState *state READ state CONSTANT)

public:
    QuranFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_service(m_context.clock)
        , m_offline(m_folder.path())
        , m_feature(context(), QuranServices{
              .text = [this]() -> QuranService & { return m_service; },
              .offline = [this]() -> QuranOfflineStore & { return m_offline; },
              .makePlayer = [] { return std::make_unique<SilentStreamPlayer>(); },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    ~QuranFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] QuranFeature *feature() { return &m_feature; }
    [[nodiscard]] QuranState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        // The lists of values a script hands on arrive as plain lists of them.
        if (name == QLatin1StringView("quranPage"))
            return m_feature.state()->assign(name, listOf<QuranPageAyah>(value));
        if (name == QLatin1StringView("quranSurahs"))
            return m_feature.state()->assign(name, listOf<QuranSurah>(value));
        return m_feature.state()->assign(name, value);
    }

    PendingQuranService m_service;
    QTemporaryDir m_folder;
    QuranOfflineStore m_offline;
    QuranFeature m_feature;
};

/// Makes the fixtures, as the singleton QuranFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class QuranFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QuranFeatureFixture *make(const QVariantMap &fields) { return new QuranFeatureFixture(fields, this); }
};

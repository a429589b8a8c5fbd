#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Books/BooksFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Information/Books/BookService.h"
#include "CorvanePlatform/Settings/SettingsReader.h"


/// A book search that waits until it is cancelled or the clock passes it: a search a view
/// starts stays running, so the view keeps showing what the test gave.
class PendingBookService final : public BookService
{
public:
    explicit PendingBookService(SleepClock &clock) : m_clock(clock) {}

    QCoro::Task<QList<BookResult>> search(QString) override
    {
        co_await Async::sleep(FeatureFixture::neverSeconds, CancellationToken(), m_clock);
        co_return QList<BookResult>();
    }

private:
    SleepClock &m_clock;
};

/// The books feature the views are handed in their tests, on settings in memory, with an empty
/// shelf and a search that never answers. `called` also tells "dashboard <section>"; the search
/// waits for a pause in the typing on the feature's clock (`advance`).
class BooksFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(BooksFeature *feature READ feature CONSTANT)
    Q_PROPERTY(BooksState *state READ state CONSTANT)

public:
    explicit BooksFeatureFixture(QObject *parent)
        : FeatureFixture(parent)
        , m_service(m_context.clock)
        , m_feature(context(), m_service)
    {
        m_feature.load(SettingsReader(*m_context.settings));
        tellAs(QStringLiteral("dashboard"), &m_context.requests, &FeatureRequests::dashboardPageRequested);
    }

    ~BooksFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] BooksFeature *feature() { return &m_feature; }
    [[nodiscard]] BooksState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override { return m_feature.state()->assign(name, value); }

    PendingBookService m_service;
    BooksFeature m_feature;
};

/// Makes the fixtures, as the singleton BooksFixtures of Corvane.FeatureFixtures; each lives as
/// long as the engine.
class BooksFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE BooksFeatureFixture *make() { return new BooksFeatureFixture(this); }
};

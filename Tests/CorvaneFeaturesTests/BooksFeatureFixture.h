#pragma once

#include "FeatureTestContext.h"

#include "CorvaneFeatures/Books/BooksFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Information/Books/BookService.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>

/// A book search that waits until it is cancelled or the clock passes it: a search a view
/// starts stays running, so the view keeps showing what the test gave.
class PendingBookService final : public BookService
{
public:
    explicit PendingBookService(SleepClock &clock) : m_clock(clock) {}

    QCoro::Task<QList<BookResult>> search(QString) override
    {
        co_await Async::sleep(neverSeconds, CancellationToken(), m_clock);
        co_return QList<BookResult>();
    }

    static constexpr double neverSeconds = 1e9;

private:
    SleepClock &m_clock;
};

/// The books feature the views are handed in their tests, on settings in memory, with an empty
/// shelf and a search that never answers. `assign` writes a value of the state as the feature
/// would; `called` tells the name of each operation as it starts ("setBookPage") and "dashboard
/// <section>"; `stored` what the feature wrote to settings; `advance` turns the feature's clock
/// (the search waits for a pause in the typing on it).
class BooksFeatureFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(BooksFeature *feature READ feature CONSTANT)
    Q_PROPERTY(BooksState *state READ state CONSTANT)

public:
    explicit BooksFeatureFixture(QObject *parent)
        : QObject(parent)
        , m_service(m_context.clock)
        , m_feature(context(), m_service)
    {
        m_feature.load(SettingsReader(*m_context.settings));
        connect(&m_feature, &BooksFeature::dashboardPageRequested, this,
                [this](const QString &section) { Q_EMIT called(QStringLiteral("dashboard ") + section); });
    }

    ~BooksFeatureFixture() override
    {
        // Lets every search still waiting end, so no suspended call outlives the test.
        m_context.clock.advance(2 * PendingBookService::neverSeconds);
    }

    /// Turns the feature's clock by `seconds`.
    Q_INVOKABLE void advance(double seconds) { m_context.clock.advance(seconds); }

    [[nodiscard]] BooksFeature *feature() { return &m_feature; }
    [[nodiscard]] BooksState *state() { return m_feature.state(); }

    /// Writes one value of the state (in the form QML reads it, or the C++ type itself).
    Q_INVOKABLE void assign(const QString &name, const QVariant &value)
    {
        if (!m_feature.state()->assign(QLatin1StringView(name.toLatin1()), value))
            qFatal("BooksFeatureFixture: cannot assign %s", qPrintable(name));
    }

    /// The stored value of a settings key, as the feature wrote it; undefined when absent.
    Q_INVOKABLE QVariant stored(const QString &key) const { return m_context.settings->value(key).value_or(QVariant()); }

Q_SIGNALS:
    void called(const QString &text);

private:
    [[nodiscard]] FeatureContext context()
    {
        FeatureContext made = m_context.context();
        made.trace = [this](QLatin1StringView operation) { Q_EMIT called(QString(operation)); };
        return made;
    }

    FeatureTestContext m_context;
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

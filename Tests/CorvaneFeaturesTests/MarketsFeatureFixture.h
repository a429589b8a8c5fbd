#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneServices/Information/Markets/CryptoService.h"
#include "CorvaneServices/Information/Markets/CurrencyService.h"
#include "CorvaneServices/Information/Markets/StockService.h"

#include <QtCore/QVariantMap>

#include <functional>

/// Market services that never answer; a chart history asked for is told to `asked` as
/// "stockHistory SYMBOL" or "cryptoHistory id".
class PendingStockService final : public StockService
{
public:
    PendingStockService(SleepClock &clock, std::function<void(const QString &)> asked)
        : m_clock(clock)
        , m_asked(std::move(asked))
    {
    }
    QCoro::Task<QList<StockQuote>> quotes(QList<QString>) override
    {
        co_await neverAnswered(m_clock);
        co_return QList<StockQuote>();
    }
    QCoro::Task<QList<double>> history(QString symbol) override
    {
        m_asked(QStringLiteral("stockHistory ") + symbol);
        co_await neverAnswered(m_clock);
        co_return QList<double>();
    }

private:
    SleepClock &m_clock;
    std::function<void(const QString &)> m_asked;
};

class PendingCryptoService final : public CryptoService
{
public:
    PendingCryptoService(SleepClock &clock, std::function<void(const QString &)> asked)
        : m_clock(clock)
        , m_asked(std::move(asked))
    {
    }
    QCoro::Task<QList<CryptoQuote>> quotes(QList<QString>) override
    {
        co_await neverAnswered(m_clock);
        co_return QList<CryptoQuote>();
    }
    QCoro::Task<QList<double>> history(QString id, int) override
    {
        m_asked(QStringLiteral("cryptoHistory ") + id);
        co_await neverAnswered(m_clock);
        co_return QList<double>();
    }

private:
    SleepClock &m_clock;
    std::function<void(const QString &)> m_asked;
};

class PendingCurrencyService final : public CurrencyService
{
public:
    explicit PendingCurrencyService(SleepClock &clock) : m_clock(clock) {}
    QCoro::Task<QList<CurrencyRate>> latest(QString, QList<QString>) override
    {
        co_await neverAnswered(m_clock);
        co_return QList<CurrencyRate>();
    }

private:
    SleepClock &m_clock;
};

/// The markets feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them), its services never answering, so the
/// state stays as the test set it but for what an operation changes. `called` tells each
/// operation by name.
class MarketsFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(MarketsFeature *feature READ feature CONSTANT)
    Q_PROPERTY(MarketsState *state READ state CONSTANT)

public:
    MarketsFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_stocks(m_context.clock, [this](const QString &text) { Q_EMIT called(text); })
        , m_crypto(m_context.clock, [this](const QString &text) { Q_EMIT called(text); })
        , m_currency(m_context.clock)
        , m_feature(context(), MarketsServices{m_stocks, m_crypto, m_currency})
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    ~MarketsFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] MarketsFeature *feature() { return &m_feature; }
    [[nodiscard]] MarketsState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        if (name == QLatin1StringView("stockQuotes"))
            return m_feature.state()->assign(name, listOf<StockQuote>(value));
        if (name == QLatin1StringView("cryptoQuotes"))
            return m_feature.state()->assign(name, listOf<CryptoQuote>(value));
        if (name == QLatin1StringView("currencyRates"))
            return m_feature.state()->assign(name, listOf<CurrencyRate>(value));
        if (name == QLatin1StringView("stockHistory") || name == QLatin1StringView("cryptoHistory"))
            return m_feature.state()->assign(name, listOf<double>(value));
        return m_feature.state()->assign(name, value);
    }

    PendingStockService m_stocks;
    PendingCryptoService m_crypto;
    PendingCurrencyService m_currency;
    MarketsFeature m_feature;
};

/// Makes the fixtures, as the singleton MarketsFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class MarketsFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE MarketsFeatureFixture *make(const QVariantMap &fields) { return new MarketsFeatureFixture(fields, this); }
};

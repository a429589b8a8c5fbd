#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Markets/MarketsState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoro/QCoroTask>

class CryptoService;
class CurrencyService;
class SettingsReader;
class StockService;

/// The services the markets are fetched from; each outlives the feature.
struct MarketsServices {
    StockService &stocks;
    CryptoService &crypto;
    CurrencyService &currency;
};

/// The markets: the stock and coin watch lists with their quotes and chart histories, and the
/// currency rates against the base with the converter's target. The one writer of its state;
/// the stock, crypto and currency cards and their editor sections read the state and call these
/// operations.
class MarketsFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(MarketsState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("markets"); }
    /// Made from its services and the features it needs (MarketsFeature+Registration.cpp).
    [[nodiscard]] static MarketsFeature *make(FeatureBuild<MarketsFeature> &build);
    /// Puts back the cached quotes, prices and rates of what is still watched (restoreCache()).
    void restore() override;
    /// Each list's refresh, its part of a full and a dated refresh and its module-loop step.
    [[nodiscard]] FeatureRefresh refreshes() override;

    MarketsFeature(FeatureContext context, MarketsServices services, QObject *parent = nullptr);
    ~MarketsFeature() override;

    [[nodiscard]] MarketsState *state() const { return m_state; }

    /// Reads the watch lists, the base and its symbols, and the converter's target.
    void load(const SettingsReader &read) override;
    /// Puts back the last cached quotes and rates of what is still watched, whatever their
    /// age; rates only when cached against the base in force.
    void restoreCache();

    /// The refresh loop's steps: each fetches when what is shown is stale.
    void refreshStocksIfStale();
    void refreshCryptoIfStale();
    void refreshCurrencyIfStale();
    /// Whether the rates shown are for the base and symbols in force and not yet stale.
    [[nodiscard]] bool currencyIsFresh() const;

    /// Fetches the watched stocks' quotes and returns at once.
    Q_INVOKABLE void refreshStocks();
    /// Fetches the watched coins' prices and returns at once.
    Q_INVOKABLE void refreshCrypto();
    /// Starts a currency fetch and returns at once.
    Q_INVOKABLE void refreshCurrency();
    /// The currency fetch itself; a reply for a base or symbols no longer current is dropped.
    QCoro::Task<void> reloadCurrency();
    /// Makes the upper-cased code the base, stores it and fetches; an empty or equal code does
    /// nothing.
    Q_INVOKABLE void setCurrencyBase(const QString &code);
    /// Makes a listed currency the base; the old base joins the list in front.
    Q_INVOKABLE void swapCurrencyBase(const QString &code);
    /// Stores the converter card's target currency.
    Q_INVOKABLE void setCurrencyConverterTarget(const QString &code);

    /// Adds a typed ticker (normalized) to the watch list, stores the list and fetches.
    Q_INVOKABLE void addStock(const QString &text);
    /// Removes a ticker and its quote; the list is stored at once.
    Q_INVOKABLE void removeStock(const QString &symbol);
    /// Adds a typed coin identifier (trimmed, lower case), stores the list and fetches.
    Q_INVOKABLE void addCrypto(const QString &text);
    /// Removes a coin and its price; the list is stored at once.
    Q_INVOKABLE void removeCrypto(const QString &id);
    /// Adds a typed currency code (trimmed, upper case) unless it is the base or eight are
    /// listed, stores the list and fetches.
    Q_INVOKABLE void addCurrencySymbol(const QString &text);
    /// Removes a currency and its rate; the list is stored at once.
    Q_INVOKABLE void removeCurrencySymbol(const QString &code);

    /// Fetches a coin's week of prices for its chart unless the one shown is that coin's and
    /// fresh.
    Q_INVOKABLE void refreshCryptoHistory(const QString &id);
    /// As refreshCryptoHistory(), for a stock's month of daily closes.
    Q_INVOKABLE void refreshStockHistory(const QString &symbol);

    /// How long quotes and prices count as fresh, in seconds.
    static constexpr double quoteFreshness = 300;
    /// How long currency rates count as fresh, in seconds: reference rates change once a day.
    static constexpr double currencyFreshness = 900;
    /// How long a chart history counts as fresh, in seconds.
    static constexpr double historyFreshness = 900;

private:
    QCoro::Task<void> fetchStocks(QList<QString> symbols);
    QCoro::Task<void> fetchCrypto(QList<QString> ids);
    QCoro::Task<void> loadCryptoHistory(QString id);
    QCoro::Task<void> loadStockHistory(QString symbol);
    /// Whether the history of `key` ("stock|…", "crypto|…") was fetched less than
    /// historyFreshness ago.
    [[nodiscard]] bool historyIsFresh(const QString &key) const;
    [[nodiscard]] QString currencyRequestKey() const;

    FeatureContext m_context;
    MarketsServices m_services;
    MarketsState *m_state;
    QString m_currencyFetchedFor;          ///< currencyRequestKey() of the rates shown; empty before any
    QHash<QString, QDateTime> m_historyAt; ///< last chart-history fetch per "stock|…" / "crypto|…" key
    /// The coin and the stock symbol the latest history requests were for; an answer for
    /// another is dropped.
    QString m_wantedCryptoHistoryID;
    QString m_wantedStockHistorySymbol;
    LivenessGuard m_liveness; ///< last: ends first
};

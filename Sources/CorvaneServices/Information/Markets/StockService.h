#pragma once

#include "CorvaneModels/Markets/StockQuote.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArrayView>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <chrono>
#include <optional>

/// Quotes of followed ticker symbols from the quote web service, and a month of daily closes
/// of one symbol from the chart service. Holds no data: every call makes one fresh request, and
/// every failure gives an empty list. Calls may overlap; destroying the service cancels what is
/// in flight and those calls end empty.
///
/// The readers and the symbol functions are static and pure, usable from any thread.
class StockService : public QObject
{
    Q_OBJECT

public:
    /// Sent as "User-Agent" with both requests: both services answer as they would a desktop browser.
    static constexpr QLatin1StringView userAgent{
        "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36"};
    /// How long each request may wait for data; the session's overall limit applies as well.
    static constexpr std::chrono::milliseconds requestLimit{60'000};

    /// Scheme and host of the quote web service.
    [[nodiscard]] static QUrl defaultQuoteAddress();
    /// Scheme and host of the chart service.
    [[nodiscard]] static QUrl defaultChartAddress();

    explicit StockService(QUrl quoteAddress = defaultQuoteAddress(), QUrl chartAddress = defaultChartAddress(),
                          QObject *parent = nullptr);
    ~StockService() override;

    /// The quotes of `symbols` in their order (a symbol given twice comes twice; one without a
    /// quote is left out); empty on any failure.
    virtual QCoro::Task<QList<StockQuote>> quotes(QList<QString> symbols);
    /// At most the last 30 positive daily closes of `symbol` over a month, oldest first.
    virtual QCoro::Task<QList<double>> history(QString symbol);

    /// Trimmed, upper-case, without a final ".US".
    [[nodiscard]] static QString normalized(QStringView symbol);
    /// How a newly followed symbol is stored: as given.
    [[nodiscard]] static QString display(const QString &symbol) { return symbol; }
    /// The quote request for already normalised `symbols`; invalid when none can be formed.
    [[nodiscard]] static QUrl quotesURL(const QList<QString> &symbols, const QUrl &base = defaultQuoteAddress());
    /// The chart request for a normalised symbol, which travels as one path segment.
    [[nodiscard]] static QUrl chartURL(const QString &symbol, const QUrl &base = defaultChartAddress());
    /// The usable quotes of a quote response, in its order.
    [[nodiscard]] static QList<StockQuote> parse(QByteArrayView body);
    /// The closes of a chart response: nulls and values of 0 or less dropped, the last 30 kept.
    [[nodiscard]] static QList<double> parseChart(QByteArrayView body);
    /// A percentage text ("-1.5%"): trimmed, every "%" removed, read strictly; 0 when no number.
    [[nodiscard]] static double percent(QStringView text);

private:
    QUrl m_quoteAddress;
    QUrl m_chartAddress;
    /// Cancelled on destruction, so requests in flight stop at once.
    CancellationToken m_stop;
    LivenessGuard m_liveness; // last: the first member destroyed
};

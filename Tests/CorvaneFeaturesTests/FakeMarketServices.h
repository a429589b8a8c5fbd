#pragma once

#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Information/Markets/CryptoService.h"
#include "CorvaneServices/Information/Markets/CurrencyService.h"
#include "CorvaneServices/Information/Markets/StockService.h"

#include <QtCore/QStringList>

#include <memory>

/// A market service's answers as the test sets them: each request is recorded and answered at
/// once with `answer`, or, while `hold` is on, waits until the test releases it.
template <typename Answer>
struct MarketReplies {
    struct Held {
        OneShotEvent released;
        Answer value{};
    };

    QCoro::Task<Answer> reply()
    {
        if (!hold)
            co_return answer;
        auto held = std::make_shared<Held>();
        pending.append(held);
        co_await held->released.wait();
        co_return held->value;
    }

    /// Answers the held request `index` with `value`.
    void release(qsizetype index, const Answer &value)
    {
        pending.at(index)->value = value;
        pending.at(index)->released.set();
    }

    Answer answer{};
    bool hold = false;
    QList<std::shared_ptr<Held>> pending;
};

/// Quotes and closes of the test; `asked` lists "quotes A,B" and "history A" in order.
class FakeStockService final : public StockService
{
public:
    QCoro::Task<QList<StockQuote>> quotes(QList<QString> symbols) override
    {
        asked.append(QStringLiteral("quotes ") + symbols.join(u','));
        return quoteReplies.reply();
    }
    QCoro::Task<QList<double>> history(QString symbol) override
    {
        asked.append(QStringLiteral("history ") + symbol);
        return historyReplies.reply();
    }

    QStringList asked;
    MarketReplies<QList<StockQuote>> quoteReplies;
    MarketReplies<QList<double>> historyReplies;
};

/// Coin prices and histories of the test; `asked` as for stocks.
class FakeCryptoService final : public CryptoService
{
public:
    QCoro::Task<QList<CryptoQuote>> quotes(QList<QString> ids) override
    {
        asked.append(QStringLiteral("quotes ") + ids.join(u','));
        return quoteReplies.reply();
    }
    QCoro::Task<QList<double>> history(QString id, int days) override
    {
        asked.append(QStringLiteral("history ") + id + u' ' + QString::number(days));
        return historyReplies.reply();
    }

    QStringList asked;
    MarketReplies<QList<CryptoQuote>> quoteReplies;
    MarketReplies<QList<double>> historyReplies;
};

/// Rates of the test; `asked` lists "BASE A,B".
class FakeCurrencyService final : public CurrencyService
{
public:
    QCoro::Task<QList<CurrencyRate>> latest(QString base, QList<QString> symbols) override
    {
        asked.append(base + u' ' + symbols.join(u','));
        return replies.reply();
    }

    QStringList asked;
    MarketReplies<QList<CurrencyRate>> replies;
};

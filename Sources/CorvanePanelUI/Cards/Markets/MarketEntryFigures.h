#pragma once

#include "CorvaneFeatures/Markets/MarketsState.h"

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// What the stock or crypto card shows for its shown entry, from the markets state: the quote's
/// texts, the history when it is the entry's, or the message in place of a quote. Follows the
/// state and the entry.
class MarketEntryFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MarketsState *state READ state WRITE setState NOTIFY stateChanged FINAL)
    /// The crypto watch list's values when set, else the stocks'.
    Q_PROPERTY(bool crypto READ crypto WRITE setCrypto NOTIFY changed FINAL)
    /// The shown ticker or coin id; empty for none.
    Q_PROPERTY(QString entry READ entry WRITE setEntry NOTIFY changed FINAL)

    Q_PROPERTY(bool hasQuote READ hasQuote NOTIFY changed FINAL)
    /// The stock's ticker, or the coin's symbol; empty without a quote.
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(QString price READ price NOTIFY changed FINAL)
    Q_PROPERTY(QString pill READ pill NOTIFY changed FINAL)
    Q_PROPERTY(bool up READ up NOTIFY changed FINAL)
    /// The state's history when it belongs to the entry, else none.
    Q_PROPERTY(QList<double> history READ history NOTIFY changed FINAL)
    /// The failure sentence, or "Loading…".
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] MarketsState *state() const { return m_state; }
    void setState(MarketsState *state);
    [[nodiscard]] bool crypto() const { return m_crypto; }
    void setCrypto(bool crypto);
    [[nodiscard]] QString entry() const { return m_entry; }
    void setEntry(const QString &entry);

    [[nodiscard]] bool hasQuote() const;
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString price() const;
    [[nodiscard]] QString pill() const;
    [[nodiscard]] bool up() const;
    [[nodiscard]] QList<double> history() const;
    [[nodiscard]] QString message() const;

signals:
    void stateChanged();
    void changed();

private:
    [[nodiscard]] std::optional<StockQuote> stockQuote() const;
    [[nodiscard]] std::optional<CryptoQuote> cryptoQuote() const;

    QPointer<MarketsState> m_state;
    bool m_crypto = false;
    QString m_entry;
    QList<QMetaObject::Connection> m_connections;
};

#pragma once

#include "CorvaneFeatures/Markets/MarketsState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// What the stock or crypto card shows for its shown entry, from the markets state: the quote's
/// texts, the history when it is the entry's, or the message in place of a quote. Follows the
/// state and the entry.
class MarketEntryFigures : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MarketsState *state READ state WRITE setState NOTIFY changed FINAL)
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
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] MarketsState *state() const { return m_state.get(); }
    void setState(MarketsState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] bool crypto() const { return m_crypto; }
    void setCrypto(bool crypto);
    [[nodiscard]] QString entry() const { return m_entry; }
    void setEntry(const QString &entry);

    [[nodiscard]] bool hasQuote() const { return m_hasQuote; }
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QString price() const { return m_price; }
    [[nodiscard]] QString pill() const { return m_pill; }
    [[nodiscard]] bool up() const { return m_up; }
    [[nodiscard]] QList<double> history() const { return m_history; }
    [[nodiscard]] QString message() const { return m_message; }

protected:
    void recompute() override;

private:
    FollowedInput<MarketsState> m_state;
    bool m_crypto = false;
    QString m_entry;

    bool m_hasQuote = false;
    QString m_name;
    QString m_price;
    QString m_pill;
    bool m_up = false;
    QList<double> m_history;
    QString m_message;
};

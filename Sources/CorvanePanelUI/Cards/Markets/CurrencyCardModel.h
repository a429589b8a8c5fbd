#pragma once

#include "CorvaneFeatures/Markets/MarketsState.h"
#include "CorvaneModels/Information/CurrencyRate.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

/// What the currency converter card shows for the markets feature's rates, the amount typed and
/// the card's size: the rate of the stored target, the result, the rate line, the target menu's
/// codes, the quick rates and the empty state's texts (CurrencyCardLogic holds the rules).
class CurrencyCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MarketsState *state READ state WRITE setState NOTIFY changed FINAL)
    /// The amount field's text, as typed.
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changed FINAL)
    /// The card's size, in pixels.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed FINAL)

    Q_PROPERTY(bool hasRates READ hasRates NOTIFY changed FINAL)
    /// Narrower than 210: the converter is in two rows and the rate line goes.
    Q_PROPERTY(bool compact READ compact NOTIFY changed FINAL)
    /// 150 high or more, with rates.
    Q_PROPERTY(bool showsQuickRates READ showsQuickRates NOTIFY changed FINAL)
    /// The rate of the stored target, else the first; a zero rate without rates.
    Q_PROPERTY(CurrencyRate selectedRate READ selectedRate NOTIFY changed FINAL)
    /// The amount typed, read; 0 for what is not a number.
    Q_PROPERTY(double amount READ amount NOTIFY changed FINAL)
    /// The amount converted, in the user's locale.
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed FINAL)
    /// "1 EUR = 1.085 USD · ECB live rate".
    Q_PROPERTY(QString rateLine READ rateLine NOTIFY changed FINAL)
    /// The codes of the rates, for the target menu.
    Q_PROPERTY(QList<QString> codes READ codes NOTIFY changed FINAL)
    /// The quick-rate rows while they show; none otherwise.
    Q_PROPERTY(QList<CurrencyRate> quickRates READ quickRates NOTIFY changed FINAL)
    /// The target to store after the rates changed (CurrencyCardLogic::normalizedTarget), read
    /// from the state whenever it is asked for.
    Q_PROPERTY(QString normalizedTarget READ normalizedTarget NOTIFY changed FINAL)
    /// The last failure's sentence; empty when hasError is false.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
    /// The empty state's sentence when there is no error.
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] MarketsState *state() const { return m_state.get(); }
    void setState(MarketsState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QString amountText() const { return m_amountText; }
    void setAmountText(const QString &text);
    [[nodiscard]] double width() const { return m_width; }
    void setWidth(double width);
    [[nodiscard]] double height() const { return m_height; }
    void setHeight(double height);

    [[nodiscard]] bool hasRates() const { return !m_rates.isEmpty(); }
    [[nodiscard]] bool compact() const;
    [[nodiscard]] bool showsQuickRates() const;
    [[nodiscard]] CurrencyRate selectedRate() const;
    [[nodiscard]] double amount() const;
    [[nodiscard]] QString resultText() const;
    [[nodiscard]] QString rateLine() const;
    [[nodiscard]] QList<QString> codes() const;
    [[nodiscard]] QList<CurrencyRate> quickRates() const;
    [[nodiscard]] QString normalizedTarget() const;
    [[nodiscard]] QString errorText() const { return m_error.value_or(QString()); }
    [[nodiscard]] bool hasError() const { return m_error.has_value(); }
    [[nodiscard]] QString emptyMessage() const;

protected:
    void recompute() override;

private:
    FollowedInput<MarketsState> m_state;
    QString m_amountText;
    double m_width = 0;
    double m_height = 0;

    QList<CurrencyRate> m_rates;
    QString m_base;
    QString m_target;
    std::optional<QString> m_error;
    bool m_fetched = false;
};

#pragma once

#include "CorvaneModels/Information/CurrencyRate.h"
#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The currency converter card's rules, as the singleton `CurrencyCardLogic`: the layout
/// thresholds, the amount field's filter and reading, the result's locale form, the chosen
/// and quick rates, the target's normalisation, the copy and the empty-state message.
/// CurrencyCardModel applies them to the feature's state.
class CurrencyCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The result's turn to the accent and back when it is copied: spring 0.2 s, damping 0.85.
    Q_PROPERTY(DeckAnimation copiedSpring READ copiedSpring CONSTANT FINAL)
    /// The quick rates' values following the amount as it is typed: spring 0.25 s, damping 0.85.
    Q_PROPERTY(DeckAnimation quickSpring READ quickSpring CONSTANT FINAL)
    /// The codes the base menu offers.
    Q_PROPERTY(QList<QString> baseCodes READ baseCodes CONSTANT FINAL)

public:
    /// Below this width (points) the converter is compact and the rate line goes.
    static constexpr double compactWidth = 210;
    /// From this height (points) the quick rates show.
    static constexpr double quickRatesHeight = 150;
    static constexpr qsizetype amountLength = 12;

    static constexpr DeckSpring copiedSpringValues{0.2, 0.85};
    static constexpr DeckSpring quickSpringValues{0.25, 0.85};

    using QObject::QObject;

    [[nodiscard]] static DeckAnimation copiedSpring() { return DeckAnimation::fromSpring(copiedSpringValues); }
    [[nodiscard]] static DeckAnimation quickSpring() { return DeckAnimation::fromSpring(quickSpringValues); }

    Q_INVOKABLE [[nodiscard]] static bool isCompact(double width) { return width < compactWidth; }
    Q_INVOKABLE [[nodiscard]] static bool showsQuickRates(double height) { return height >= quickRatesHeight; }

    /// The amount field's text with only numeric characters, full stops and commas, cut to
    /// its first 12 characters.
    Q_INVOKABLE [[nodiscard]] static QString filterAmount(const QString &text);
    /// The amount read with "," as ".": ASCII digits with at most one point (one side may be
    /// empty); 0 for anything else.
    Q_INVOKABLE [[nodiscard]] static double amount(const QString &text);
    /// `value` in the user's locale with grouping: at most 2 fraction digits from 100 up, else
    /// at most 4, no trailing zeros.
    Q_INVOKABLE [[nodiscard]] static QString resultText(double value);
    [[nodiscard]] static QString resultText(double value, const QLocale &locale);
    /// The same value as the accessibility label's number: the locale's default form.
    Q_INVOKABLE [[nodiscard]] static QString spokenValue(double value);

    /// The rate whose code is `target`, else the first; a zero rate when the list is empty.
    Q_INVOKABLE [[nodiscard]] static CurrencyRate selectedRate(const QList<CurrencyRate> &rates, const QString &target);
    /// The quick-rate rows: the popular codes but the target and the base that have a rate,
    /// three when compact, else four.
    Q_INVOKABLE [[nodiscard]] static QList<CurrencyRate> quickRates(const QList<CurrencyRate> &rates, const QString &target,
                                                                    const QString &base, bool compact);
    /// The target to store after the rates changed: the first rate's code when the rates
    /// lack `target`; `target` itself while there are no rates, so a failed or pending fetch
    /// never wipes the user's choice.
    Q_INVOKABLE [[nodiscard]] static QString normalizedTarget(const QList<CurrencyRate> &rates, const QString &target);
    /// The codes of the rates, for the target menu.
    Q_INVOKABLE [[nodiscard]] static QStringList codes(const QList<CurrencyRate> &rates);
    [[nodiscard]] static QList<QString> baseCodes();
    /// "1 EUR = 1.085 USD · ECB live rate".
    Q_INVOKABLE [[nodiscard]] static QString rateLine(const QString &base, const CurrencyRate &rate);
    Q_INVOKABLE [[nodiscard]] static QString displayValue(const CurrencyRate &rate) { return rate.displayValue(); }
    /// The empty state's sentence when there is no error: loading before the first fetch,
    /// else that the base has no rates.
    [[nodiscard]] static QString emptyMessage(bool fetched, const QString &base);
    /// Puts `text` on the clipboard as plain text.
    Q_INVOKABLE static void copy(const QString &text);
};

#pragma once

#include <QtCore/QtNumeric>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

/// The AI balance band's hero: the lowest balance, or the most tokens when no provider tells a balance.
struct AIBalanceHeroContent {
    Q_GADGET
    QML_VALUE_TYPE(aiBalanceHeroContent)
    /// "balance", "tokens" or "none".
    Q_PROPERTY(QString kind MEMBER kind CONSTANT FINAL)
    Q_PROPERTY(QString provider MEMBER provider CONSTANT FINAL)
    /// The provider's symbol, drawn while its icon is missing.
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// The provider's icon; empty for none.
    Q_PROPERTY(QUrl iconURL MEMBER iconURL CONSTANT FINAL)
    Q_PROPERTY(QString activity MEMBER activity CONSTANT FINAL)
    /// The tokens of the last five hours as text, for a tokens hero.
    Q_PROPERTY(QString tokens MEMBER tokens CONSTANT FINAL)
    Q_PROPERTY(double tokensValue MEMBER tokensValue CONSTANT FINAL)
    Q_PROPERTY(QString weekTokens MEMBER weekTokens CONSTANT FINAL)
    /// Percent left, for a balance hero.
    Q_PROPERTY(double remaining MEMBER remaining CONSTANT FINAL)
    /// Percent left this week; NaN when the provider does not tell it.
    Q_PROPERTY(double weekly MEMBER weekly CONSTANT FINAL)
    /// "accent", "orange" or "red", by the balance.
    Q_PROPERTY(QString tint MEMBER tint CONSTANT FINAL)
    Q_PROPERTY(QString weekText MEMBER weekText CONSTANT FINAL)
    Q_PROPERTY(QString tokensText MEMBER tokensText CONSTANT FINAL)
    /// "out", "runsOut", "lasts" or "pace".
    Q_PROPERTY(QString forecastKind MEMBER forecastKind CONSTANT FINAL)
    Q_PROPERTY(QString forecastText MEMBER forecastText CONSTANT FINAL)

public:
    QString kind;
    QString provider;
    QString symbol;
    QUrl iconURL;
    QString activity;
    QString tokens;
    double tokensValue = 0;
    QString weekTokens;
    double remaining = 0;
    double weekly = qQNaN();
    QString tint;
    QString weekText;
    QString tokensText;
    QString forecastKind;
    QString forecastText;

    friend bool operator==(const AIBalanceHeroContent &, const AIBalanceHeroContent &) = default;
};

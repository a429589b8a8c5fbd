#pragma once

#include <QtCore/QtNumeric>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <QtQmlIntegration/qqmlintegration.h>

/// The AI balance hero's enumerations, known to QML as `AIBalanceHeroContent` beside the value
/// type `aiBalanceHeroContent`.
class AIBalanceHeroContentEnums : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AIBalanceHeroContent)
    QML_UNCREATABLE("Only the enumerations of AIBalanceHeroContent values.")

public:
    /// What the hero features: a balance, tokens only, or nothing to tell.
    enum class Kind { NoHero, Balance, Tokens };
    Q_ENUM(Kind)
    /// The forecast line of a balance hero.
    enum class Forecast { OutUntilReset, RunsOut, LastsUntilReset, Pace };
    Q_ENUM(Forecast)
};

/// The AI balance band's hero: the lowest balance, or the most tokens when no provider tells a balance.
struct AIBalanceHeroContent {
    Q_GADGET
    QML_VALUE_TYPE(aiBalanceHeroContent)
    /// A AIBalanceHeroContent.Kind; see below.
    Q_PROPERTY(int kind READ qmlKind CONSTANT FINAL)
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
    /// Red, orange or the band's accent, by the balance.
    Q_PROPERTY(QColor tint MEMBER tint CONSTANT FINAL)
    Q_PROPERTY(QString weekText MEMBER weekText CONSTANT FINAL)
    Q_PROPERTY(QString tokensText MEMBER tokensText CONSTANT FINAL)
    /// A AIBalanceHeroContent.Forecast; see below.
    Q_PROPERTY(int forecast READ qmlForecast CONSTANT FINAL)
    Q_PROPERTY(QString forecastText MEMBER forecastText CONSTANT FINAL)
    /// The forecast's symbol; empty for the pace line, which has none.
    Q_PROPERTY(QString forecastSymbol MEMBER forecastSymbol CONSTANT FINAL)
    /// Red when out, orange when it runs out, green when it lasts, else a soft white.
    Q_PROPERTY(QColor forecastColor MEMBER forecastColor CONSTANT FINAL)

public:
    using Kind = AIBalanceHeroContentEnums::Kind;
    using Forecast = AIBalanceHeroContentEnums::Forecast;

    Kind kind = Kind::NoHero;
    QString provider;
    QString symbol;
    QUrl iconURL;
    QString activity;
    QString tokens;
    double tokensValue = 0;
    QString weekTokens;
    double remaining = 0;
    double weekly = qQNaN();
    QColor tint;
    QString weekText;
    QString tokensText;
    Forecast forecast = Forecast::Pace;
    QString forecastText;
    QString forecastSymbol;
    QColor forecastColor;

    // The enumerations as numbers for QML, compared with `AIBalanceHeroContent.Value`: Qt 6.4's compiled
    // bindings read no enumeration-typed property of a value type.
    [[nodiscard]] int qmlKind() const { return int(kind); }
    [[nodiscard]] int qmlForecast() const { return int(forecast); }

    friend bool operator==(const AIBalanceHeroContent &, const AIBalanceHeroContent &) = default;
};

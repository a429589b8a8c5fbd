#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>

/// The football cards' shared header and status texts, as the singleton `FootballCardLogic`.
/// Leagues are named by their raw value, as the model's state carries them.
class FootballCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The picker's titles: every league's name, in the picker's order. A property: Qt 6.4's
    /// tools read a list an invokable returns as one value.
    Q_PROPERTY(QList<QString> leagueNames READ leagueNames CONSTANT FINAL)

public:
    using QObject::QObject;

    /// The raw values of every league, in the picker's order.
    Q_INVOKABLE [[nodiscard]] static QStringList leagues();
    [[nodiscard]] static QList<QString> leagueNames();
    /// The position of the raw value `league` in the picker; -1 for an unknown one.
    Q_INVOKABLE [[nodiscard]] static int leagueIndex(const QString &league);
    /// "Premier League"; the first league's for an unknown raw value.
    Q_INVOKABLE [[nodiscard]] static QString name(const QString &league);
    /// The header label: the short name and the card's word ("PL TABLE").
    Q_INVOKABLE [[nodiscard]] static QString headerText(const QString &league, const QString &suffix);
    /// "League: Premier League. Switch league".
    Q_INVOKABLE [[nodiscard]] static QString headerAccessibleName(const QString &league);
    /// "Loading Premier League…".
    Q_INVOKABLE [[nodiscard]] static QString loadingText(const QString &league);
    /// The league logo's address when it is http or https; empty otherwise.
    Q_INVOKABLE [[nodiscard]] static QUrl imageSource(const QUrl &url);
};

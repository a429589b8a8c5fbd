#pragma once

#include <QtCore/QtNumeric>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <QtQmlIntegration/qqmlintegration.h>

/// One AI provider's tile of the AI balance band.
struct AIBalanceTileContent {
    Q_GADGET
    QML_VALUE_TYPE(aiBalanceTileContent)
    Q_PROPERTY(QString provider MEMBER provider CONSTANT FINAL)
    /// The provider's symbol, drawn while its icon is missing.
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// The provider's icon; empty for none.
    Q_PROPERTY(QUrl iconURL MEMBER iconURL CONSTANT FINAL)
    /// Red, orange or the band's accent, by the balance.
    Q_PROPERTY(QColor tint MEMBER tint CONSTANT FINAL)
    Q_PROPERTY(QString metric MEMBER metric CONSTANT FINAL)
    /// Whether the balance is low enough to tint its figure.
    Q_PROPERTY(bool metricTinted MEMBER metricTinted CONSTANT FINAL)
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT FINAL)
    Q_PROPERTY(bool barShown MEMBER barShown CONSTANT FINAL)
    /// Whether the bar is drawn from the 5-hour tokens (a fainter fill, no marker).
    Q_PROPERTY(bool barTokens MEMBER barTokens CONSTANT FINAL)
    /// The fraction of the width filled.
    Q_PROPERTY(double barFill MEMBER barFill CONSTANT FINAL)
    /// Where a steady pace would be, as a fraction of the width; NaN for none.
    Q_PROPERTY(double marker MEMBER marker CONSTANT FINAL)
    Q_PROPERTY(QString activity MEMBER activity CONSTANT FINAL)

public:
    QString provider;
    QString symbol;
    QUrl iconURL;
    QColor tint;
    QString metric;
    bool metricTinted = false;
    QString tooltip;
    bool barShown = false;
    bool barTokens = false;
    double barFill = 0;
    double marker = qQNaN();
    QString activity;

    friend bool operator==(const AIBalanceTileContent &, const AIBalanceTileContent &) = default;
};

#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQmlIntegration/qqmlintegration.h>

/// One compact task row of the ClickUp band.
struct ClickUpBandTask {
    Q_GADGET
    QML_VALUE_TYPE(clickUpBandTask)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString url MEMBER url CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString listName MEMBER listName CONSTANT FINAL)
    Q_PROPERTY(bool hasList MEMBER hasList CONSTANT FINAL)
    Q_PROPERTY(QString flagSymbol MEMBER flagSymbol CONSTANT FINAL)
    /// Red, yellow, blue or gray by the priority; the secondary text colour without one.
    Q_PROPERTY(QColor flagTint MEMBER flagTint CONSTANT FINAL)
    Q_PROPERTY(QString flagTooltip MEMBER flagTooltip CONSTANT FINAL)
    /// Empty without a due date.
    Q_PROPERTY(QString dueText MEMBER dueText CONSTANT FINAL)
    /// Red when overdue, orange when due today, else the secondary text colour.
    Q_PROPERTY(QColor dueTint MEMBER dueTint CONSTANT FINAL)
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT FINAL)
    Q_PROPERTY(QString accessible MEMBER accessible CONSTANT FINAL)

public:
    QString id;
    QString url;
    QString name;
    QString listName;
    bool hasList = false;
    QString flagSymbol;
    QColor flagTint;
    QString flagTooltip;
    QString dueText;
    QColor dueTint;
    QString tooltip;
    QString accessible;

    friend bool operator==(const ClickUpBandTask &, const ClickUpBandTask &) = default;
};

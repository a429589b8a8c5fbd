#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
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
    /// "red", "yellow", "blue", "gray" or "secondary".
    Q_PROPERTY(QString flagTint MEMBER flagTint CONSTANT FINAL)
    Q_PROPERTY(QString flagTooltip MEMBER flagTooltip CONSTANT FINAL)
    /// Empty without a due date.
    Q_PROPERTY(QString dueText MEMBER dueText CONSTANT FINAL)
    /// "red", "orange" or "secondary".
    Q_PROPERTY(QString dueTint MEMBER dueTint CONSTANT FINAL)
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT FINAL)
    Q_PROPERTY(QString accessible MEMBER accessible CONSTANT FINAL)

public:
    QString id;
    QString url;
    QString name;
    QString listName;
    bool hasList = false;
    QString flagSymbol;
    QString flagTint;
    QString flagTooltip;
    QString dueText;
    QString dueTint;
    QString tooltip;
    QString accessible;

    friend bool operator==(const ClickUpBandTask &, const ClickUpBandTask &) = default;
};

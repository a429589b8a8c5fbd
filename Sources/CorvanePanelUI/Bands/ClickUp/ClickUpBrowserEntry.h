#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQmlIntegration/qqmlintegration.h>

/// One task row of the ClickUp task browser.
struct ClickUpBrowserEntry {
    Q_GADGET
    QML_VALUE_TYPE(clickUpBrowserEntry)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString url MEMBER url CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    /// Empty without a priority.
    Q_PROPERTY(QString priorityText MEMBER priorityText CONSTANT FINAL)
    /// Red, orange or blue by the priority; the secondary text colour for the rest.
    Q_PROPERTY(QColor priorityTint MEMBER priorityTint CONSTANT FINAL)
    Q_PROPERTY(QString statusText MEMBER statusText CONSTANT FINAL)
    /// Empty without a due date.
    Q_PROPERTY(QString dueText MEMBER dueText CONSTANT FINAL)
    Q_PROPERTY(bool dueOverdue MEMBER dueOverdue CONSTANT FINAL)
    /// The workspace, and the list after a dot.
    Q_PROPERTY(QString place MEMBER place CONSTANT FINAL)
    Q_PROPERTY(QString tags MEMBER tags CONSTANT FINAL)
    /// Time tracked and estimated; empty when neither is known.
    Q_PROPERTY(QString timeSummary MEMBER timeSummary CONSTANT FINAL)
    /// Both times are known: the bar shows `progress`, 0 to 1.
    Q_PROPERTY(bool hasBar MEMBER hasBar CONSTANT FINAL)
    Q_PROPERTY(double progress MEMBER progress CONSTANT FINAL)
    Q_PROPERTY(bool overEstimate MEMBER overEstimate CONSTANT FINAL)

public:
    QString id;
    QString url;
    QString name;
    QString priorityText;
    QColor priorityTint;
    QString statusText;
    QString dueText;
    bool dueOverdue = false;
    QString place;
    QString tags;
    QString timeSummary;
    bool hasBar = false;
    double progress = 0;
    bool overEstimate = false;

    friend bool operator==(const ClickUpBrowserEntry &, const ClickUpBrowserEntry &) = default;
};

#pragma once

#include "BigCalendarCell.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The big calendar's agenda of one day as it was drawn: the band keeps the old day's page
/// while it fades out under the new one.
struct BigCalendarAgendaPage {
    Q_GADGET
    QML_VALUE_TYPE(bigCalendarAgendaPage)
    Q_PROPERTY(QString heading MEMBER heading CONSTANT FINAL)
    Q_PROPERTY(QString count MEMBER count CONSTANT FINAL)
    Q_PROPERTY(bool loaded MEMBER loaded CONSTANT FINAL)
    Q_PROPERTY(QList<BigCalendarAgendaRow> rows MEMBER rows CONSTANT FINAL)

public:
    /// "Tuesday, Mar 3".
    QString heading;
    /// "Free", "1 event", "3 events"; empty when the day is not loaded.
    QString count;
    /// Whether the day lies in the six weeks whose events are loaded.
    bool loaded = false;
    QList<BigCalendarAgendaRow> rows;

    friend bool operator==(const BigCalendarAgendaPage &, const BigCalendarAgendaPage &) = default;
};

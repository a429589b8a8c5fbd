#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// The calendar's next event as the welcome's glance shows it. Every event has a start, so one
/// without is none.
struct WelcomeEventGlance {
    Q_GADGET
    QML_VALUE_TYPE(welcomeEventGlance)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(bool isAllDay MEMBER isAllDay FINAL)
    Q_PROPERTY(QDateTime startDate MEMBER startDate FINAL)
    /// There is an event to show.
    Q_PROPERTY(bool isKnown READ isKnown FINAL)

public:
    QString title;
    bool isAllDay = false;
    QDateTime startDate;

    [[nodiscard]] bool isKnown() const { return startDate.isValid(); }

    friend bool operator==(const WelcomeEventGlance &, const WelcomeEventGlance &) = default;
};

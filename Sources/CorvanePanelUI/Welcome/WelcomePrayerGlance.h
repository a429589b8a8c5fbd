#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// The next prayer as the welcome's glance shows it: its name, its time as the prayer settings
/// show it and its symbol. Every prayer has a name, so one without is none.
struct WelcomePrayerGlance {
    Q_GADGET
    QML_VALUE_TYPE(welcomePrayerGlance)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString time MEMBER time FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol FINAL)
    /// There is a next prayer to show.
    Q_PROPERTY(bool isKnown READ isKnown FINAL)

public:
    QString name;
    QString time;
    QString symbol;

    [[nodiscard]] bool isKnown() const { return !name.isEmpty(); }

    friend bool operator==(const WelcomePrayerGlance &, const WelcomePrayerGlance &) = default;
};

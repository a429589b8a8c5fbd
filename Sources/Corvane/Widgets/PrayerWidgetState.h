#pragma once

#include "CountdownWidgetState.h"

#include "CorvaneModels/Widget/WidgetSnapshot.h"

#include <optional>

/// The prayer widget: the next prayer, counting down to it, or a prompt to set a location.
class PrayerWidgetState : public CountdownWidgetState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasPrayer MEMBER m_hasPrayer NOTIFY prayerChanged FINAL)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY prayerChanged FINAL)
    /// The prayer's clock time as the application wrote it.
    Q_PROPERTY(QString time MEMBER m_time NOTIFY prayerChanged FINAL)

public:
    using CountdownWidgetState::CountdownWidgetState;

    void show(const std::optional<WidgetSnapshot::Prayer> &prayer);

signals:
    void prayerChanged();

private:
    bool m_hasPrayer = false;
    QString m_name;
    QString m_time;
};

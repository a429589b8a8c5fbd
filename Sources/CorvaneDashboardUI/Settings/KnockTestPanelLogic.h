#pragma once

#include "CorvaneFeatures/Knock/KnockFeature.h"
#include "CorvaneModels/Knock/KnockGesture.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <optional>

/// The knock test of the Settings page: inactive or active. Starting asks the knock feature for
/// its test mode; each new gesture the feature then records is shown for 1.5 seconds and
/// cleared, in the panel and in the feature. Stopping, or the panel going away, ends the test.
class KnockTestPanelLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KnockFeature *knock READ knock WRITE setKnock NOTIFY knockChanged FINAL)
    Q_PROPERTY(bool active READ isActive NOTIFY changed FINAL)
    /// A gesture is shown as detected.
    Q_PROPERTY(bool showsGesture READ showsGesture NOTIFY changed FINAL)
    /// "Listening for knocks…" or the gesture's label followed by " Detected".
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed FINAL)
    /// How many of the three dots are lit: the knocks of the shown gesture.
    Q_PROPERTY(int litDots READ litDots NOTIFY changed FINAL)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString buttonSymbol READ buttonSymbol NOTIFY changed FINAL)

public:
    /// How long a detected gesture stays shown.
    static constexpr double displaySeconds = 1.5;

    explicit KnockTestPanelLogic(QObject *parent = nullptr);
    /// Ends a running test.
    ~KnockTestPanelLogic() override;

    [[nodiscard]] KnockFeature *knock() const { return m_knock; }
    void setKnock(KnockFeature *knock);
    /// The clock the display time runs on; the system's continuous clock by default.
    void setClock(SleepClock &clock) { m_clock = &clock; }

    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] std::optional<KnockGesture> displayedGesture() const { return m_displayed; }
    [[nodiscard]] bool showsGesture() const { return m_displayed.has_value(); }
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] int litDots() const;
    [[nodiscard]] QString buttonTitle() const;
    [[nodiscard]] QString buttonSymbol() const;

    /// The button: stop() while active, start() otherwise.
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void start();
    /// Nothing while inactive.
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void knockChanged();
    void changed();

private:
    void gestureChanged();
    void clearDisplayed();

    QPointer<KnockFeature> m_knock;
    QList<QMetaObject::Connection> m_connections;
    SleepClock *m_clock;
    bool m_active = false;
    std::optional<KnockGesture> m_displayed;
    std::unique_ptr<SleepClock::Wake> m_clearWake;
    /// Set while the panel itself clears the model's gesture, so it ignores that change.
    bool m_clearing = false;
};

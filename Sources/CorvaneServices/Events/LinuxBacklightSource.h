#pragma once

#include "BacklightSource.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtDBus/QDBusConnection>

#include <QCoro/QCoroTask>

#include <optional>

class UdevMonitor;

/// The display backlight from /sys/class/backlight, followed through udev, and the keyboard
/// backlight from UPower's KbdBacklight. A level that does not move makes no report.
class LinuxBacklightSource : public BacklightSource
{
    Q_OBJECT

public:
    /// `sysfsRoot` is the folder that holds class/backlight ("/sys" on a real system);
    /// `watchUdev` false leaves re-reading to refreshDisplay().
    LinuxBacklightSource(const QDBusConnection &systemBus, const QString &sysfsRoot = QStringLiteral("/sys"),
                         bool watchUdev = true, QObject *parent = nullptr);

    void start() override;
    [[nodiscard]] std::optional<float> displayBrightness() const override;

    /// Reads the display backlight again; reports when its level moved.
    void refreshDisplay();
    /// The backlight folder used: firmware interfaces before platform ones before raw ones.
    [[nodiscard]] QString backlightFolder() const;

private Q_SLOTS:
    void keyboardBrightnessChangedTo(int brightness);

private:
    [[nodiscard]] std::optional<float> readDisplay() const;
    QCoro::Task<void> readKeyboardMaximum();

    QDBusConnection m_systemBus;
    QString m_sysfsRoot;
    bool m_watchUdev = true;
    UdevMonitor *m_udev = nullptr;
    std::optional<float> m_lastDisplay;
    std::optional<int> m_keyboardMax;
    std::optional<int> m_lastKeyboard;
    LivenessGuard m_liveness; // last: the first member gone
};

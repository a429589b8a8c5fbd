#pragma once

#include <QtCore/QObject>
#include <QtQml/QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class PowerProfileMonitor;

/// Whether the desktop's power-saver profile is on, for a view that stands still while it is.
/// Follows power-profiles-daemon on the system bus from the moment the item is complete until
/// it is gone; without the daemon it reads false.
class PowerSaverWatch : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool lowPower READ lowPower NOTIFY lowPowerChanged FINAL)

public:
    explicit PowerSaverWatch(QObject *parent = nullptr);
    ~PowerSaverWatch() override;

    [[nodiscard]] bool lowPower() const;

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void lowPowerChanged();

private:
    std::unique_ptr<PowerProfileMonitor> m_monitor;
};

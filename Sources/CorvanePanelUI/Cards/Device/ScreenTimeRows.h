#pragma once

#include "ScreenTimeRow.h"

#include "CorvaneCore/State/Features/DeviceCardState.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

/// The screen time card's rows for the view that holds it: the card's state goes in,
/// ScreenTimeCardLogic's rows of its snapshot come out, worked out again whenever it changes.
class ScreenTimeRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DeviceCardState *deviceCard READ deviceCard WRITE setDeviceCard NOTIFY rowsChanged FINAL)
    Q_PROPERTY(QList<ScreenTimeRow> rows READ rows NOTIFY rowsChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] DeviceCardState *deviceCard() const { return m_deviceCard; }
    void setDeviceCard(DeviceCardState *deviceCard);
    [[nodiscard]] QList<ScreenTimeRow> rows() const { return m_rows; }

signals:
    void rowsChanged();

private:
    void recompute();

    QPointer<DeviceCardState> m_deviceCard;
    QList<ScreenTimeRow> m_rows;
};

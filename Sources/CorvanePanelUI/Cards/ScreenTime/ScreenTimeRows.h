#pragma once

#include "ScreenTimeRow.h"

#include "CorvaneFeatures/ScreenTime/ScreenTimeState.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

/// The screen time card's rows for the view that holds it: the feature's state goes in,
/// ScreenTimeCardLogic's rows of its snapshot come out, worked out again whenever it changes.
class ScreenTimeRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScreenTimeState *screenTime READ screenTime WRITE setScreenTime NOTIFY rowsChanged FINAL)
    Q_PROPERTY(QList<ScreenTimeRow> rows READ rows NOTIFY rowsChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] ScreenTimeState *screenTime() const { return m_screenTime; }
    void setScreenTime(ScreenTimeState *screenTime);
    [[nodiscard]] QList<ScreenTimeRow> rows() const { return m_rows; }

signals:
    void rowsChanged();

private:
    void recompute();

    QPointer<ScreenTimeState> m_screenTime;
    QList<ScreenTimeRow> m_rows;
};

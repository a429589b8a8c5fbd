#pragma once

#include <QCoro/QCoroQmlTask>
#include <QCoro/QCoroSignal>
#include <QtCore/QObject>

/// A model's refresh that stays pending until the test finishes it: a real coroutine handed
/// to QML as a task.
class PendingRefresh : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int started MEMBER m_started NOTIFY startedChanged)

public:
    Q_INVOKABLE QCoro::QmlTask start()
    {
        ++m_started;
        emit startedChanged();
        return waitForFinish();
    }
    Q_INVOKABLE void finish() { emit finished(); }

signals:
    void startedChanged();
    void finished();

private:
    QCoro::Task<> waitForFinish() { co_await qCoro(this, &PendingRefresh::finished); }

    int m_started = 0;
};

#pragma once

#include <QtCore/QObject>
#include <QtQml/QJSValue>
#include <QtQml/qqmlregistration.h>

/// Runs a refresh button's action once at a time. The action is a JavaScript function that
/// returns nothing (done at once) or a task of the model (a QCoro::QmlTask); `running` stays
/// true until that task settles. A run asked for while one is running is refused.
class DeckRefreshRunner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)

public:
    explicit DeckRefreshRunner(QObject *parent = nullptr);

    [[nodiscard]] bool running() const { return m_running; }
    /// Starts `action` unless a run is in progress; true when it started. A QJSValue: the
    /// action is a function, for which QML has no other type.
    Q_INVOKABLE bool run(const QJSValue &action);
    /// The end of the run numbered `run`; an older run's end changes nothing.
    Q_INVOKABLE void settle(int run);

signals:
    void runningChanged();

private:
    void setRunning(bool running);

    bool m_running = false;
    int m_run = 0;
};

#pragma once

#include <QtCore/QObject>

/// Sleep and wake of the computer, its screens and the user's session.
class SessionSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;

Q_SIGNALS:
    void willSleep();
    void didWake();
    void screensDidWake();
    void sessionDidBecomeActive();
};

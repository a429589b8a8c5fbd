#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

/// What the shared session learns as its requests end: whether a host's name resolved. Requests
/// end on any thread; the one instance lives in the application's thread, so its signals reach
/// receivers there queued.
class NameLookups final : public QObject
{
    Q_OBJECT

public:
    /// The process's instance, made on first use and kept until the process ends (requests may
    /// end on other threads until the last of them stops).
    [[nodiscard]] static NameLookups &instance();

    /// Reports one request's lookup, from any thread.
    void report(const QString &host, bool resolved);

signals:
    void lookedUp(const QString &host, bool resolved);

private:
    NameLookups();
};

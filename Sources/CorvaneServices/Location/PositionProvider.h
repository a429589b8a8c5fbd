#pragma once

#include "LocationAuthorization.h"
#include "LocationFix.h"

#include <QtCore/QList>
#include <QtCore/QObject>

/// A source of location fixes (the desktop's location service, or a fake). Its signals may be
/// emitted from any thread; receivers connect with a context object of their own thread.
class PositionProvider : public QObject
{
    Q_OBJECT

public:
    /// The error code of failed() for refused access.
    static constexpr int deniedErrorCode = 1;

    using QObject::QObject;
    ~PositionProvider() override;

    [[nodiscard]] virtual LocationAuthorization authorization() const = 0;
    /// Asks the user for access when that is still open; the answer comes as authorizationChanged().
    virtual void requestAuthorization() = 0;
    /// Asks for one fix; it comes as locationsUpdated() or failed().
    virtual void requestLocation() = 0;

Q_SIGNALS:
    void authorizationChanged();
    /// Newest last; at least one entry.
    void locationsUpdated(const QList<LocationFix> &fixes);
    void failed(int code);
};

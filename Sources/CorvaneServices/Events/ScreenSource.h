#pragma once

#include "ScreenInfo.h"

#include <QtCore/QList>
#include <QtCore/QObject>

/// The connected screens and a signal when they or their parameters change.
class ScreenSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual QList<ScreenInfo> screens() const = 0;

Q_SIGNALS:
    void screensChanged();
};

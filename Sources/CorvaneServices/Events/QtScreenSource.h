#pragma once

#include "ScreenSource.h"

class QScreen;

/// The application's screens: added, removed, or changed in size or arrangement.
class QtScreenSource : public ScreenSource
{
    Q_OBJECT

public:
    explicit QtScreenSource(QObject *parent = nullptr);

    [[nodiscard]] QList<ScreenInfo> screens() const override;

private:
    void watch(QScreen *screen);
};

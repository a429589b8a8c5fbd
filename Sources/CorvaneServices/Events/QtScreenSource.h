#pragma once

#include "ScreenSource.h"

class QScreen;

/// The application's screens: added, removed, or changed in size or arrangement. What changes
/// at once is reported once, in a later turn of the event loop.
class QtScreenSource : public ScreenSource
{
    Q_OBJECT

public:
    explicit QtScreenSource(QObject *parent = nullptr);

    [[nodiscard]] QList<ScreenInfo> screens() const override;

private:
    void watch(QScreen *screen);
    void changeLater();

    bool m_changePending = false;
};

#pragma once

#include "PanelScreenSource.h"

class QScreen;

/// Qt's screens: the geometry as frame, the available geometry as visible frame, no camera
/// housing, the pointer from QCursor. Tells of every screen added, removed or changed.
class QtPanelScreenSource final : public PanelScreenSource
{
    Q_OBJECT

public:
    explicit QtPanelScreenSource(QObject *parent = nullptr);

    [[nodiscard]] QList<PanelScreen> screens() const override;
    [[nodiscard]] std::optional<int> mainScreenIndex() const override;
    [[nodiscard]] QPointF pointerLocation() const override;
    [[nodiscard]] qreal primaryBottom() const override;

private:
    void watch(QScreen *screen);
};

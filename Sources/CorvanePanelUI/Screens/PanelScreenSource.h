#pragma once

#include "PanelScreen.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <optional>

/// The connected screens and the pointer, in the panel's screen coordinates (y up). The
/// application reads Qt's screens; tests give a fake.
class PanelScreenSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~PanelScreenSource() override;

    /// In the platform's order.
    [[nodiscard]] virtual QList<PanelScreen> screens() const = 0;
    /// Index of the main (primary) screen in screens(); none without one.
    [[nodiscard]] virtual std::optional<int> mainScreenIndex() const = 0;
    [[nodiscard]] virtual QPointF pointerLocation() const = 0;
    /// The Qt y of the primary screen's bottom edge: what flipScreenRect() turns on.
    [[nodiscard]] virtual qreal primaryBottom() const = 0;

signals:
    /// A screen came, went, moved or resized.
    void screensChanged();
};

#pragma once

#include "NotchPanelSettings.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "CorvanePanelUI/Screens/PanelScreenSource.h"

#include <QtCore/QRectF>

#include <optional>

/// The rules that choose a panel's screen and its resting frame there, from the screens and
/// the settings alone. Frames are in the panel's screen coordinates (y up).
struct NotchPanelGeometry {
    /// The forced screen (kept by its display identifier when known), else the model's
    /// display choice, else the first screen with a top inset, else the main screen, else the
    /// first; none without screens.
    [[nodiscard]] static std::optional<int> selectedScreenIndex(const QList<PanelScreen> &screens,
                                                                const NotchPanelSettings &settings,
                                                                std::optional<int> forcedScreenIndex,
                                                                std::optional<quint32> forcedDisplayID,
                                                                const PanelScreenSource &source);
    [[nodiscard]] static DisplayMetrics metrics(const PanelScreen &screen);
    /// The compact or expanded frame for what the settings show.
    [[nodiscard]] static QRectF restingFrame(const DisplayMetrics &metrics, bool expanded,
                                             const NotchPanelSettings &settings);
    /// QRectF's == is fuzzy; frames are compared exactly, as they were computed.
    [[nodiscard]] static bool sameRect(const QRectF &a, const QRectF &b)
    {
        return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
    }
    /// The top edge, in the screen's y-up coordinates.
    [[nodiscard]] static qreal maxY(const QRectF &rect) { return rect.y() + rect.height(); }
};

#pragma once

#include "PanelTestFakes.h"

#include "CorvanePanelUI/Controller/NotchPanelController.h"
#include "CorvanePanelUI/Windows/PanelWindowSystem.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"

#include <QtCore/QRectF>

#include <memory>
#include <optional>

namespace {

/// The fake model's panel on a 1512 × 982 laptop screen: where its compact and expanded frames lie.
const QRectF laptop(0, 0, 1512, 982);
const QRectF compactFrame(646, 944, 220, 38);
const QRectF expandedFrame(416, 562, 680, 420);

/// A panel controller on the fake model and screens, with a clock the test moves.
struct TestPanel {
    explicit TestPanel(FakePanelModel &model, FakeScreenSource &screens, std::optional<int> forced = std::nullopt,
                       bool compositor = true)
        : controller(model, screens, forced, clock, std::make_unique<PlainPanelWindowSystem>(compositor))
    {
    }
    ManualClock clock;
    NotchPanelController controller;
};

} // namespace

#pragma once

#include "CorvanePanelUI/Cards/Focus/FocusDialFigures.h"
#include "SystemEventShown.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// The decisions of the panel's views, for QML: each forwards to the tested C++ function of
/// its view. Stateless.
class NotchViewLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double pullCommitDistance READ pullCommitDistance CONSTANT FINAL)
    Q_PROPERTY(double mediaHeaderHeight READ mediaHeaderHeight CONSTANT FINAL)
    Q_PROPERTY(double trackDetailsBandHeight READ trackDetailsBandHeight CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static double pullCommitDistance();
    [[nodiscard]] static double mediaHeaderHeight();
    [[nodiscard]] static double trackDetailsBandHeight();
    /// The top bar's height over a camera housing `notchHeight` tall; 0 without one.
    Q_INVOKABLE [[nodiscard]] static double expandedTopInset(double notchHeight);

    /// The name of a NotchContent::Kind ("compact", "expanded", …).
    Q_INVOKABLE [[nodiscard]] static QString content(bool searchPresented, bool agentPresented, bool welcomePresented,
                                                 bool isExpanded, bool lockScreenActive, bool agentPill,
                                                 bool hookPill);
    Q_INVOKABLE [[nodiscard]] static bool contentExpands(const QString &kind);

    Q_INVOKABLE [[nodiscard]] static bool calm(bool reduceMotion, bool conservesEnergy, bool adhanPlaying);
    Q_INVOKABLE [[nodiscard]] static bool stripsAnimations(bool reduceMotion, bool conservesEnergy);
    Q_INVOKABLE [[nodiscard]] static double outlineOpacity(bool expanded, double shoulderWidth, bool hovering,
                                                           bool reduceMotion);
    Q_INVOKABLE [[nodiscard]] static bool showsHoverBeam(bool enabled, bool inCompact, bool inExpanded,
                                                         bool expanded, bool hovering, bool calm);
    /// Milliseconds.
    Q_INVOKABLE [[nodiscard]] static int beamPeriod(double speed);
    Q_INVOKABLE [[nodiscard]] static bool showsWelcomeGlow(bool welcomePresented, bool calm);

    /// A SystemEvent, or an object of its fields (as views under test are given), as the strip
    /// shows it; empty for none.
    Q_INVOKABLE [[nodiscard]] static SystemEventShown shownEvent(const QVariant &event);
    /// The strip's height for a SystemEvent; 0 for none.
    Q_INVOKABLE [[nodiscard]] static double eventHeight(const QVariant &event);
    /// The event carries a level kind (the HUD draws it).
    Q_INVOKABLE [[nodiscard]] static bool isLevelEvent(const QVariant &event);

    Q_INVOKABLE [[nodiscard]] static double hudLevel(const QVariant &progress);
    /// A volume event whose `muted` is set; `muted` undefined counts as not muted.
    Q_INVOKABLE [[nodiscard]] static bool hudMuted(const QVariant &levelKind, const QVariant &muted);
    Q_INVOKABLE [[nodiscard]] static double hudFillWidth(const QVariant &progress, double barWidth);
    Q_INVOKABLE [[nodiscard]] static QString hudValueText(const QVariant &progress, bool muted);

    /// The welcome glow's four colours: hues h, h + 0.18, h + 0.36 and h + 0.54 from one random
    /// h, drawn once per process so every welcome of a run looks alike.
    Q_INVOKABLE [[nodiscard]] static QVariantList welcomeColors();

    /// The focus dial at `now`; `focusEnd` is a date, or undefined while no period runs.
    Q_INVOKABLE [[nodiscard]] static FocusDialFigures focusDial(const QVariant &focusEnd, double duration,
                                                           const QDateTime &now);
};

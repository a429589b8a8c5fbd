#pragma once

#include "CorvanePanelUI/Cards/Focus/FocusDialFigures.h"
#include "NotchContentChoice.h"
#include "SystemEventShown.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtGui/QColor>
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
    /// The welcome glow's four colours: hues h, h + 0.18, h + 0.36 and h + 0.54 from one random
    /// h, drawn once per process so every welcome of a run looks alike.
    Q_PROPERTY(QList<QColor> welcomeColors READ welcomeColors CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static double pullCommitDistance();
    [[nodiscard]] static double mediaHeaderHeight();
    [[nodiscard]] static double trackDetailsBandHeight();
    /// The top bar's height over a camera housing `notchHeight` tall; 0 without one.
    Q_INVOKABLE [[nodiscard]] static double expandedTopInset(double notchHeight);

    /// The one content that applies.
    Q_INVOKABLE [[nodiscard]] static NotchContent::Kind content(bool searchPresented, bool agentPresented,
                                                                bool welcomePresented, bool isExpanded,
                                                                bool lockScreenActive, bool agentPill, bool hookPill);
    Q_INVOKABLE [[nodiscard]] static bool contentExpands(NotchContent::Kind kind);

    Q_INVOKABLE [[nodiscard]] static bool calm(bool reduceMotion, bool conservesEnergy, bool adhanPlaying);
    Q_INVOKABLE [[nodiscard]] static bool stripsAnimations(bool reduceMotion, bool conservesEnergy);
    Q_INVOKABLE [[nodiscard]] static double outlineOpacity(bool expanded, double shoulderWidth, bool hovering,
                                                           bool reduceMotion);
    Q_INVOKABLE [[nodiscard]] static bool showsHoverBeam(bool enabled, bool inCompact, bool inExpanded,
                                                         bool expanded, bool hovering, bool calm);
    /// Milliseconds.
    Q_INVOKABLE [[nodiscard]] static int beamPeriod(double speed);
    /// The beam's brightness pulses with its animation: "pulse" and "breathe" (the animation's
    /// raw value, as the notch's look holds it); an unknown one does not.
    Q_INVOKABLE [[nodiscard]] static bool beamPulses(const QString &animation);
    Q_INVOKABLE [[nodiscard]] static bool showsWelcomeGlow(bool welcomePresented, bool calm);

    /// The level HUD's fill on a bar `barWidth` wide for the level event `event`.
    Q_INVOKABLE [[nodiscard]] static double hudFillWidth(const SystemEventShown &event, double barWidth);

    [[nodiscard]] static QList<QColor> welcomeColors();

    /// The focus dial at `now`; `focusEnd` is an invalid date while no period runs.
    Q_INVOKABLE [[nodiscard]] static FocusDialFigures focusDial(const QDateTime &focusEnd, double duration,
                                                                const QDateTime &now);
};

#pragma once

#include "CorvaneModels/Geometry/NotchMotionPolicy.h"
#include "CorvaneModels/Geometry/NotchMotionSample.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The timing of the panel's resize and of the content that enters and leaves with it, as the
/// QML singleton `NotchMotion`: the chassis curve, cubic Bézier (0.2, 0) (0, 1) over the resize,
/// and the removal fade, an ease-in over the last 45 % of the resize. Animations run a linear
/// progress over the duration and read the curve here.
class NotchMotion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The resize, milliseconds.
    Q_PROPERTY(int chassisDuration READ chassisDuration CONSTANT FINAL)
    /// When the removal fade starts, milliseconds into the resize.
    Q_PROPERTY(int removalFadeDelay READ removalFadeDelay CONSTANT FINAL)
    Q_PROPERTY(int removalFadeDuration READ removalFadeDuration CONSTANT FINAL)
    /// How long a view waits after it appears before starting work.
    Q_PROPERTY(int settleDelay READ chassisDuration CONSTANT FINAL)

public:
    static constexpr double removalFadeShare = 0.45;

    explicit NotchMotion(QObject *parent = nullptr);

    [[nodiscard]] static int chassisDuration();
    [[nodiscard]] static int removalFadeDelay();
    [[nodiscard]] static int removalFadeDuration();

    /// The chassis curve at `progress` (0…1 of the resize).
    Q_INVOKABLE [[nodiscard]] static double chassis(double progress);
    /// The ease-in curve, cubic Bézier (0.42, 0) (1, 1), at `progress`.
    Q_INVOKABLE [[nodiscard]] static double easeIn(double progress);
    /// The strength of a content transition: 1 in the expanded panel, 0.5 in the compact one.
    Q_INVOKABLE [[nodiscard]] static double amplitude(bool expanded);
    /// The content's transform for a style's raw value ("smooth", "flip", ...). An unknown
    /// style moves nothing.
    Q_INVOKABLE [[nodiscard]] static NotchMotionSample transform(const QString &style, double phase, double amplitude,
                                                           bool fades);
};

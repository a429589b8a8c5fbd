#pragma once

#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// How the deck moves the camera mirror card between its two forms, as the singleton
/// `CameraCardLogic`; what the card shows comes from CameraCardModel.
class CameraCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The switch between the collapsed and the expanded form: spring 0.28 s, damping 0.85;
    /// the expanded card grows from the collapsed one's frame.
    Q_PROPERTY(DeckAnimation cardAnimation READ cardAnimation CONSTANT FINAL)
    /// The same switch under reduce motion: the forms cross-fade over 0.2 s, easing out.
    Q_PROPERTY(DeckAnimation cardAnimationReduced READ cardAnimationReduced CONSTANT FINAL)

public:
    static constexpr DeckSpring cardSpring{0.28, 0.85};
    static constexpr int cardReducedMs = 200;

    using QObject::QObject;

    [[nodiscard]] static DeckAnimation cardAnimation() { return DeckAnimation::fromSpring(cardSpring); }
    [[nodiscard]] static DeckAnimation cardAnimationReduced() { return DeckAnimation::easeOut(cardReducedMs); }
};

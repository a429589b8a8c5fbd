#pragma once

#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// The camera mirror card's states from the model's camera reading (a CameraSnapshot handed
/// over as it is) and the deck's preview flag, as the singleton `CameraCardLogic`.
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
    /// What the picture area shows, in the order it is decided.
    enum Picture { Live, NoCamera, Blocked, Idle };
    Q_ENUM(Picture)
    /// The expanded form's one control.
    enum Control { Stop, NoControl, Start, AllowAccess };
    Q_ENUM(Control)
    /// What a click on the collapsed card's picture strip does beside its pulse.
    enum StripAction { PulseOnly, RequestAccess, StartMirror };
    Q_ENUM(StripAction)

    static constexpr DeckSpring cardSpring{0.28, 0.85};
    static constexpr int cardReducedMs = 200;

    using QObject::QObject;

    [[nodiscard]] static DeckAnimation cardAnimation() { return DeckAnimation::fromSpring(cardSpring); }
    [[nodiscard]] static DeckAnimation cardAnimationReduced() { return DeckAnimation::easeOut(cardReducedMs); }

    /// A camera exists and may be used.
    Q_INVOKABLE [[nodiscard]] static bool isReady(const QVariant &camera);
    /// Ready, and the live picture is wanted; whether another program uses it plays no part.
    Q_INVOKABLE [[nodiscard]] static bool isLive(const QVariant &camera, bool preview);
    /// "NO CAMERA", "BLOCKED", "LIVE" or "READY".
    Q_INVOKABLE [[nodiscard]] static QString statusText(const QVariant &camera, bool preview);
    /// The camera's sentence: "No camera detected", "Permission needed", "In use" or "Ready".
    Q_INVOKABLE [[nodiscard]] static QString status(const QVariant &camera);
    // The enumerations named with their class, as QML's compiler finds them only so.
    Q_INVOKABLE [[nodiscard]] static CameraCardLogic::Picture picture(const QVariant &camera, bool preview);
    Q_INVOKABLE [[nodiscard]] static CameraCardLogic::Control control(const QVariant &camera, bool preview);
    Q_INVOKABLE [[nodiscard]] static CameraCardLogic::StripAction stripAction(const QVariant &camera);
    /// The strip's accessible name and hint.
    Q_INVOKABLE [[nodiscard]] static QString stripName(const QVariant &camera, bool preview);
    Q_INVOKABLE [[nodiscard]] static QString stripHint(const QVariant &camera, bool preview);
    /// "Mirror preview, Ready".
    Q_INVOKABLE [[nodiscard]] static QString expandedName(const QVariant &camera);
};

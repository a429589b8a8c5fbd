#pragma once

#include <QtCore/QObject>

#include <memory>

/// One key event the layer's grabs caught. Keycodes and modifier states are the X server's.
struct GlobalKeyEvent {
    bool press = true;
    quint8 keycode = 0;
    /// The modifier bits held (X state mask, Lock and NumLock included).
    quint16 state = 0;
    /// A press of a key that is already down.
    bool autoRepeat = false;
    /// The identifier given with the grab whose combination this press matches; 0 for none.
    quint32 grabId = 0;

    friend bool operator==(const GlobalKeyEvent &, const GlobalKeyEvent &) = default;
};

/// Keys taken from the whole desktop: a grab of one key with one set of modifiers catches its
/// presses whichever window has the focus, and every key event of the press until its key
/// goes up. The base class stands for a desktop without keys (a headless platform): every
/// grab succeeds and no key ever arrives. GUI thread.
class GlobalKeyLayer : public QObject
{
    Q_OBJECT

public:
    // The X server's modifier bits.
    static constexpr quint16 shiftMask = 0x01;
    static constexpr quint16 lockMask = 0x02;
    static constexpr quint16 controlMask = 0x04;
    static constexpr quint16 mod1Mask = 0x08; ///< Alt
    static constexpr quint16 mod4Mask = 0x40; ///< Super

    using QObject::QObject;
    ~GlobalKeyLayer() override;

    /// The X11 layer on the running display; the keyless one on other platforms or when the
    /// display cannot be reached.
    [[nodiscard]] static std::unique_ptr<GlobalKeyLayer> forPlatform();
    /// The desktop session is a Wayland one: X11 grabs only see XWayland's windows there.
    /// The keyless layer has no session to speak of.
    [[nodiscard]] virtual bool isWaylandSession() const { return false; }

    /// Takes the key with exactly `modifiers`, also with Caps Lock and Num Lock on; presses
    /// that match report `id`. False when another program holds the combination; nothing of
    /// it stays taken then. Taking a combination twice needs two ungrab() calls to free it.
    virtual bool grab(quint8 keycode, quint16 modifiers, quint32 id);
    virtual void ungrab(quint8 keycode, quint16 modifiers);
    /// Types the events into the focused window as if they came from the keyboard, unseen by
    /// the layer's own grabs. The layer lets go of the keyboard first: the rest of the press
    /// that brought the events here goes where it would have gone without the grab.
    virtual void replay(const QList<GlobalKeyEvent> &events);
    /// After replay() the rest of the press no longer reaches the layer.
    [[nodiscard]] virtual bool replayEndsPress() const { return true; }

Q_SIGNALS:
    void keyEvent(const GlobalKeyEvent &event);
    /// Keys may have been missed: the connection to the display broke.
    void deliveryInterrupted();
};

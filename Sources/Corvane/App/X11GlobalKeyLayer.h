#pragma once

#include "GlobalKeyLayer.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QSet>

#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

/// Key grabs on the root window of an X display, read on a connection of its own so Qt's
/// event handling is left alone. Held keys report their repeats as presses of a key already
/// down (the server's detectable auto-repeat), so a held combination fires once. Replayed keys
/// go through the XTEST extension, with the layer's grabs of those keys lifted meanwhile.
class X11GlobalKeyLayer final : public GlobalKeyLayer
{
    Q_OBJECT

public:
    /// None when the display (empty: $DISPLAY) cannot be reached.
    [[nodiscard]] static std::unique_ptr<X11GlobalKeyLayer> open(const QByteArray &display = {});
    ~X11GlobalKeyLayer() override;

    bool grab(quint8 keycode, quint16 modifiers, quint32 id) override;
    void ungrab(quint8 keycode, quint16 modifiers) override;
    void replay(const QList<GlobalKeyEvent> &events) override;
    /// From the session's environment: XDG_SESSION_TYPE or WAYLAND_DISPLAY.
    [[nodiscard]] bool isWaylandSession() const override;

    /// The modifier bit Num Lock sets on this display (Mod2 on most).
    [[nodiscard]] quint16 numLockMask() const { return m_numLockMask; }

private:
    struct Grab {
        quint8 keycode;
        quint16 modifiers;
        quint32 id;
    };

    X11GlobalKeyLayer(xcb_connection_t *connection);
    void readEvents();
    /// The four grab requests of a combination: alone, with Lock, with Num Lock, with both.
    [[nodiscard]] QList<quint16> variants(quint16 modifiers) const;
    void sendUngrab(quint8 keycode, quint16 modifiers);
    /// Waits for the server to have handled every request sent so far.
    void sync();

    xcb_connection_t *m_connection;
    quint32 m_root = 0;
    quint16 m_numLockMask = 0;
    bool m_hasXTest = false;
    QList<Grab> m_grabs;
    /// Keys whose press arrived and whose release did not yet.
    QSet<quint8> m_down;
    /// The key whose press started the current grab of the keyboard; 0 when none.
    quint8 m_grabKey = 0;
    /// Releases the layer sent itself, not reported when they come back.
    QList<quint8> m_ownReleases;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

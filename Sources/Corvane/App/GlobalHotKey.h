#pragma once

#include "GlobalKeyLayer.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

#include <functional>
#include <optional>

/// One system-wide keyboard shortcut that runs its action while the object lives: made, it
/// grabs its key combination; released, it lets go. A shortcut is never changed in place: a
/// new one takes the old one's place. GUI thread.
class GlobalHotKey
{
public:
    using Action = std::function<void()>;

    /// `keyCode` and `modifiers` in the stored KeyCombo form. A combination the desktop
    /// refuses (another program holds it), or a key outside the table, leaves the shortcut
    /// silent: it is only logged. Without a layer nothing is grabbed.
    GlobalHotKey(quint32 keyCode, quint32 modifiers, Action action, GlobalKeyLayer *layer = nullptr);
    ~GlobalHotKey();
    GlobalHotKey(const GlobalHotKey &) = delete;
    GlobalHotKey &operator=(const GlobalHotKey &) = delete;

    [[nodiscard]] quint32 keyCode() const { return m_keyCode; }
    [[nodiscard]] quint32 modifiers() const { return m_modifiers; }
    /// This shortcut's identifier: unique in the process, from 1, never reused.
    [[nodiscard]] quint32 id() const { return m_id; }
    /// The combination is grabbed.
    [[nodiscard]] bool isRegistered() const { return m_grabbed.has_value(); }

    /// Offers a key event: a press of this shortcut's own grab posts the action to the event
    /// loop and is taken (true); anything else (another shortcut's press, a repeat, a release)
    /// is declined.
    bool handle(const GlobalKeyEvent &event);
    /// Runs the action as a press of the shortcut does.
    void trigger() const
    {
        if (m_action)
            m_action();
    }

private:
    struct Grabbed {
        quint8 keycode;
        quint16 modifiers;
    };

    static quint32 s_nextID;

    quint32 m_keyCode;
    quint32 m_modifiers;
    Action m_action;
    quint32 m_id;
    QPointer<GlobalKeyLayer> m_layer;
    std::optional<Grabbed> m_grabbed;
    QMetaObject::Connection m_handler;
};

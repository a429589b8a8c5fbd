#pragma once

#include <QtCore/QtGlobal>

#include <functional>

/// One system-wide keyboard shortcut that runs its action while the object lives: registered
/// when made, unregistered when released.
///
/// This form keeps the shortcut and its action only; the key grab arrives with the input
/// layer.
class GlobalHotKey
{
public:
    using Action = std::function<void()>;

    /// `keyCode` and `modifiers` in the stored KeyCombo form.
    GlobalHotKey(quint32 keyCode, quint32 modifiers, Action action)
        : m_keyCode(keyCode)
        , m_modifiers(modifiers)
        , m_action(std::move(action))
    {
    }
    GlobalHotKey(const GlobalHotKey &) = delete;
    GlobalHotKey &operator=(const GlobalHotKey &) = delete;

    [[nodiscard]] quint32 keyCode() const { return m_keyCode; }
    [[nodiscard]] quint32 modifiers() const { return m_modifiers; }
    /// Runs the action as a press of the shortcut does.
    void trigger() const
    {
        if (m_action)
            m_action();
    }

private:
    quint32 m_keyCode;
    quint32 m_modifiers;
    Action m_action;
};

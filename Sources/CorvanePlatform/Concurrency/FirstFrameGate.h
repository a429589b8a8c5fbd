#pragma once

#include "OneShotEvent.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>
#include <utility>
#include <vector>

/// What nothing on screen needs at once waits for this: the keyring's, the network
/// information's and TLS's libraries load after the notch's first frame instead of before it.
/// The application opens the gate once that frame is drawn (or once it gave up waiting for it).
///
/// Use one gate from one thread; it must outlive what waits on it.
class FirstFrameGate
{
public:
    FirstFrameGate() = default;
    FirstFrameGate(const FirstFrameGate &) = delete;
    FirstFrameGate &operator=(const FirstFrameGate &) = delete;

    /// Opens the gate: the actions waiting run now, in the order they came, and every waiting
    /// coroutine resumes from the event loop. Later calls do nothing.
    void open();

    [[nodiscard]] bool isOpen() const { return m_opened.isSet(); }

    /// `co_await gate.opened()` returns once the gate is open (at once if it is).
    [[nodiscard]] OneShotEvent::Awaiter opened() { return m_opened.wait(); }

    /// Runs `action` once the gate is open, at once if it is; nothing when `context` is gone by then.
    void whenOpen(QObject *context, std::function<void()> action);

private:
    OneShotEvent m_opened;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_actions;
};

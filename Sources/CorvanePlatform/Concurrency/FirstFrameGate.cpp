#include "FirstFrameGate.h"

void FirstFrameGate::open()
{
    if (isOpen())
        return;
    m_opened.set();
    const auto actions = std::exchange(m_actions, {});
    for (const auto &[context, action] : actions) {
        if (context)
            action();
    }
}

void FirstFrameGate::whenOpen(QObject *context, std::function<void()> action)
{
    if (isOpen()) {
        action();
        return;
    }
    m_actions.emplace_back(context, std::move(action));
}

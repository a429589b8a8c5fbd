#pragma once

#include <QtCore/QObject>

#include <atomic>

namespace TestKit {

/// Runs `function` on the thread of `context` and returns once it ran there, as
/// QMetaObject::invokeMethod with Qt::BlockingQueuedConnection does. Qt hands the call over and
/// back through its own locks, which ThreadSanitizer cannot see in a Qt not built with it; it
/// would then read the caller's variables, written by one thread and read by the other, as
/// races. The two atomics carry that same order where it sees it.
template<class Function>
void callBlocking(QObject *context, Function function)
{
    std::atomic<bool> handedOver = false;
    std::atomic<bool> ran = false;
    handedOver.store(true, std::memory_order_release);
    QMetaObject::invokeMethod(
        context,
        [&] {
            static_cast<void>(handedOver.load(std::memory_order_acquire));
            function();
            ran.store(true, std::memory_order_release);
        },
        Qt::BlockingQueuedConnection);
    static_cast<void>(ran.load(std::memory_order_acquire));
}

} // namespace TestKit

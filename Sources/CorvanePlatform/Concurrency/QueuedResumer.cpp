#include "QueuedResumer.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>

QueuedResumer::QueuedResumer() = default;

QueuedResumer::QueuedResumer([[maybe_unused]] QueuedResumer &&other) noexcept
{
    Q_ASSERT(!other.m_context);
}

// Deleting the context drops a queued resume; it may also happen from inside that very call
// (the resumed coroutine ends its await), which Qt allows for the receiver of an event.
QueuedResumer::~QueuedResumer() = default;

void QueuedResumer::arm(std::coroutine_handle<> handle)
{
    m_handle = handle;
    m_context = std::make_unique<QObject>();
}

void QueuedResumer::resume()
{
    if (m_queued.test_and_set())
        return;
    Q_ASSERT(m_context);
    QMetaObject::invokeMethod(
        m_context.get(), [handle = m_handle] { handle.resume(); }, Qt::QueuedConnection);
}

#include "QueuedResumer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QThread>

#include <unordered_map>
#include <utility>

namespace {

/// The resumes queued and not yet delivered, by context. A coroutine suspended for good is
/// referred to by nothing but the queued resume and the callbacks it registered itself (a
/// token's, a clock's): were the resume dropped, its frame, its task's handle and token would
/// keep one another alive forever. The application's event loop ends before the objects whose
/// destructors cancel their tasks, so the application delivers what is still queued as it ends
/// (a post routine, while it still exists), and cancelled tasks end as they would have in the
/// loop.
class PendingResumes
{
public:
    static PendingResumes &of()
    {
        static PendingResumes pending;
        return pending;
    }

    void add(QObject *context, QThread *thread)
    {
        const QMutexLocker locker(&m_lock);
        m_contexts.insert_or_assign(context, Entry{thread, ++m_serial});
        const QCoreApplication *application = QCoreApplication::instance();
        if (application && thread == application->thread() && !m_deliverAtExit) {
            m_deliverAtExit = true;
            qAddPostRoutine(&PendingResumes::deliverAtExit);
        }
    }

    void remove(QObject *context)
    {
        const QMutexLocker locker(&m_lock);
        m_contexts.erase(context);
    }

private:
    struct Entry {
        QThread *thread;
        quint64 serial; ///< tells a context from a later one at the same address
    };

    /// One queued resume of `thread` and its serial; no context when there is none.
    std::pair<QObject *, quint64> next(QThread *thread)
    {
        const QMutexLocker locker(&m_lock);
        for (const auto &[context, entry] : m_contexts) {
            if (entry.thread == thread)
                return {context, entry.serial};
        }
        return {nullptr, 0};
    }

    /// Forgets a resume whose event was not there to deliver, so it is not tried again.
    void forgetUndelivered(QObject *context, quint64 serial)
    {
        const QMutexLocker locker(&m_lock);
        if (const auto found = m_contexts.find(context); found != m_contexts.end() && found->second.serial == serial)
            m_contexts.erase(found);
    }

    static void deliverAtExit()
    {
        PendingResumes &pending = of();
        QThread *const thread = QThread::currentThread();
        // A resumed coroutine may queue more (a finished task wakes its waiters); one that
        // never honours its cancellation would queue them for ever, hence the bound.
        for (int delivered = 0; delivered < 100'000; ++delivered) {
            const auto [context, serial] = pending.next(thread);
            if (context == nullptr)
                break;
            QCoreApplication::sendPostedEvents(context, QEvent::MetaCall);
            pending.forgetUndelivered(context, serial);
        }
        const QMutexLocker locker(&pending.m_lock);
        pending.m_deliverAtExit = false; // a later application object registers afresh
    }

    QMutex m_lock;
    std::unordered_map<QObject *, Entry> m_contexts;
    quint64 m_serial = 0;
    bool m_deliverAtExit = false;
};

} // namespace

QueuedResumer::QueuedResumer() = default;

QueuedResumer::QueuedResumer([[maybe_unused]] QueuedResumer &&other) noexcept
{
    Q_ASSERT(!other.m_context);
}

// Deleting the context drops a queued resume; it may also happen from inside that very call
// (the resumed coroutine ends its await), which Qt allows for the receiver of an event.
QueuedResumer::~QueuedResumer()
{
    if (m_context && m_queued.test())
        PendingResumes::of().remove(m_context.get());
}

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
    QObject *const context = m_context.get();
    PendingResumes::of().add(context, context->thread());
    QMetaObject::invokeMethod(
        context,
        [context, handle = m_handle] {
            PendingResumes::of().remove(context);
            handle.resume();
        },
        Qt::QueuedConnection);
}

// Counts how often the GUI thread of a Qt program wakes, without touching the program: loaded
// with LD_PRELOAD, it starts with the application object and, when the program ends, prints to
// standard error the wake-ups of the main thread's event loop and the timer events it handled,
// by the class of the object that received them.
//
//   CORVANE_WAKE_WARMUP  seconds from the application's creation before counting (default 5)
//
// The counting itself adds no timer: the warm-up ends at the first wake after it.
#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QHash>
#include <QtCore/QObject>

#include <algorithm>
#include <cstdio>

namespace {

class WakeCounter final : public QObject
{
public:
    WakeCounter()
    {
        bool ok = false;
        const double warmup = qEnvironmentVariable("CORVANE_WAKE_WARMUP").toDouble(&ok);
        m_warmupMs = ok && warmup >= 0 ? qint64(warmup * 1000) : 5000;
        m_sinceStart.start();
        QCoreApplication::instance()->installEventFilter(this);
        if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
            connect(dispatcher, &QAbstractEventDispatcher::awake, this, &WakeCounter::awake, Qt::DirectConnection);
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &WakeCounter::report);
    }

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && counting()) {
            ++m_timerEvents;
            ++m_timersByClass[receiver ? receiver->metaObject()->className() : "?"];
        }
        return false;
    }

private:
    bool counting()
    {
        if (!m_counting && m_sinceStart.elapsed() >= m_warmupMs) {
            m_counting = true;
            m_span.start();
        }
        return m_counting;
    }

    void awake()
    {
        if (counting())
            ++m_wakes;
    }

    void report()
    {
        if (!m_counting) {
            std::fprintf(stderr, "wake-counter: ended within the warm-up; nothing counted\n");
            return;
        }
        const double seconds = double(m_span.elapsed()) / 1000.0;
        std::fprintf(stderr, "wake-counter: %.1f s counted: %lld wake-ups (%.2f/s), %lld timer events (%.2f/s)\n",
                     seconds, m_wakes, m_wakes / seconds, m_timerEvents, m_timerEvents / seconds);
        QList<std::pair<qint64, QByteArray>> byCount;
        for (auto it = m_timersByClass.cbegin(); it != m_timersByClass.cend(); ++it)
            byCount.append({it.value(), it.key()});
        std::sort(byCount.begin(), byCount.end(), std::greater<>());
        for (const auto &[count, name] : byCount)
            std::fprintf(stderr, "wake-counter:   %6lld timer events to %s\n", count, name.constData());
        std::fflush(stderr);
    }

    QElapsedTimer m_sinceStart;
    QElapsedTimer m_span;
    qint64 m_warmupMs = 5000;
    bool m_counting = false;
    long long m_wakes = 0;
    long long m_timerEvents = 0;
    QHash<QByteArray, qint64> m_timersByClass;
};

void startCounting()
{
    // A child of the application object: it goes with it.
    auto *counter = new WakeCounter();
    counter->setParent(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startCounting)

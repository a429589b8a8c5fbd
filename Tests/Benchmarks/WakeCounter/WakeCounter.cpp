// Counts how often the GUI thread of a Qt program wakes, without touching the program: loaded
// with LD_PRELOAD, it starts with the application object and, when the program ends, prints to
// standard error the wake-ups of the main thread's event loop and the timer events it handled,
// by the class of the object that received them, and the other events that can start a wake
// (calls posted from threads, socket activity) the same way.
//
//   CORVANE_WAKE_WARMUP  seconds from the application's creation before counting (default 5)
//
// The counting itself adds no timer: the warm-up ends at the first wake after it. SIGTERM ends
// a program that does not handle it itself the way its own quit would, so the report is printed.
#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QMetaEnum>
#include <QtCore/QObject>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int quitPipe[2] = {-1, -1};

void quitOnTerm(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(quitPipe[1], &byte, 1);
}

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
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, quitPipe) == 0) {
            auto *notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, QCoreApplication::instance(), &QCoreApplication::quit);
            struct sigaction action {};
            action.sa_handler = quitOnTerm;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            sigaction(SIGTERM, &action, nullptr);
        }
    }

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!counting())
            return false;
        switch (event->type()) {
        case QEvent::Timer:
            ++m_timerEvents;
            ++m_timersByClass[receiver ? timerName(receiver) : QByteArray("?")];
            break;
        case QEvent::MetaCall:
        case QEvent::SockAct:
        case QEvent::SockClose:
        case QEvent::DeferredDelete: {
            QByteArray name = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
            name += " to " + (receiver ? className(receiver) : QByteArray("?"));
            if (auto *notifier = qobject_cast<QSocketNotifier *>(receiver))
                name += " on " + QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(notifier->socket())).toUtf8();
            ++m_eventsByClass[name];
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    bool counting()
    {
        if (!m_counting && m_sinceStart.elapsed() >= m_warmupMs)
            m_counting = true;
        return m_counting;
    }

    /// The receiver's own class, also for a class that has no meta-object of its own.
    static QByteArray className(QObject *receiver)
    {
        QByteArray name = receiver->metaObject()->className();
        if (name == "QObject") {
            int status = 0;
            std::unique_ptr<char, decltype(&std::free)> real(
                abi::__cxa_demangle(typeid(*receiver).name(), nullptr, nullptr, &status), &std::free);
            if (status == 0 && real)
                name = real.get();
        }
        if (QObject *parent = receiver->parent())
            name += QByteArray(" in ") + parent->metaObject()->className();
        return name;
    }

    /// A QTimer by what it serves: its interval and its parent's class (or its name).
    static QByteArray timerName(QObject *receiver)
    {
        if (!qobject_cast<QTimer *>(receiver))
            return className(receiver);
        QByteArray name = receiver->metaObject()->className();
        if (auto *timer = qobject_cast<QTimer *>(receiver)) {
            name += " " + QByteArray::number(timer->interval()) + " ms";
            if (!timer->objectName().isEmpty())
                name += " \"" + timer->objectName().toUtf8() + '"';
        }
        if (QObject *parent = receiver->parent())
            name += QByteArray(" in ") + parent->metaObject()->className();
        return name;
    }

    void awake()
    {
        if (counting())
            ++m_wakes;
    }

    void report()
    {
        const double seconds = double(m_sinceStart.elapsed() - m_warmupMs) / 1000.0;
        if (seconds <= 0) {
            std::fprintf(stderr, "wake-counter: ended within the warm-up; nothing counted\n");
            return;
        }
        std::fprintf(stderr, "wake-counter: %.1f s counted: %lld wake-ups (%.2f/s), %lld timer events (%.2f/s)\n",
                     seconds, m_wakes, m_wakes / seconds, m_timerEvents, m_timerEvents / seconds);
        printByCount(m_timersByClass, "timer events to ");
        printByCount(m_eventsByClass, "");
        std::fflush(stderr);
    }

    static void printByCount(const QHash<QByteArray, qint64> &counts, const char *prefix)
    {
        QList<std::pair<qint64, QByteArray>> byCount;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            byCount.append({it.value(), it.key()});
        std::sort(byCount.begin(), byCount.end(), std::greater<>());
        for (const auto &[count, name] : byCount)
            std::fprintf(stderr, "wake-counter:   %6lld %s%s\n", count, prefix, name.constData());
    }

    QElapsedTimer m_sinceStart;
    qint64 m_warmupMs = 5000;
    bool m_counting = false;
    long long m_wakes = 0;
    long long m_timerEvents = 0;
    QHash<QByteArray, qint64> m_timersByClass;
    QHash<QByteArray, qint64> m_eventsByClass;
};

void startCounting()
{
    // A child of the application object: it goes with it.
    auto *counter = new WakeCounter();
    counter->setParent(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startCounting)

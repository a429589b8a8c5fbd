// A window of another process for the agent's end-to-end test, whose policy refuses to act on
// the test's own windows: one button, away from the screen's middle where the pointer rests.
// Once the window is drawn it writes "ready <window id> <x> <y>" (the button's middle in the
// window) to its output, and "clicked" each time the button is pressed.
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <csignal>
#include <cstdio>
#include <functional>
#include <utility>
#include <sys/prctl.h>

namespace {

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

/// Runs its action once, after the first exposure of the window it watches.
class ExposureWatch : public QObject
{
public:
    explicit ExposureWatch(std::function<void()> action) : m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_action && static_cast<QWindow *>(watched)->isExposed())
            QTimer::singleShot(0, this, std::exchange(m_action, {}));
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

int main(int argc, char **argv)
{
    // Nothing outlives the test that started it.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Corvane agent test window"));
    auto *button = new QPushButton(QStringLiteral("Archive"), &window);
    button->setGeometry(40, 30, 120, 40);
    QObject::connect(button, &QPushButton::clicked, [] { say("clicked"); });
    window.setGeometry(40, 40, 240, 120);
    window.show();

    // The window draws itself while its first exposure is handled: announced right after.
    ExposureWatch watch([&] {
        const QPoint middle = button->geometry().center();
        say("ready " + QByteArray::number(qulonglong(window.winId())) + ' ' + QByteArray::number(middle.x()) + ' '
            + QByteArray::number(middle.y()));
    });
    window.windowHandle()->installEventFilter(&watch);
    return app.exec();
}

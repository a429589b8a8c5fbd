// A window that takes the keyboard focus and writes every key event it receives to standard
// output: "press 23", "release 23" (X keycodes), after "ready" once it is shown and focused.
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QRasterWindow>

#include <cstdio>

namespace {

class KeyLoggerWindow final : public QRasterWindow
{
protected:
    void exposeEvent(QExposeEvent *event) override
    {
        QRasterWindow::exposeEvent(event);
        if (isExposed() && !m_announced) {
            m_announced = true;
            requestActivate();
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
    void keyPressEvent(QKeyEvent *event) override { write("press", event); }
    void keyReleaseEvent(QKeyEvent *event) override { write("release", event); }

private:
    static void write(const char *kind, const QKeyEvent *event)
    {
        std::printf("%s %u%s\n", kind, event->nativeScanCode(), event->isAutoRepeat() ? " repeat" : "");
        std::fflush(stdout);
    }

    bool m_announced = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    KeyLoggerWindow window;
    window.setGeometry(0, 0, 640, 480);
    window.show();
    return QGuiApplication::exec();
}

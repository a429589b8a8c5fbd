#include "CorvaneServices/Input/XcbKeyboardGrab.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <QtTest/QTest>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace XcbKeyboardGrabTest {

namespace {

/// Another X client on the display: what the rest of the desktop sees of the grab.
class OtherClient
{
public:
    explicit OtherClient(const QByteArray &display)
    {
        m_connection = xcb_connect(display.constData(), nullptr);
        if (!xcb_connection_has_error(m_connection))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~OtherClient() { xcb_disconnect(m_connection); }

    [[nodiscard]] bool isConnected() const { return !xcb_connection_has_error(m_connection); }

    /// Whether this client could take the keyboard (and then gives it back at once).
    bool canGrabKeyboard()
    {
        return finish(xcb_grab_keyboard_reply(
                          m_connection,
                          xcb_grab_keyboard(m_connection, 0, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC,
                                            XCB_GRAB_MODE_ASYNC),
                          nullptr),
                      [this] { xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME); });
    }

    /// Whether this client could take the pointer (and then gives it back at once).
    bool canGrabPointer()
    {
        return finish(xcb_grab_pointer_reply(m_connection,
                                             xcb_grab_pointer(m_connection, 0, m_root, XCB_EVENT_MASK_BUTTON_PRESS,
                                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                                                              XCB_NONE, XCB_CURRENT_TIME),
                                             nullptr),
                      [this] { xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME); });
    }

private:
    template<class Reply, class Undo>
    bool finish(Reply *reply, Undo undo)
    {
        const bool success = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        if (success) {
            undo();
            xcb_flush(m_connection);
        }
        return success;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
};

} // namespace

/// Grabs the keyboard of a private Xvfb display.
class tst_XcbKeyboardGrab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keyboardIsTakenAndPointerStaysFree();
    void grabLetsGoAtItsDeadlineByItself();
    void withoutDisplayNothingIsGrabbed();

private:
    QProcess m_xvfb;
    QByteArray m_display;
};

void tst_XcbKeyboardGrab::initTestCase()
{
    const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
    if (xvfb.isEmpty())
        QSKIP("Xvfb is not installed");
    // Let Xvfb pick a free display and tell us its number; no server reset between clients.
    m_xvfb.setProgram(xvfb);
    m_xvfb.setArguments({u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"640x480x24"_s, u"-nolisten"_s, u"tcp"_s,
                           u"-noreset"_s});
    m_xvfb.start();
    QVERIFY(m_xvfb.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), 10000);
    m_display = ':' + m_xvfb.readLine().trimmed();
    QVERIFY(OtherClient(m_display).isConnected());
}

void tst_XcbKeyboardGrab::cleanupTestCase()
{
    if (m_xvfb.state() == QProcess::NotRunning)
        return;
    m_xvfb.terminate();
    if (!m_xvfb.waitForFinished(2000))
        m_xvfb.kill();
}

void tst_XcbKeyboardGrab::keyboardIsTakenAndPointerStaysFree()
{
    XcbKeyboardGrab grab(m_display);
    QVERIFY(grab.isSupported());
    OtherClient other(m_display);
    QVERIFY(other.canGrabKeyboard());

    QVERIFY(grab.grab(std::chrono::seconds(30)));
    QVERIFY(grab.isGrabbed());
    QVERIFY(grab.grab(std::chrono::seconds(30))); // already held
    // Every key now goes to the grab, which throws it away; nobody else can take the keyboard.
    QVERIFY(!other.canGrabKeyboard());
    QVERIFY(other.canGrabPointer());

    grab.release();
    QVERIFY(!grab.isGrabbed());
    QVERIFY(other.canGrabKeyboard());
    grab.release();
}

void tst_XcbKeyboardGrab::grabLetsGoAtItsDeadlineByItself()
{
    XcbKeyboardGrab grab(m_display);
    OtherClient other(m_display);
    QVERIFY(grab.grab(std::chrono::milliseconds(400)));
    QVERIFY(!other.canGrabKeyboard());

    // No event loop runs here: the grab's own thread lets go.
    QThread::msleep(700);
    QVERIFY(!grab.isGrabbed());
    QVERIFY(other.canGrabKeyboard());

    // It can be taken again afterwards.
    QVERIFY(grab.grab(std::chrono::seconds(30)));
    QVERIFY(!other.canGrabKeyboard());
}

void tst_XcbKeyboardGrab::withoutDisplayNothingIsGrabbed()
{
    XcbKeyboardGrab grab(":4093"_ba);
    QVERIFY(!grab.isSupported());
    QVERIFY(!grab.grab(std::chrono::seconds(5)));
    QVERIFY(!grab.isGrabbed());

    XcbKeyboardGrab expired(m_display);
    QVERIFY(!expired.grab(std::chrono::seconds(-1)));
    QVERIFY(!expired.grab(std::chrono::seconds(0)));
    QVERIFY(!expired.isGrabbed());
}

} // namespace XcbKeyboardGrabTest

QTEST_GUILESS_MAIN(XcbKeyboardGrabTest::tst_XcbKeyboardGrab)
#include "tst_XcbKeyboardGrab.moc"

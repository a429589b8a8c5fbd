#include "CorvaneServices/Agent/CuaMCPClient.h"
#include "CorvanePlatform/Json/JsonValue.h"

#include "PrivateWindowManager.h"
#include "PrivateXServer.h"
#include "ScaledWaits.h"

#include <QCoro/QCoroTask>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QRasterWindow>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace AgentDriverStackingTest {

namespace {

const QString stackingDriverPath = QStringLiteral(CORVANE_AGENT_DRIVER);
const QString coveredText = u"Another window lies over that point of the target window, so nothing was pressed. "
                            u"Observe the window again."_s;

/// A window of one colour that counts the presses and wheel turns it gets.
class StackingTestWindow : public QRasterWindow
{
public:
    explicit StackingTestWindow(QColor colour) : m_colour(colour) {}

    QList<Qt::MouseButton> presses;
    int wheelTurns = 0;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(0, 0), size()), m_colour); }
    void mousePressEvent(QMouseEvent *event) override { presses.append(event->button()); }
    void wheelEvent(QWheelEvent *) override { ++wheelTurns; }

private:
    QColor m_colour;
};

/// How the window over the target's point stays where it is.
enum class Cover {
    stackedOver, ///< an ordinary window that was opened later
    keptAbove,   ///< a window the window manager keeps above the others
    panel,       ///< a panel outside the window manager's stacking, as Corvane's own
};

Qt::WindowFlags coverFlags(Cover cover)
{
    switch (cover) {
    case Cover::stackedOver:
        return Qt::Window;
    case Cover::keptAbove:
        return Qt::Window | Qt::WindowStaysOnTopHint;
    case Cover::panel:
        return Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint;
    }
    return Qt::Window;
}

} // namespace

} // namespace AgentDriverStackingTest

Q_DECLARE_METATYPE(AgentDriverStackingTest::Cover)

namespace AgentDriverStackingTest {

/// The desktop driver's pointer actions on a private X server under a window manager, with
/// another window over the point aimed at: the target is raised first, and a press that would
/// still land on another window is refused with nothing pressed.
class tst_AgentDriverStacking : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        startPrivateXServer("1024x768x24");
        // Run from a Wayland desktop's terminal, the driver would take it for its desktop.
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("XDG_SESSION_TYPE");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pressesLandOnlyOnTheTarget_data();
    void pressesLandOnlyOnTheTarget();

private:
    PrivateWindowManager m_windowManager;
    CuaMCPClient m_client;
};

void tst_AgentDriverStacking::initTestCase()
{
    if (qgetenv("QT_QPA_PLATFORM") != "xcb")
        QSKIP("Xvfb is not installed");
    if (!PrivateWindowManager::isInstalled())
        QSKIP("openbox is not installed");
    QVERIFY2(m_windowManager.start(), qPrintable(m_windowManager.error()));
    const std::optional<AgentError> failure = QCoro::waitFor(m_client.connect(stackingDriverPath));
    QVERIFY2(!failure, qPrintable(failure ? failure->message : QString()));
}

void tst_AgentDriverStacking::cleanupTestCase()
{
    m_windowManager.stop();
}

void tst_AgentDriverStacking::pressesLandOnlyOnTheTarget_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<Cover>("cover");
    QTest::addColumn<bool>("pressed"); // else refused, nothing pressed anywhere

    for (const QString &tool : {u"click"_s, u"double_click"_s, u"right_click"_s, u"scroll"_s, u"drag"_s}) {
        QTest::addRow("%s under a window stacked over the target", qPrintable(tool)) << tool << Cover::stackedOver << true;
        QTest::addRow("%s under a window kept above", qPrintable(tool)) << tool << Cover::keptAbove << false;
        QTest::addRow("%s under a panel outside the window manager", qPrintable(tool)) << tool << Cover::panel << false;
    }
}

void tst_AgentDriverStacking::pressesLandOnlyOnTheTarget()
{
    QFETCH(QString, tool);
    QFETCH(Cover, cover);
    QFETCH(bool, pressed);

    StackingTestWindow target(QColor(0x33, 0x66, 0xcc));
    target.setTitle(u"Stacking target"_s);
    target.setGeometry(120, 140, 400, 300);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target, TestWait::scaled(30'000)));
    QTRY_VERIFY(target.isActive());

    // The cover lies over the target's lower right part, opened after it and so above it.
    StackingTestWindow over(QColor(0xcc, 0x66, 0x33));
    over.setFlags(coverFlags(cover));
    over.setTitle(u"Stacking cover"_s);
    const QRect shown = target.geometry();
    over.setGeometry(shown.x() + 200, shown.y() + 120, 360, 280);
    over.show();
    QVERIFY(QTest::qWaitForWindowExposed(&over, TestWait::scaled(30'000)));
    if (cover != Cover::panel)
        QTRY_VERIFY(over.isActive());

    const QJsonObject window{{u"pid"_s, qint64(::getpid())}, {u"window_id"_s, qint64(target.winId())}};
    const CuaMCPClient::Result state = QCoro::waitFor(m_client.call(u"get_window_state"_s, window));
    QVERIFY(state && Json::boolean((*state)[u"isError"_s]) == false);
    QCOMPARE(Json::number((*state)[u"structuredContent"_s][u"screenshot_scale"_s]), 1.0);

    // (300, 200) of the target lies under the cover; (20, 20) does not.
    QJsonObject arguments = window;
    if (tool == u"drag"_s) {
        for (const auto &[key, value] : {std::pair{u"from_x"_s, 20}, {u"from_y"_s, 20}, {u"to_x"_s, 300}, {u"to_y"_s, 200}})
            arguments.insert(key, value);
    } else {
        arguments.insert(u"x"_s, 300);
        arguments.insert(u"y"_s, 200);
        if (tool == u"scroll"_s) {
            arguments.insert(u"direction"_s, u"down"_s);
            arguments.insert(u"amount"_s, 2);
        }
    }
    const CuaMCPClient::Result result = QCoro::waitFor(m_client.call(tool, QJsonValue(arguments)));
    QVERIFY(result);
    if (pressed) {
        QCOMPARE(Json::boolean((*result)[u"isError"_s]), false);
        if (tool == u"scroll"_s)
            QTRY_VERIFY(target.wheelTurns > 0);
        else
            QTRY_COMPARE(target.presses.size(), tool == u"double_click"_s ? 2 : 1);
        QCOMPARE(target.presses.value(0, Qt::LeftButton), tool == u"right_click"_s ? Qt::RightButton : Qt::LeftButton);
    } else {
        QCOMPARE(Json::boolean((*result)[u"isError"_s]), true);
        QCOMPARE(Json::string((*result)[u"structuredContent"_s][u"error"_s]), coveredText);
    }
    // Whatever was pressed reached the target: the window over it never got a press or a turn.
    QCoreApplication::processEvents();
    QCOMPARE(over.presses.size(), 0);
    QCOMPARE(over.wheelTurns, 0);
    if (!pressed) {
        QCOMPARE(target.presses.size(), 0);
        QCOMPARE(target.wheelTurns, 0);
    }
}

} // namespace AgentDriverStackingTest

QTEST_MAIN(AgentDriverStackingTest::tst_AgentDriverStacking)
#include "tst_AgentDriverStacking.moc"

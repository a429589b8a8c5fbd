#include "CorvaneServices/Agent/CuaMCPClient.h"

#include "PrivateXServer.h"
#include "SanitizerSlowdown.h"

#include <QCoro/QCoroTask>
#include <QtCore/QDeadlineTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <functional>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace AgentDriverAccessibilityTest {

namespace {

const QString accessibleDriverPath = QStringLiteral(CORVANE_AGENT_DRIVER);

/// The first element of an observation with that role and name.
AgentJSON findElement(const AgentJSON &state, const QString &role, const QString &name)
{
    for (const AgentJSON &element : state[u"structuredContent"_s][u"elements"_s].array())
        if (element[u"role"_s].string() == role && element[u"name"_s].string() == name)
            return element;
    return {};
}

} // namespace

class tst_AgentDriverAccessibility : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        startPrivateXServer("1024x768x24");
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("XDG_SESSION_TYPE");
        // This test's own window publishes its accessibility tree whatever the desktop says.
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }

private slots:
    void initTestCase();
    void elementsAreObserved();
    void clickOnAnElement();
    void setValueOfAnElement();

private:
    /// The first element with that role and name once the window's tree shows it (and `accept`
    /// takes it), and the observation it was found in; null when it is not there in time. A wall-clock bound: each
    /// look may take the driver's D-Bus timeouts when the accessibility registry is stuck, which
    /// a step-counting QTRY loop would multiply into a hang.
    AgentJSON waitForElement(const QString &role, const QString &name, AgentJSON *state = nullptr,
                             const std::function<bool(const AgentJSON &)> &accept = {})
    {
        const QDeadlineTimer deadline(30'000 * sanitizerSlowdown);
        for (;;) {
            const CuaMCPClient::Result observed = call(u"get_window_state"_s, {});
            if (observed) {
                AgentJSON element = findElement(*observed, role, name);
                if (element.object() && (!accept || accept(element))) {
                    if (state)
                        *state = *observed;
                    return element;
                }
            }
            if (deadline.hasExpired())
                return {};
            QTest::qWait(100);
        }
    }

    CuaMCPClient::Result call(const QString &name, AgentJSON::Object arguments)
    {
        arguments.insert(u"pid"_s, qint64(::getpid()));
        arguments.insert(u"window_id"_s, qint64(m_window.winId()));
        return QCoro::waitFor(m_client.call(name, arguments));
    }

    QWidget m_window;
    QLineEdit *m_subject = nullptr;
    int m_archived = 0;
    CuaMCPClient m_client;
};

void tst_AgentDriverAccessibility::initTestCase()
{
    if (qgetenv("QT_QPA_PLATFORM") != "xcb")
        QSKIP("Xvfb is not installed");
    m_window.setWindowTitle(u"Corvane accessible test"_s);
    auto *layout = new QVBoxLayout(&m_window);
    m_subject = new QLineEdit(&m_window);
    m_subject->setAccessibleName(u"Subject"_s);
    auto *archive = new QPushButton(u"Archive"_s, &m_window);
    connect(archive, &QPushButton::clicked, this, [this] { ++m_archived; });
    layout->addWidget(m_subject);
    layout->addWidget(archive);
    m_window.setGeometry(50, 50, 300, 120);
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.windowHandle()));
    const std::optional<AgentError> failure = QCoro::waitFor(m_client.connect(accessibleDriverPath));
    QVERIFY2(!failure, qPrintable(failure ? failure->message : QString()));
    const CuaMCPClient::Result permissions = QCoro::waitFor(m_client.call(u"check_permissions"_s, AgentJSON{{u"prompt"_s, false}}));
    if ((*permissions)[u"structuredContent"_s][u"accessibility_tree"_s].boolean() != true)
        QSKIP("This session runs no accessibility bus");
}

void tst_AgentDriverAccessibility::elementsAreObserved()
{
    // The tree is published once the application has registered on the accessibility bus.
    const AgentJSON button = waitForElement(u"push button"_s, u"Archive"_s);
    QVERIFY2(button.object(), "the accessibility bus did not publish the test window's elements in time");
    const AgentJSON state = *call(u"get_window_state"_s, {});
    const AgentJSON subject = findElement(state, u"text"_s, u"Subject"_s);
    QVERIFY(subject.object());
    QVERIFY(subject[u"states"_s].array().contains(AgentJSON(u"editable"_s)));
    QVERIFY(subject[u"element_token"_s].string());
    QVERIFY(subject[u"element_index"_s].integer());
    // Bounds are in the window's picture: the button lies below the text field.
    QVERIFY(*button[u"bounds"_s][u"y"_s].number() > *subject[u"bounds"_s][u"y"_s].number());
}

void tst_AgentDriverAccessibility::clickOnAnElement()
{
    const AgentJSON button = waitForElement(u"push button"_s, u"Archive"_s);
    QVERIFY2(button.object(), "the accessibility bus did not publish the test window's elements in time");
    const CuaMCPClient::Result clicked = call(u"click"_s, {{u"element_token"_s, button[u"element_token"_s]}});
    QCOMPARE((*clicked)[u"isError"_s].boolean(), false);
    QTRY_COMPARE(m_archived, 1);
    const CuaMCPClient::Result gone = call(u"click"_s, {{u"element_token"_s, u":1.999|/nothing"_s}});
    QCOMPARE((*gone)[u"isError"_s].boolean(), true);
    QCOMPARE(m_archived, 1);
}

void tst_AgentDriverAccessibility::setValueOfAnElement()
{
    AgentJSON state;
    const AgentJSON subject = waitForElement(u"text"_s, u"Subject"_s, &state);
    QVERIFY2(subject.object(), "the accessibility bus did not publish the test window's elements in time");
    const CuaMCPClient::Result set = call(u"set_value"_s, {{u"element_index"_s, subject[u"element_index"_s]},
                                                           {u"snapshot_id"_s, state[u"structuredContent"_s][u"snapshot_id"_s]},
                                                           {u"value"_s, u"Quarterly report"_s}});
    QCOMPARE((*set)[u"isError"_s].boolean(), false);
    QTRY_COMPARE(m_subject->text(), u"Quarterly report"_s);
    const AgentJSON typed = waitForElement(u"text"_s, u"Subject"_s, nullptr, [](const AgentJSON &element) {
        return element[u"text"_s].string() == u"Quarterly report"_s;
    });
    QCOMPARE(typed[u"text"_s].string(), u"Quarterly report"_s);
}

} // namespace AgentDriverAccessibilityTest

// Widgets need their application object, which the shared test registration gives only for
// QCoreApplication and QGuiApplication.
CORVANE_REGISTER_TEST(AgentDriverAccessibilityTest::tst_AgentDriverAccessibility, QTEST_QAPP_SETUP(QApplication))
#include "tst_AgentDriverAccessibility.moc"

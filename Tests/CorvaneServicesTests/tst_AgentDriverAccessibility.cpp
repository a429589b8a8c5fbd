#include "CorvaneServices/Agent/CuaMCPClient.h"
#include "CorvanePlatform/Json/JsonValue.h"

#include "AccessibilityRegistry.h"
#include "PrivateXServer.h"
#include "CorvanePlatform/Core/BuildSlowdown.h"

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
QJsonValue findElement(const QJsonValue &state, const QString &role, const QString &name)
{
    for (const QJsonValue &element : state[u"structuredContent"_s][u"elements"_s].toArray())
        if (Json::string(element[u"role"_s]) == role && Json::string(element[u"name"_s]) == name)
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
        registryRunning = startAccessibilityRegistry();
    }

private slots:
    void initTestCase();
    void elementsAreObserved();
    void clickOnAnElement();
    void setValueOfAnElement();

private:
    static inline bool registryRunning = false;

    /// The first element with that role and name once the window's tree shows it (and `accept`
    /// takes it), and the observation it was found in; null when it is not there in time. A wall-clock bound: each
    /// look may take the driver's D-Bus timeouts when the accessibility registry is stuck, which
    /// a step-counting QTRY loop would multiply into a hang.
    QJsonValue waitForElement(const QString &role, const QString &name, QJsonValue *state = nullptr,
                             const std::function<bool(const QJsonValue &)> &accept = {})
    {
        const QDeadlineTimer deadline(30'000 * buildSlowdown);
        for (;;) {
            const CuaMCPClient::Result observed = call(u"get_window_state"_s, {});
            if (observed) {
                QJsonValue element = findElement(*observed, role, name);
                if (element.isObject() && (!accept || accept(element))) {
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

    CuaMCPClient::Result call(const QString &name, QJsonObject arguments)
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
    const CuaMCPClient::Result permissions = QCoro::waitFor(m_client.call(u"check_permissions"_s, QJsonObject{{u"prompt"_s, false}}));
    if (Json::boolean((*permissions)[u"structuredContent"_s][u"accessibility_tree"_s]) != true)
        QSKIP("This session runs no accessibility bus");
    QVERIFY2(registryRunning, "the accessibility registry did not start on the session's accessibility bus");
    // A stuck registry leaves the tree unpublished: say so once, inside the program's time limit,
    // rather than once per test.
    QVERIFY2(waitForElement(u"push button"_s, u"Archive"_s).isObject(),
             "the accessibility bus did not publish the test window's elements in time");
}

void tst_AgentDriverAccessibility::elementsAreObserved()
{
    // The tree is published once the application has registered on the accessibility bus.
    const QJsonValue button = waitForElement(u"push button"_s, u"Archive"_s);
    QVERIFY2(button.isObject(), "the accessibility bus did not publish the test window's elements in time");
    const QJsonValue state = *call(u"get_window_state"_s, {});
    const QJsonValue subject = findElement(state, u"text"_s, u"Subject"_s);
    QVERIFY(subject.isObject());
    QVERIFY(subject[u"states"_s].toArray().contains(QJsonValue(u"editable"_s)));
    QVERIFY(Json::string(subject[u"element_token"_s]));
    QVERIFY(Json::wholeNumber(subject[u"element_index"_s]));
    // Bounds are in the window's picture: the button lies below the text field.
    QVERIFY(Json::number(button[u"bounds"_s][u"y"_s]) && Json::number(subject[u"bounds"_s][u"y"_s]));
    QVERIFY(button[u"bounds"_s][u"y"_s].toDouble() > subject[u"bounds"_s][u"y"_s].toDouble());
}

void tst_AgentDriverAccessibility::clickOnAnElement()
{
    const QJsonValue button = waitForElement(u"push button"_s, u"Archive"_s);
    QVERIFY2(button.isObject(), "the accessibility bus did not publish the test window's elements in time");
    const CuaMCPClient::Result clicked = call(u"click"_s, {{u"element_token"_s, button[u"element_token"_s]}});
    QCOMPARE(Json::boolean((*clicked)[u"isError"_s]), false);
    QTRY_COMPARE(m_archived, 1);
    const CuaMCPClient::Result gone = call(u"click"_s, {{u"element_token"_s, u":1.999|/nothing"_s}});
    QCOMPARE(Json::boolean((*gone)[u"isError"_s]), true);
    QCOMPARE(m_archived, 1);
}

void tst_AgentDriverAccessibility::setValueOfAnElement()
{
    QJsonValue state;
    const QJsonValue subject = waitForElement(u"text"_s, u"Subject"_s, &state);
    QVERIFY2(subject.isObject(), "the accessibility bus did not publish the test window's elements in time");
    const CuaMCPClient::Result set = call(u"set_value"_s, {{u"element_index"_s, subject[u"element_index"_s]},
                                                           {u"snapshot_id"_s, state[u"structuredContent"_s][u"snapshot_id"_s]},
                                                           {u"value"_s, u"Quarterly report"_s}});
    QCOMPARE(Json::boolean((*set)[u"isError"_s]), false);
    QTRY_COMPARE(m_subject->text(), u"Quarterly report"_s);
    const QJsonValue typed = waitForElement(u"text"_s, u"Subject"_s, nullptr, [](const QJsonValue &element) {
        return Json::string(element[u"text"_s]) == u"Quarterly report"_s;
    });
    QCOMPARE(Json::string(typed[u"text"_s]), u"Quarterly report"_s);
}

} // namespace AgentDriverAccessibilityTest

// Widgets need their application object, which the shared test registration gives only for
// QCoreApplication and QGuiApplication.
CORVANE_REGISTER_TEST(AgentDriverAccessibilityTest::tst_AgentDriverAccessibility, QTEST_QAPP_SETUP(QApplication))
#include "tst_AgentDriverAccessibility.moc"

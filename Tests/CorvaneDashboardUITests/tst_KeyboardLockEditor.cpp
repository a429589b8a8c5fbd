#include "CorvaneFeatures/KeyboardLock/KeyboardLockFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneServices/Input/XcbKeyboardGrab.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace KeyboardLockEditorTest {

namespace {

/// The items below `item` named `name`, in drawing order.
QList<QQuickItem *> lockItemsNamed(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        found.append(lockItemsNamed(child, name));
    }
    return found;
}

/// Whether another client of the display could take the keyboard now (and lets go at once).
bool keyboardIsFree(const QByteArray &display)
{
    XcbKeyboardGrab other(display);
    const bool taken = other.grab(std::chrono::seconds(5));
    other.release();
    return taken;
}

} // namespace

// The keyboard lock section on the model, locking the keyboard of a private Xvfb display: the
// keyboard is taken at the press, the status counts down, and the lock lets go when its time is
// up, without anyone pressing anything.
class tst_KeyboardLockEditor : public QObject
{
    Q_OBJECT

    QProcess m_xvfb;
    QByteArray m_display;

private slots:
    void initTestCase()
    {
        const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        // Xvfb picks a free display and tells its number; no server reset between clients.
        m_xvfb.setProgram(xvfb);
        m_xvfb.setArguments({u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"640x480x24"_s, u"-nolisten"_s,
                             u"tcp"_s, u"-noreset"_s});
        m_xvfb.start();
        QVERIFY(m_xvfb.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), 10000);
        m_display = ':' + m_xvfb.readLine().trimmed();
        QVERIFY(keyboardIsFree(m_display));
    }

    void cleanupTestCase()
    {
        if (m_xvfb.state() == QProcess::NotRunning)
            return;
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(2000))
            m_xvfb.kill();
    }

    void lockEndsOnItsTimer()
    {
        ModelUnderTest test([this](FakeAppModelFactory &factory) {
            factory.keyboardGrab = std::make_unique<XcbKeyboardGrab>(m_display);
        });
        AbstractAppModel &model = *test.model;
        // As the application runs it: the lock's countdown reaches the model once started.
        model.start();
        test.settleAndForget();
        KeyboardLockFeature *lock = model.keyboardLock();
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Editors/KeyboardLock/KeyboardLockEditorSection.qml"_s));
        std::unique_ptr<QObject> made(component.createWithInitialProperties(
            {{u"keyboardLock"_s, QVariant::fromValue(lock)}, {u"drafts"_s, QVariant::fromValue<QObject *>(nullptr)}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *section = qobject_cast<QQuickItem *>(made.get());
        QQuickItem *lockFor = lockItemsNamed(section, u"lockFor"_s).value(0);
        QQuickItem *button = lockItemsNamed(section, u"lockButton"_s).value(0);
        QQuickItem *status = lockItemsNamed(lockItemsNamed(section, u"status"_s).value(0), u"rowValue"_s).value(0);
        QVERIFY(lockFor && button && status);

        // Thirty seconds, chosen in the section, stored at once.
        QMetaObject::invokeMethod(lockItemsNamed(lockFor, u"segment0"_s).value(0), "clicked");
        QCOMPARE(lock->state()->keyboardLockDuration(), 30.0);
        QCOMPARE(model.defaults().value(u"keyboardLockDuration"_s).value_or(QVariant()), QVariant(30.0));

        QMetaObject::invokeMethod(button, "clicked");
        QVERIFY(lock->state()->isKeyboardLocked());
        QVERIFY(!keyboardIsFree(m_display));
        QCOMPARE(status->property("text").toString(), u"Locked · 0:30 left"_s);
        QCOMPARE(button->property("text").toString(), u"Unlock keyboard"_s);
        QVERIFY(!lockFor->isEnabled());
        QVERIFY(!lock->state()->keyboardLockMessage());

        test.factory->manualClock.advance(12);
        QTRY_COMPARE(status->property("text").toString(), u"Locked · 0:18 left"_s);
        QVERIFY(!keyboardIsFree(m_display));

        // Time is up: the keyboard is free again and the section is back to ready.
        test.factory->manualClock.advance(18);
        QTRY_VERIFY(!lock->state()->isKeyboardLocked());
        QVERIFY(keyboardIsFree(m_display));
        QCOMPARE(status->property("text").toString(), u"Ready"_s);
        QCOMPARE(button->property("text").toString(), u"Lock keyboard now"_s);
        QVERIFY(lockFor->isEnabled());
    }

    void unlockButtonLetsGoAtOnce()
    {
        ModelUnderTest test([this](FakeAppModelFactory &factory) {
            factory.keyboardGrab = std::make_unique<XcbKeyboardGrab>(m_display);
        });
        AbstractAppModel &model = *test.model;
        KeyboardLockFeature *lock = model.keyboardLock();
        lock->toggleKeyboardLock();
        QVERIFY(lock->state()->isKeyboardLocked());
        QVERIFY(!keyboardIsFree(m_display));

        lock->toggleKeyboardLock();

        QVERIFY(!lock->state()->isKeyboardLocked());
        QVERIFY(keyboardIsFree(m_display));
    }

    void quittingLetsGo()
    {
        ModelUnderTest test([this](FakeAppModelFactory &factory) {
            factory.keyboardGrab = std::make_unique<XcbKeyboardGrab>(m_display);
        });
        test.model->keyboardLock()->toggleKeyboardLock();
        QVERIFY(test.model->keyboardLock()->state()->isKeyboardLocked());
        QVERIFY(!keyboardIsFree(m_display));

        test.model.reset();

        QVERIFY(keyboardIsFree(m_display));
    }

    void withoutAnX11SessionTheReasonShows()
    {
        ModelUnderTest test([](FakeAppModelFactory &factory) {
            factory.keyboardGrab = std::make_unique<XcbKeyboardGrab>(":4093"_ba);
        });
        AbstractAppModel &model = *test.model;
        KeyboardLockFeature *lock = model.keyboardLock();

        lock->toggleKeyboardLock();

        QVERIFY(!lock->state()->isKeyboardLocked());
        QVERIFY(lock->state()->keyboardLockMessage());
        QVERIFY(!lock->state()->keyboardLockMessage()->isEmpty());
    }
};

} // namespace KeyboardLockEditorTest

QTEST_MAIN(KeyboardLockEditorTest::tst_KeyboardLockEditor)
#include "tst_KeyboardLockEditor.moc"

/*
 * Takes a key press from the recorder's logic to a counted callback on a real X server. One X11
 * key layer, opened before the first row, is shared by the rows, while each row builds its own
 * model and hot key. The hot key is created only inside the handler of the model's change signal,
 * so the handler must be connected before the shortcut is recorded. Without Xvfb or xdotool the
 * whole test is skipped.
 */
#include "Corvane/App/GlobalHotKey.h"
#include "Corvane/App/X11GlobalKeyLayer.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneFeatures/HotKeys/HotKeysFeature.h"
#include "CorvaneDashboardUI/Settings/HotKeys/ShortcutRecorderLogic.h"
#include "ModelUnderTest.h"
#include "PrivateXServer.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace RecordedShortcutX11Test {

/// A shortcut recorded in the Settings section reaches the desktop: the press the recorder
/// captured goes through the section's state to the model, the model's hot-key change grabs
/// the stored combination on a private X server, and xdotool typing it runs the action.
class tst_RecordedShortcutX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty() || !startPrivateXServer("640x480x24"))
            QSKIP("Xvfb and xdotool are needed");
        // The layer opens the display named in this process's environment, which the xdotool child
        // inherits, so keys are typed on the server that holds the grab.
        m_display = qgetenv("DISPLAY");
        m_layer = X11GlobalKeyLayer::open(m_display);
        QVERIFY(m_layer);
    }

    void recordedComboFiresItsAction_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Ctrl+Alt+K") << int(Qt::Key_K) << int(Qt::ControlModifier | Qt::AltModifier) << u"ctrl+alt+k"_s;
        QTest::newRow("Super+F5") << int(Qt::Key_F5) << int(Qt::MetaModifier) << u"super+F5"_s;
        // With Shift held, Qt names the comma key by the character it types, so the recorder sees
        // Key_Less while xdotool types a comma.
        QTest::newRow("Ctrl+Shift+comma as <") << int(Qt::Key_Less) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                               << u"ctrl+shift+comma"_s;
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier) << u"alt+Left"_s;
    }

    void recordedComboFiresItsAction()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);

        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        int fired = 0;
        std::unique_ptr<GlobalHotKey> hotKey;
        // As the application shell does on each hot-key change: grab the stored combination.
        const auto registerHotKey = [&] {
            const KeyCombo combo = model.hotKeys()->state()->notchToggleShortcut();
            hotKey = std::make_unique<GlobalHotKey>(combo.keyCode, combo.modifiers, [&] { ++fired; }, m_layer.get());
        };
        connect(&model, &AbstractAppModel::hotKeysChanged, this, registerHotKey);
        // Ctrl+Shift+< converts to the default search shortcut, and the model would refuse it as
        // already used. Search moves to Ctrl+Super+K first, which no row records.
        if (KeyCombo::fromQt(QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key))) == KeyCombo::defaultSearch)
            model.hotKeys()->setSearchShortcut(KeyCombo{40, KeyCombo::commandBit | KeyCombo::controlBit});

        QCOMPARE(ShortcutRecorderLogic::outcome(key, modifiers), ShortcutRecorderLogic::Outcome::Capture);
        model.hotKeys()->recordNotchToggleShortcut(ShortcutRecorderLogic::combo(key, modifiers));
        // A refused recording sends no change signal and leaves this null, so it is checked before
        // it is dereferenced.
        QVERIFY(hotKey);
        QVERIFY2(hotKey->isRegistered(), qPrintable(model.hotKeys()->state()->notchToggleShortcut().displayString()));

        xdotool({u"key"_s, typed});
        // The key event arrives through the X connection some time after xdotool exits, so this
        // runs the event loop until the count is 1 or the wait times out.
        QTRY_COMPARE(fired, 1);
        hotKey.reset();
    }

    // The layer goes after the last row, because hot keys hold it by raw pointer.
    void cleanupTestCase() { m_layer.reset(); }

private:
    void xdotool(const QStringList &arguments)
    {
        QProcess process;
        process.start(u"xdotool"_s, arguments);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        QCoreApplication::processEvents();
    }

    QByteArray m_display;
    std::unique_ptr<X11GlobalKeyLayer> m_layer;
};

} // namespace RecordedShortcutX11Test

QTEST_MAIN(RecordedShortcutX11Test::tst_RecordedShortcutX11)
#include "tst_RecordedShortcutX11.moc"

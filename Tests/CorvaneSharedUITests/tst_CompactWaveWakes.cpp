#include "CorvaneServices/Media/ProceduralSpectrumService.h"
#include "CorvaneSharedUI/Wave/CompactWaveController.h"

#include <QtCore/QDir>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace CompactWaveWakesTest {

namespace {

/// Counts the timer events delivered to one object.
class TimerEventsTo final : public QObject
{
public:
    explicit TimerEventsTo(QObject *receiver) : m_receiver(receiver) { QCoreApplication::instance()->installEventFilter(this); }
    ~TimerEventsTo() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && (receiver == m_receiver || m_receiver->children().contains(receiver)))
            ++events;
        return false;
    }

    int events = 0;

private:
    QObject *m_receiver;
};

/// One compact wave following the application's spectrum, rendered offscreen.
struct WaveScene {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
    CompactWaveController *controller = nullptr;

    bool load(const QString &style, QObject *service)
    {
        QQmlComponent component(&engine);
        component.setData(u"import QtQuick\nimport Corvane.SharedUI\nCompactWaveView { width: 56; height: 22; "
                          u"isPlaying: true; style: \"%1\" }"_s.arg(style).toUtf8(),
                          QUrl::fromLocalFile(QDir::temp().filePath(u"CompactWaveWakes.qml"_s)));
        view.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!view)
            return false;
        view->setProperty("service", QVariant::fromValue(service));
        controller = view->property("controller").value<CompactWaveController *>();
        window.resize(56, 22);
        view->setParentItem(window.contentItem());
        window.show();
        return controller && QTest::qWaitForWindowExposed(&window);
    }
};

} // namespace

/// While music plays, the GUI thread wakes for the wave only when it has new levels to show:
/// the spectrum steps only while a wave shows its levels, and the wave reads each publication
/// in the spectrum's own turn rather than on a timer of its own.
class tst_CompactWaveWakes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void theSpectrumStepsOnlyForAShownBarWave_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("steps");
        QTest::newRow("equalizer") << u"equalizer"_s << true;
        QTest::newRow("spectrum") << u"spectrum"_s << true;
        QTest::newRow("ribbon: it shows no levels") << u"ribbon"_s << false;
        QTest::newRow("orbit: it shows no levels") << u"orbit"_s << false;
    }
    void theSpectrumStepsOnlyForAShownBarWave()
    {
        QFETCH(QString, style);
        QFETCH(bool, steps);
        ProceduralSpectrumService spectrum;
        spectrum.setRestsUnwatched(true);
        spectrum.start();
        spectrum.setPlaying(true);
        QVERIFY(!spectrum.isStepping()); // playing, but no wave shows it

        WaveScene scene;
        QVERIFY(scene.load(style, &spectrum));
        QCOMPARE(spectrum.isStepping(), steps);
        scene.view->setVisible(false);
        QVERIFY(!spectrum.isStepping());
        scene.view->setVisible(true);
        QCOMPARE(spectrum.isStepping(), steps);
        scene.window.hide();
        QVERIFY(!spectrum.isStepping());
        scene.window.show();
        QCOMPARE(spectrum.isStepping(), steps);
        scene.view.reset();
        QVERIFY(!spectrum.isStepping());
    }

    void theBarsFollowEachPublicationWithoutATimerOfTheirOwn()
    {
        ProceduralSpectrumService spectrum;
        spectrum.setRestsUnwatched(true);
        spectrum.start();
        spectrum.setPlaying(true);
        WaveScene scene;
        QVERIFY(scene.load(u"equalizer"_s, &spectrum));
        TimerEventsTo wave(scene.controller);
        const int ticks = scene.controller->ticks();
        // Each publication is one reading; the wave's only timer is its first reading's.
        QTRY_VERIFY(scene.controller->ticks() >= ticks + 10);
        QVERIFY2(wave.events <= 1, qPrintable(u"%1 timer events"_s.arg(wave.events)));

        // Playback stops: the levels fall quiet, the bars take the idle pose and all rests.
        spectrum.setPlaying(false);
        scene.view->setProperty("isPlaying", false);
        QTRY_VERIFY(!spectrum.isStepping());
        QTRY_VERIFY(!scene.controller->levelTimerActive());
        QCOMPARE(scene.controller->barScales(), QList<double>(7, 0.28));
    }
};

} // namespace CompactWaveWakesTest

QTEST_MAIN(CompactWaveWakesTest::tst_CompactWaveWakes)
#include "tst_CompactWaveWakes.moc"

/*
 * Drives the floating lyrics controller through a fake model and checks the window, tray menu and
 * card that result, on a private X server. A test builds a LyricsModel, sets what the controller
 * should find at its start, makes the controller from it, then changes the model, the pointer or a
 * menu row and reads back the panel, the presentation and the stored defaults. The model is
 * declared first, so it outlives the controller that refers to it. The display has to exist before
 * the test class is constructed, as its QApplication is a member.
 */
#include "Corvane/App/Lyrics/LyricsPresentationController.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"

#include "ModelUnderTest.h"
#include "PrivateXServer.h"

#include "CorvaneFeatures/Onboarding/OnboardingFeature.h"
#include "CorvaneModels/Media/LyricLine.h"
#include "CorvaneModels/Media/PlayerSource.h"
#include "CorvanePanelUI/Lyrics/FloatingLyricsPanel.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQuick/QQuickItem>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace LyricsPresentationControllerTest {

namespace {

// A model showing the lyrics module with these lines, the track playing from `position`.
struct LyricsModel {
    ModelUnderTest under{[](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {u"lyrics"_s}); }};
    AbstractAppModel &model = *under.model;

    LyricsModel() { under.settleAndForget(); }

    // The two lines start at 10 s and 20 s of a 200 s track, and the tests choose positions around
    // them: 12 or 13 falls in the first line, 21 in the second, which is the last. Another call
    // replaces the media state, which is how a test pauses, resumes or jumps.
    void play(double position, bool playing = true)
    {
        MediaSnapshot media;
        media.source = PlayerSource::spotify;
        media.title = u"Song"_s;
        media.artist = u"Band"_s;
        media.duration = 200;
        media.position = position;
        media.isPlaying = playing;
        model.media()->state()->setMedia(media);
        model.lyrics()->state()->setLyrics({{0, 10, u"first line"_s}, {1, 20, u"second line"_s}});
    }
};

} // namespace

/// The floating lyrics window on a real X display: where it first appears and where it comes
/// back, locking and hiding until hovered as the pointer passes, and the tray menu's rows and
/// commands.
class tst_LyricsPresentationController : public QObject
{
    Q_OBJECT

public:
    // QtTest calls this before it constructs the test object, so the display is in place when
    // m_application connects to it.
    static void initMain() { startPrivateXServer("1920x1080x24"); }

private slots:
    void initTestCase();
    void init();
    void firstPlacementIsBottomCentre();
    void aHeldWindowWaitsForItsRelease();
    void theWindowWaitsForTheWelcome();
    void aStoredFrameComesBackOnlyOnAScreen_data();
    void aStoredFrameComesBackOnlyOnAScreen();
    void aMoveStoresTheFrameWhenItEnds();
    void lockingMakesTheWindowClickThrough();
    void hideUntilHoverFadesAndReturns_data();
    void hideUntilHoverFadesAndReturns();
    void theModuleOffHidesEverything();
    void nothingRunsWhileNothingPlays();
    void menuRowsAndCommands();
    void theCardReadsAndWritesTheModel();
    void screenshot();
    void benchmarkRefreshWhilePlaying();

private:
    // The tray item and its menu are widgets: the test makes its own QApplication, first of
    // its members, after initMain() chose the display.
    static inline int s_argc = 1;
    // QApplication keeps using the argument count and array it was given, so they are static and
    // outlive it; the name is a writable array because argv takes char *.
    static inline char s_name[] = "tst_LyricsPresentationController";
    static inline char *s_argv[] = {s_name, nullptr};
    QApplication m_application{s_argc, s_argv};
};

void tst_LyricsPresentationController::initTestCase()
{
    if (QGuiApplication::platformName() != "xcb"_L1)
        QSKIP("no private X display (Xvfb) to run on");
}

void tst_LyricsPresentationController::init()
{
    // The pointer starts in the corner, outside the frames used here, so that no window begins a
    // test hovered.
    QCursor::setPos(5, 5);
}

void tst_LyricsPresentationController::firstPlacementIsBottomCentre()
{
    LyricsModel lyrics;
    // The third argument tells the controller whether a compositor runs, and the hide-until-hover
    // test varies it; a fourth holds the window back until release().
    LyricsPresentationController controller(lyrics.model, nullptr, true);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = controller.panel().geometry();
    QCOMPARE(frame.size(), QSize(720, 190));
    QCOMPARE(frame.center().x(), area.center().x());
    // QRect::bottom() is the last row inside, hence the + 1 on both sides. On a free 1920x1080
    // screen the window ends 72 above the lower edge: its top is 1080 - 72 - 190 = 818 and its
    // left (1920 - 720) / 2 = 600.
    QCOMPARE(frame.bottom() + 1, area.bottom() + 1 - 72);
    QVERIFY(controller.panel().isVisible());
    QVERIFY(controller.panel().flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(controller.panel().flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(!controller.panel().isClickThrough());
    QCOMPARE(controller.panel().minimumSize(), QSize(280, 110));
    QCOMPARE(controller.panel().maximumSize(), QSize(1400, 720));

    // On every workspace, as the window manager reads it when the window maps.
    QVERIFY(QTest::qWaitForWindowExposed(&controller.panel()));
    if (QStandardPaths::findExecutable(u"xprop"_s).isEmpty())
        QSKIP("xprop (x11-utils) reads the window's properties");
    QProcess xprop;
    xprop.start(u"xprop"_s, {u"-id"_s, QString::number(controller.panel().winId()), u"_NET_WM_DESKTOP"_s,
                             u"_NET_WM_STATE"_s});
    QVERIFY(xprop.waitForFinished(10000));
    const QString properties = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    // 4294967295 is 0xFFFFFFFF, which the window manager specification uses for a window on all
    // desktops. The sticky state is expected as well.
    QVERIFY2(properties.contains(u"_NET_WM_DESKTOP(CARDINAL) = 4294967295"_s), qPrintable(properties));
    QVERIFY2(properties.contains(u"_NET_WM_STATE_STICKY"_s), qPrintable(properties));
}

// The launch holds the window back until the notch has drawn: nothing of it is made before.
void tst_LyricsPresentationController::aHeldWindowWaitsForItsRelease()
{
    LyricsModel lyrics;
    lyrics.play(21);
    LyricsPresentationController controller(lyrics.model, nullptr, true, true);
    // The presentation already says the window should show; the hold only keeps the panel from
    // acting on it. A refresh in between must not end the hold.
    QVERIFY(controller.presentation().windowShown);
    QVERIFY(!controller.panel().isVisible());
    QVERIFY(!controller.panel().content());
    controller.refreshPresentation();
    QVERIFY(!controller.panel().isVisible());

    controller.release();
    QVERIFY(controller.panel().isVisible());
    QVERIFY(controller.panel().content());
    QVERIFY(QTest::qWaitForWindowExposed(&controller.panel()));
}

// At a first start the welcome is up when the launch lets the window go: the window waits until
// the welcome is dismissed, and the tray item does not.
void tst_LyricsPresentationController::theWindowWaitsForTheWelcome()
{
    LyricsModel lyrics;
    lyrics.play(21);
    // Set before the controller exists, so release() ends the launch's hold while the welcome
    // still keeps the window back: two separate conditions, and both must clear.
    lyrics.model.onboarding()->setOnboardingVisible(true);
    LyricsPresentationController controller(lyrics.model, nullptr, true, true);
    controller.release();
    QVERIFY(controller.presentation().windowShown);
    QVERIFY(!controller.panel().isVisible());
    QVERIFY(!controller.panel().content());

    lyrics.model.onboarding()->completeOnboarding();
    QTRY_VERIFY(controller.panel().isVisible());
    QVERIFY(controller.panel().content());
    QVERIFY(QTest::qWaitForWindowExposed(&controller.panel()));

    // Shown again later (from the Dashboard), the welcome takes the window down until it closes.
    lyrics.model.onboarding()->setOnboardingVisible(true);
    QTRY_VERIFY(!controller.panel().isVisible());
    lyrics.model.onboarding()->setOnboardingVisible(false);
    QTRY_VERIFY(controller.panel().isVisible());
}

void tst_LyricsPresentationController::aStoredFrameComesBackOnlyOnAScreen_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("on the screen") << QRect(100, 120, 800, 240) << QRect(100, 120, 800, 240);
    // The size is raised to 280 by 110 while the corner stays at (100, 120). The off-screen row
    // below expects the first placement instead, at (600, 818).
    QTest::newRow("too small is raised to the least size") << QRect(100, 120, 100, 50) << QRect(100, 120, 280, 110);
    QTest::newRow("off every screen: first placement") << QRect(5000, 5000, 720, 190)
                                                       << QRect(600, 1080 - 72 - 190, 720, 190);
}

void tst_LyricsPresentationController::aStoredFrameComesBackOnlyOnAScreen()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, expected);
    LyricsModel lyrics;
    // The frame goes into the defaults before the controller is built, because it is applied
    // during construction: the geometry is compared right after, without waiting.
    lyrics.model.defaults().set(u"CorvaneFloatingLyrics"_s, QVariantMap{{u"x"_s, stored.x()},
                                                                        {u"y"_s, stored.y()},
                                                                        {u"width"_s, stored.width()},
                                                                        {u"height"_s, stored.height()}});
    LyricsPresentationController controller(lyrics.model, nullptr, true);
    QCOMPARE(controller.panel().geometry(), expected);
}

void tst_LyricsPresentationController::aMoveStoresTheFrameWhenItEnds()
{
    LyricsModel lyrics;
    LyricsPresentationController controller(lyrics.model, nullptr, true);
    QVERIFY(QTest::qWaitForWindowExposed(&controller.panel()));
    const QPoint start = controller.panel().position();
    // Two steps before the window server confirms the first: neither is lost.
    controller.panel().moveBy(-20, 10);
    // The steps must add up to (-40, 25). Measured from the place the server last reported, the
    // second step would end at (-20, 15) and the first would be gone.
    controller.panel().moveBy(-20, 15);
    controller.panel().endMove();
    QTRY_COMPARE(controller.panel().position(), start + QPoint(-40, 25));
    // The frame may be stored only after the move, so an absent entry is read as an empty map,
    // with x as 0, until it appears. Once x is right, y and width are read from the stored map
    // without polling.
    QTRY_COMPARE(lyrics.model.defaults().map(u"CorvaneFloatingLyrics"_s).value_or(QVariantMap()).value(u"x"_s).toInt(),
                 start.x() - 40);
    const auto stored = lyrics.model.defaults().map(u"CorvaneFloatingLyrics"_s);
    QVERIFY(stored);
    QCOMPARE(stored->value(u"y"_s).toInt(), start.y() + 25);
    QCOMPARE(stored->value(u"width"_s).toInt(), 720);
}

void tst_LyricsPresentationController::lockingMakesTheWindowClickThrough()
{
    LyricsModel lyrics;
    LyricsPresentationController controller(lyrics.model, nullptr, true);
    QVERIFY(!controller.panel().flags().testFlag(Qt::WindowTransparentForInput));
    lyrics.model.lyrics()->setFloatingLyricsLocked(true);
    QVERIFY(controller.panel().flags().testFlag(Qt::WindowTransparentForInput));
    QVERIFY(controller.panel().isVisible());
    QCOMPARE(controller.menu().actions().at(5)->text(), u"Unlock Floating Lyrics"_s);
    // The tray menu is the way back.
    controller.menu().actions().at(5)->trigger();
    QVERIFY(!lyrics.model.lyrics()->state()->floatingLyricsLocked());
    QVERIFY(!controller.panel().flags().testFlag(Qt::WindowTransparentForInput));
}

void tst_LyricsPresentationController::hideUntilHoverFadesAndReturns_data()
{
    QTest::addColumn<bool>("compositing");
    QTest::newRow("with a compositor: faded to 0") << true;
    QTest::newRow("without one: unmapped") << false;
}

void tst_LyricsPresentationController::hideUntilHoverFadesAndReturns()
{
    QFETCH(bool, compositing);
    LyricsModel lyrics;
    // Paused, so the line clock has no reason to run and the polling seen below comes from
    // hide-until-hover.
    lyrics.play(12, false);
    LyricsPresentationController controller(lyrics.model, nullptr, compositing);
    FloatingLyricsPanel &panel = controller.panel();
    QVERIFY(!controller.isPolling());
    // Without a compositor the window is cut to the card, so no black corners show.
    QCOMPARE(panel.mask().isEmpty(), compositing);
    if (!compositing) {
        QVERIFY(!panel.mask().contains(QPoint(1, 1)));
        QVERIFY(panel.mask().contains(QPoint(360, 95)));
    }

    lyrics.model.lyrics()->setFloatingLyricsHideUntilHover(true);
    // A click-through window gets no enter events from the server, so the pointer's position has
    // to be polled while the panel is hidden in this mode.
    QVERIFY(controller.isPolling());
    QCOMPARE(panel.opacity(), 0.0);
    QVERIFY(panel.isClickThrough());
    // Opacity has an effect on X only under a compositor. Without one the panel would stay visible
    // at 0.0, so it is unmapped instead.
    QCOMPARE(panel.isVisible(), compositing);

    // The panel keeps its geometry while unmapped, so the pointer can be brought over the place
    // where it will reappear. A later poll notices it.
    QCursor::setPos(panel.geometry().center());
    QTRY_COMPARE(panel.opacity(), 1.0);
    QVERIFY(panel.isVisible());
    QVERIFY(!panel.isClickThrough());

    // Locked, the window shows under the pointer but lets clicks through.
    lyrics.model.lyrics()->setFloatingLyricsLocked(true);
    QCOMPARE(panel.opacity(), 1.0);
    QVERIFY(panel.isClickThrough());

    QCursor::setPos(5, 5);
    QTRY_COMPARE(panel.opacity(), 0.0);
    // The pointer is still away and the lock still on: switching the mode off must restore the
    // opacity by itself and end the polling.
    lyrics.model.lyrics()->setFloatingLyricsHideUntilHover(false);
    QCOMPARE(panel.opacity(), 1.0);
    QVERIFY(!controller.isPolling());
}

void tst_LyricsPresentationController::theModuleOffHidesEverything()
{
    LyricsModel lyrics;
    lyrics.play(12);
    LyricsPresentationController controller(lyrics.model, nullptr, true);
    QVERIFY(controller.panel().isVisible());
    QVERIFY(controller.presentation().trayVisible);
    // The track is still playing here, so a stopped clock shows that the module switch overrides
    // it.
    lyrics.model.moduleCatalogue()->setModule(ModuleID::lyrics, false);
    QVERIFY(!controller.panel().isVisible());
    QVERIFY(!controller.presentation().trayVisible);
    QVERIFY(!controller.isPolling());
}

void tst_LyricsPresentationController::nothingRunsWhileNothingPlays()
{
    LyricsModel lyrics;
    LyricsPresentationController controller(lyrics.model, nullptr, true);
    QVERIFY(!controller.isPolling());
    lyrics.play(12, false);
    QVERIFY(!controller.isPolling());
    lyrics.play(12, true);
    // Woken once, when the second line (at 20 s) is due, not on a fixed beat.
    QVERIFY(controller.isPolling());
    QVERIFY(!controller.wakesRepeatedly());
    // From position 12 to the line at 20 s is 8 s, or 8000 ms; the 100 ms of slack cover the time
    // that passes between play() and this check.
    QVERIFY(qAbs(controller.wakeInterval() - 8000) < 100);
    // On the last line nothing more is due.
    lyrics.play(21, true);
    QVERIFY(!controller.isPolling());
    lyrics.play(12, true);
    // Hidden while paused, pausing stops the clock too.
    lyrics.model.lyrics()->setHideFloatingLyricsWhenPaused(true);
    lyrics.play(12, false);
    QVERIFY(!controller.panel().isVisible());
    QVERIFY(!controller.isPolling());
    lyrics.play(12, true);
    QVERIFY(controller.panel().isVisible());
}

void tst_LyricsPresentationController::menuRowsAndCommands()
{
    LyricsModel lyrics;
    LyricsPresentationController controller(lyrics.model, nullptr, true);
    // The same QAction pointers are used to the end of the test, so the controller must update the
    // rows in place; a rebuilt menu would leave them dangling. Separators count as rows too: 2, 6
    // and 11.
    const QList<QAction *> rows = controller.menu().actions();
    QStringList titles;
    for (QAction *row : rows)
        titles.append(row->isSeparator() ? u"-"_s : row->text());
    QCOMPARE(titles, (QStringList{u"No active track"_s, u"Waiting for synced lyrics"_s, u"-"_s,
                                  u"Show Floating Lyrics"_s, u"Show Lyric in Tray"_s, u"Lock Floating Lyrics"_s,
                                  u"-"_s, u"Timing Offset \u00B7 +0.0s"_s, u"Lyrics Earlier (+0.5s)"_s,
                                  u"Lyrics Later (\u22120.5s)"_s, u"Reset Timing Offset"_s, u"-"_s,
                                  u"Open Lyrics Settings\u2026"_s, u"Quit Corvane"_s}));
    QVERIFY(!rows.at(0)->isEnabled());
    QVERIFY(!rows.at(7)->isEnabled());
    QVERIFY(rows.at(3)->isChecked());
    QVERIFY(!rows.at(4)->isChecked());

    lyrics.play(21);
    QCOMPARE(rows.at(0)->text(), u"Song \u00B7 Band"_s);
    QCOMPARE(rows.at(1)->text(), u"second line"_s);

    // Each step is half a second: two make 1.0, one back leaves 0.5, and the reset gives 0.0.
    rows.at(8)->trigger();
    rows.at(8)->trigger();
    QCOMPARE(lyrics.model.lyrics()->state()->lyricsOffset(), 1.0);
    QCOMPARE(rows.at(7)->text(), u"Timing Offset \u00B7 +1.0s"_s);
    rows.at(9)->trigger();
    QCOMPARE(lyrics.model.lyrics()->state()->lyricsOffset(), 0.5);
    rows.at(10)->trigger();
    QCOMPARE(lyrics.model.lyrics()->state()->lyricsOffset(), 0.0);

    rows.at(4)->trigger();
    QVERIFY(lyrics.model.lyrics()->state()->menuBarLyricsEnabled());
    QVERIFY(rows.at(4)->isChecked());
    QCOMPARE(controller.presentation().trayToolTip, u"\u266B second line"_s);
    rows.at(3)->trigger();
    QVERIFY(!lyrics.model.lyrics()->state()->floatingLyricsEnabled());
    QVERIFY(!controller.panel().isVisible());
}

void tst_LyricsPresentationController::theCardReadsAndWritesTheModel()
{
    LyricsModel lyrics;
    lyrics.play(21, false);
    LyricsPresentationController controller(lyrics.model, nullptr, true);
    QQuickItem *content = controller.panel().contentItem();
    // The lines are a repeater's delegates, found in the visual tree only.
    const std::function<QQuickItem *(QQuickItem *, const QString &)> named = [&](QQuickItem *item,
                                                                                 const QString &name) {
        if (item->objectName() == name)
            return item;
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = named(child, name))
                return found;
        }
        // A bare nullptr has a type of its own and would clash with the pointer type deduced from
        // the other returns.
        return static_cast<QQuickItem *>(nullptr);
    };
    QQuickItem *current = nullptr;
    // The delegates may appear only after events have run. The expression is evaluated anew on
    // each try, so `current` ends up pointing at the item of the successful one.
    QTRY_VERIFY((current = named(content, u"slot1"_s)) && named(current, u"line"_s));
    QCOMPARE(named(current, u"line"_s)->property("line").value<LyricLine>().text, u"second line"_s);

    // The card shows the playing track's player, and a double click on a line seeks it.
    const QList<QQuickItem *> children = content->childItems();
    const auto view = std::find_if(children.begin(), children.end(), [](const QQuickItem *item) {
        return item->metaObject()->indexOfSignal("seekRequested(double)") >= 0;
    });
    QVERIFY(view != children.end());
    QCOMPARE((*view)->property("nowPlaying").value<QObject *>(), lyrics.model.media());
    QSignalSpy seeks(lyrics.model.lyrics(), &LyricsFeature::seekRequested);
    // Invoking the signal emits it, just as the double click would; the model's seekRequested must
    // pass on the same 12.5 exactly once.
    QVERIFY(QMetaObject::invokeMethod(*view, "seekRequested", Q_ARG(double, 12.5)));
    QCOMPARE(seeks.size(), 1);
    QCOMPARE(seeks.at(0).at(0).toDouble(), 12.5);

    // The card's own controls reach the model, which stores them.
    auto *lock = content->findChild<QQuickItem *>(u"lockButton"_s);
    QVERIFY(lock);
    // The click is emitted directly on the item. That matters from here on, because locking makes
    // the window let real clicks through, yet the two buttons after it must still answer.
    QVERIFY(QMetaObject::invokeMethod(lock, "clicked"));
    QVERIFY(lyrics.model.lyrics()->state()->floatingLyricsLocked());
    QVERIFY(lyrics.model.defaults().value(u"floatingLyricsLocked"_s).value_or(QVariant()).toBool());
    auto *larger = content->findChild<QQuickItem *>(u"largerButton"_s);
    QVERIFY(larger);
    const double size = lyrics.model.lyrics()->state()->floatingLyricsFontSize();
    QVERIFY(QMetaObject::invokeMethod(larger, "clicked"));
    // A click adds 2 up to a limit of 52: from 51 it would give 52, not 53.
    QCOMPARE(lyrics.model.lyrics()->state()->floatingLyricsFontSize(), std::min(size + 2, 52.0));
    auto *hide = content->findChild<QQuickItem *>(u"hideButton"_s);
    QVERIFY(hide);
    QVERIFY(QMetaObject::invokeMethod(hide, "clicked"));
    QVERIFY(!lyrics.model.lyrics()->state()->floatingLyricsEnabled());
    QTRY_VERIFY(!controller.panel().isVisible());
}

void tst_LyricsPresentationController::screenshot()
{
    LyricsModel lyrics;
    lyrics.play(13);
    lyrics.model.lyrics()->updateFloatingLyricsFontSize(32);
    LyricsPresentationController controller(lyrics.model, nullptr, true);
    QVERIFY(QTest::qWaitForWindowExposed(&controller.panel()));
    // Exposure says that the window is on the display, not that the text has been drawn; the wait
    // leaves time for that before the grab.
    QTest::qWait(300);
    QVERIFY(lyrics.model.media()->state()->media().isAvailable());
    const QImage shot = controller.panel().grabWindow();
    QCOMPARE(shot.size(), QSize(720, 190) * controller.panel().devicePixelRatio());
    shot.save(u"/tmp/corvane-floating-lyrics-x11.png"_s);
    // The lines are drawn, bright on the dark card (the active one in the highlight colour).
    int bright = 0;
    // Every second pixel of the text area is sampled, 260 by 70 points. The largest colour channel
    // is tested rather than the grey value, as a saturated highlight colour can be bright in one
    // channel and still have a low grey.
    for (int y = 40; y < 180; y += 2) {
        for (int x = 100; x < 620; x += 2) {
            const QRgb pixel = shot.pixel(x, y);
            if (std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 180)
                ++bright;
        }
    }
    // And the card is dark where nothing is written.
    QVERIFY(qGray(shot.pixel(360, 170)) < 80);
    QVERIFY(bright > 10);
}

// One poll while a track with lyrics plays and the tray lyric is on: model reads, the active
// line, the state and a comparison; nothing is applied when nothing changed.
void tst_LyricsPresentationController::benchmarkRefreshWhilePlaying()
{
    LyricsModel lyrics;
    lyrics.play(13);
    lyrics.model.lyrics()->setMenuBarLyricsEnabled(true);
    LyricsPresentationController controller(lyrics.model, nullptr, true);
    // A line is still due at 20 s, so the clock is running and the loop below measures a refresh
    // in that state.
    QVERIFY(controller.isPolling());
    QBENCHMARK {
        controller.refreshPresentation();
    }
}

} // namespace LyricsPresentationControllerTest

// This main creates no application because the class makes its own QApplication, and a process can
// have only one.
QTEST_APPLESS_MAIN(LyricsPresentationControllerTest::tst_LyricsPresentationController)
#include "tst_LyricsPresentationController.moc"

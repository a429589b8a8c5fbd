#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/SmartHome/SmartHomeFeature.h"
#include "CorvaneFeatures/VoiceMemo/VoiceMemoFeature.h"
#include "PanelOnModel.h"

#include "CorvaneModels/Calendar/CalendarState.h"
#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "CorvaneModels/Home/TuyaState.h"

#include <QtCore/QtMath>
#include <QtGui/QImage>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace DeckHeightOnModelTest {

namespace {

const QStringList deckModules{u"clock"_s, u"smartHome"_s, u"bigCalendar"_s, u"audioRecorder"_s};

TuyaState oneLamp()
{
    TuyaState state;
    state.connected = true;
    state.devices = {TuyaDevice{.id = u"lamp"_s, .name = u"Lamp"_s, .online = true}};
    return state;
}

/// The expanded panel's content as the deck laid it out: the top bar, the header and the rows.
qreal laidOutHeight(PanelOnModel &panel)
{
    const QQuickItem *stack = findItemNamed(panel.controller.rootView(), u"expandedStack"_s);
    return stack ? stack->height() : -1;
}

/// The window's height for that content: the panel's frame less the user's height adjustment.
qreal frameContentHeight(PanelOnModel &panel)
{
    const NotchPanelSettings settings = panel.adapter.settings();
    return panel.controller.panelFrame().height() - settings.systemEventHeight
        - std::max(settings.expandedHeightPadding, DisplayMetrics::lowestHeightPadding);
}

bool frameFitsTheDeck(PanelOnModel &panel)
{
    return std::abs(frameContentHeight(panel) - laidOutHeight(panel)) <= 1;
}

/// frameFitsTheDeck(), once a shrinking window's second step is due on the panel's clock.
bool frameFitsOnceShrunk(PanelOnModel &panel)
{
    if (panel.controller.pendingShrinkTarget())
        panel.factory->manualClock.advance(0.1);
    return frameFitsTheDeck(panel);
}

/// The panel's outline has grown or shrunk to the window's frame.
bool chassisSettled(PanelOnModel &panel)
{
    const QQuickItem *chassis = findItemNamed(panel.controller.rootView(), u"chassis"_s);
    return chassis && std::abs(chassis->height() - panel.controller.panelFrame().height()) < 0.5;
}

/// Rows of the shot between the panel's outline along its bottom and the lowest thing drawn
/// above it, in which nothing shows but the panel's black; the rounded corners are left out.
int blackRowsAtTheBottom(const QImage &shot)
{
    const int side = qCeil(24 * shot.devicePixelRatio());
    const auto drawn = [&](int y) {
        for (int x = side; x < shot.width() - side; ++x) {
            const QColor colour = shot.pixelColor(x, y);
            if (std::max({colour.red(), colour.green(), colour.blue()}) > 8)
                return true;
        }
        return false;
    };
    int y = shot.height() - 1;
    while (y >= 0 && !drawn(y)) // the window below the panel
        --y;
    while (y >= 0 && drawn(y)) // the outline
        --y;
    int rows = 0;
    for (; y >= 0 && !drawn(y); --y)
        ++rows;
    return rows;
}

} // namespace

/// The expanded panel's window is as tall as the deck lays its content out, bands with nothing
/// set up yet counted at their empty state's height, also when a band is set up or emptied
/// while the panel is open: no black space under the last row, no row cut off.
class tst_DeckHeightOnModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
    void theWindowIsAsTallAsTheDeck_data();
    void theWindowIsAsTallAsTheDeck();
};

void tst_DeckHeightOnModel::theWindowIsAsTallAsTheDeck_data()
{
    QTest::addColumn<ModelChange>("before");
    QTest::addColumn<QStringList>("emptyBands");
    QTest::addColumn<ModelChange>("after");
    QTest::addColumn<QStringList>("emptyAfter");

    const ModelChange nothing = [](AbstractAppModel &) {};
    QTest::newRow("nothing set up, then a lamp")
        << nothing << QStringList{u"smartHome"_s, u"bigCalendar"_s, u"audioRecorder"_s}
        << ModelChange([](AbstractAppModel &model) { model.smartHome()->state()->setTuya(oneLamp()); })
        << QStringList{u"bigCalendar"_s, u"audioRecorder"_s};
    QTest::newRow("calendar access, then refused")
        << ModelChange([](AbstractAppModel &model) { model.calendar()->state()->setCalendar({CalendarState::Clear{}}); })
        << QStringList{u"smartHome"_s, u"audioRecorder"_s}
        << ModelChange([](AbstractAppModel &model) { model.calendar()->state()->setCalendar({CalendarState::Denied{}}); })
        << QStringList{u"smartHome"_s, u"bigCalendar"_s, u"audioRecorder"_s};
    QTest::newRow("a recording starts")
        << nothing << QStringList{u"smartHome"_s, u"bigCalendar"_s, u"audioRecorder"_s}
        << ModelChange([](AbstractAppModel &model) { model.voiceMemo()->state()->setIsRecordingAudio(true); })
        << QStringList{u"smartHome"_s, u"bigCalendar"_s};
}

void tst_DeckHeightOnModel::theWindowIsAsTallAsTheDeck()
{
    QFETCH(ModelChange, before);
    QFETCH(QStringList, emptyBands);
    QFETCH(ModelChange, after);
    QFETCH(QStringList, emptyAfter);

    PanelOnModel panel({}, std::make_unique<PlainPanelWindowSystem>(true), [](FakeAppModelFactory &factory) {
        factory.defaults().set(u"moduleOrder"_s, deckModules);
        factory.defaults().set(u"enabledModules"_s, deckModules);
        factory.defaults().set(u"lyricsExtensionMigrated"_s, true);
    });
    // The application lays its panels out again whenever the model says the layout changed.
    panel.shell.setOnLayoutChange([&panel] { panel.controller.refreshLayout(true); });
    before(panel.model);
    QVERIFY(panel.expandUnderPointer());
    QQuickItem *root = panel.controller.rootView();

    const auto bandsAreAt = [&](const QStringList &empty) {
        for (const QString &module : deckModules.mid(1)) {
            const QQuickItem *band = findItemNamed(root, u"band_"_s + module);
            const ModuleID id = *fromRaw<ModuleID>(module);
            const qreal height = empty.contains(module) ? DisplayMetrics::unconfiguredBandHeight(id)
                                                        : DisplayMetrics::bandHeight(id);
            if (!band || band->height() != height)
                return false;
        }
        return true;
    };
    const auto checkTheWindowHoldsTheDeck = [&](const char *when) {
        QTRY_VERIFY2(frameFitsOnceShrunk(panel), qPrintable(u"%1: the window holds %2 for a deck of %3"_s
                                                             .arg(QLatin1StringView(when))
                                                             .arg(frameContentHeight(panel))
                                                             .arg(laidOutHeight(panel))));
        // What is drawn reaches the panel's bottom edge: the last row's card, then its padding.
        QTRY_VERIFY(chassisSettled(panel));
        const QImage shot = panel.controller.panel().grabWindow();
        const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            shot.save(u"%1/deck-height-%2-%3.png"_s.arg(folder, QString::fromLatin1(QTest::currentDataTag()),
                                                        QLatin1StringView(when))
                          .replace(u' ', u'-'));
        }
        const int black = blackRowsAtTheBottom(shot);
        QVERIFY2(black <= 12, qPrintable(u"%1: %2 black rows under the deck"_s.arg(QLatin1StringView(when)).arg(black)));
        // The deck as drawn in the shot (laid out anew for it) still fits the window.
        QVERIFY2(frameFitsTheDeck(panel), qPrintable(u"%1: the window holds %2 for a deck of %3"_s
                                                         .arg(QLatin1StringView(when))
                                                         .arg(frameContentHeight(panel))
                                                         .arg(laidOutHeight(panel))));
    };

    QTRY_VERIFY(bandsAreAt(emptyBands));
    checkTheWindowHoldsTheDeck("before");
    if (QTest::currentTestFailed())
        return;

    const qreal deckBefore = laidOutHeight(panel);
    after(panel.model);
    QTRY_VERIFY(bandsAreAt(emptyAfter));
    // The deck has laid its rows out anew.
    QTRY_VERIFY(laidOutHeight(panel) != deckBefore);
    checkTheWindowHoldsTheDeck("after");
}

} // namespace DeckHeightOnModelTest

QTEST_MAIN(DeckHeightOnModelTest::tst_DeckHeightOnModel)
#include "tst_DeckHeightOnModel.moc"

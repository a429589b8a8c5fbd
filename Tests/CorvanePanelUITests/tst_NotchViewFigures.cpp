/*
 * Checks the decisions behind the panel's views as plain functions: fixed inputs go in, and the
 * chosen content, opacity, text or list is compared. Where NotchViewLogic gives QML the same
 * answer, several tests ask both sides and require them to agree, so a rule changed in one must
 * still hold in the other. System events pass through SystemEventShown::of, which turns a model
 * event into what the strip displays. No window or running panel takes part.
 */
#include "CorvanePanelUI/Cards/Focus/FocusDialFigures.h"
#include "CorvanePanelUI/Root/LevelHUDFigures.h"
#include "CorvanePanelUI/Root/NotchChassisStyle.h"
#include "CorvanePanelUI/Root/NotchContentChoice.h"
#include "CorvanePanelUI/Root/NotchViewLogic.h"
#include "CorvanePanelUI/Root/ShelfDropFilter.h"
#include "CorvanePanelUI/Root/SystemEventShown.h"

#include "CorvaneModels/System/SystemEvent.h"

#include <QtGui/QColor>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
namespace NotchViewFiguresTest {

using ContentKind = NotchContent::Kind;

/// The decisions of the panel's views: which content shows, what the chassis draws, the level
/// HUD's figures, the banner as the strip shows it, the focus dial and the drop filter.
class tst_NotchViewFigures : public QObject
{
    Q_OBJECT

private slots:
    void contentChoice_data();
    void contentChoice();
    void outlineOpacity_data();
    void outlineOpacity();
    void calmDrawsNoDecoration();
    void hud_data();
    void hud();
    void beamPulses_data();
    void beamPulses();
    void shownEvent();
    void focusDial_data();
    void focusDial();
    void dropFilter_data();
    void dropFilter();
    void welcomeColorsStayForTheRun();
};

void tst_NotchViewFigures::contentChoice_data()
{
    // Rows fill Inputs by position, so reordering its fields would silently change what a row
    // means. The precedence is search, agent, welcome; after these an expanded panel shows the
    // lock screen or its own content, and a compact one the agent's pill, the hooks' pill or the
    // plain strip.
    QTest::addColumn<NotchContent::Inputs>("inputs");
    QTest::addColumn<ContentKind>("expected");

    // search, agent, welcome, expanded, lock screen, agent pill, hook pill
    QTest::newRow("search over the agent") << NotchContent::Inputs{true, true, true, true, true, true, true}
                                           << ContentKind::SearchPalette;
    QTest::newRow("agent over the welcome") << NotchContent::Inputs{false, true, true, false, false, true, true}
                                            << ContentKind::AgentComposer;
    QTest::newRow("welcome") << NotchContent::Inputs{false, false, true, true, false, false, false} << ContentKind::Welcome;
    QTest::newRow("the agent's pill first") << NotchContent::Inputs{false, false, false, false, false, true, true}
                                            << ContentKind::AgentPill;
    QTest::newRow("the hooks' pill") << NotchContent::Inputs{false, false, false, false, false, false, true}
                                     << ContentKind::HookPill;
    QTest::newRow("pills only compact") << NotchContent::Inputs{false, false, false, true, false, true, true}
                                        << ContentKind::Expanded;
    QTest::newRow("lock screen only expanded") << NotchContent::Inputs{false, false, false, false, true, false, false}
                                               << ContentKind::Compact;
    QTest::newRow("lock screen") << NotchContent::Inputs{false, false, false, true, true, false, false}
                                 << ContentKind::LockScreen;
    QTest::newRow("expanded") << NotchContent::Inputs{false, false, false, true, false, false, false} << ContentKind::Expanded;
    QTest::newRow("compact") << NotchContent::Inputs{} << ContentKind::Compact;
}

void tst_NotchViewFigures::contentChoice()
{
    QFETCH(NotchContent::Inputs, inputs);
    QFETCH(ContentKind, expected);
    QCOMPARE(NotchContent::choose(inputs), expected);
    // The QML face chooses the same content.
    const ContentKind kind = NotchViewLogic::content(inputs.searchPresented, inputs.agentPresented,
                                                     inputs.welcomePresented, inputs.isExpanded,
                                                     inputs.lockScreenActive, inputs.agentHasCompactStatus,
                                                     inputs.hookHasCompactStatus);
    QCOMPARE(kind, expected);
    // This compares the kind that the row yields, so a new kind needs a row of its own to be
    // covered.
    QCOMPARE(NotchViewLogic::contentExpands(kind), NotchContent::expands(expected));
}

void tst_NotchViewFigures::outlineOpacity_data()
{
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<double>("shoulderWidth");
    QTest::addColumn<bool>("hovering");
    QTest::addColumn<bool>("reduceMotion");
    QTest::addColumn<double>("opacity");

    QTest::newRow("compact with shoulders") << false << 10.0 << false << false << 0.0;
    // Hover adds 0.08 to a base of 0 for a compact panel with shoulders, 0.16 without them and
    // 0.12 when expanded, as in 0.16 + 0.08 = 0.24. Reduce motion takes the addition away and
    // keeps the base.
    QTest::newRow("compact with shoulders, hovered") << false << 10.0 << true << false << 0.08;
    QTest::newRow("compact") << false << 0.0 << false << false << 0.16;
    QTest::newRow("compact, hovered") << false << 0.0 << true << false << 0.24;
    QTest::newRow("expanded with shoulders") << true << 10.0 << false << false << 0.12;
    QTest::newRow("expanded, hovered") << true << 0.0 << true << false << 0.20;
    QTest::newRow("hover adds nothing under reduce motion") << true << 0.0 << true << true << 0.12;
}

void tst_NotchViewFigures::outlineOpacity()
{
    QFETCH(bool, expanded);
    QFETCH(double, shoulderWidth);
    QFETCH(bool, hovering);
    QFETCH(bool, reduceMotion);
    QFETCH(double, opacity);
    // qFuzzyCompare is relative and does not work against 0, which the first row expects, so 1 is
    // added to both sides.
    QVERIFY(qFuzzyCompare(1 + NotchChassisStyle::outlineOpacity(expanded, shoulderWidth, hovering, reduceMotion),
                          1 + opacity));
}

void tst_NotchViewFigures::calmDrawsNoDecoration()
{
    // An adhan makes the panel calm without stripping its animations.
    QVERIFY(NotchChassisStyle::calm(false, false, true));
    QVERIFY(!NotchChassisStyle::stripsAnimations(false, false));
    QVERIFY(NotchChassisStyle::stripsAnimations(true, false));
    QVERIFY(NotchChassisStyle::stripsAnimations(false, true));

    // These inputs show the beam; the steps below then change one condition at a time, so a
    // failure points to that condition.
    NotchChassisStyle::BeamInputs beam{true, true, true, false, true, false};
    QVERIFY(NotchChassisStyle::showsHoverBeam(beam));
    beam.calm = true;
    QVERIFY(!NotchChassisStyle::showsHoverBeam(beam));
    // Assigning a whole new value also drops the calm set above, and setting expanded alone then
    // brings the beam back.
    beam = {true, false, true, false, true, false};
    QVERIFY(!NotchChassisStyle::showsHoverBeam(beam)); // not in the compact panel
    beam.expanded = true;
    QVERIFY(NotchChassisStyle::showsHoverBeam(beam));
    beam.hovering = false;
    QVERIFY(!NotchChassisStyle::showsHoverBeam(beam));

    QVERIFY(NotchChassisStyle::showsWelcomeGlow(true, false));
    QVERIFY(!NotchChassisStyle::showsWelcomeGlow(true, true));
    // These agree with beamPeriod in the shoulder geometry: 3 s divided by a speed of at least
    // 0.4, so a speed of 0.1 gives 3 / 0.4 = 7.5.
    QCOMPARE(NotchChassisStyle::beamPeriod(1), 3.0);
    QCOMPARE(NotchChassisStyle::beamPeriod(0.1), 7.5);
}

void tst_NotchViewFigures::hud_data()
{
    QTest::addColumn<std::optional<double>>("progress");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<double>("fill");
    QTest::addColumn<QString>("text");

    // On a bar 200 points wide.
    QTest::newRow("0.004: a 6-point pill, 0%") << std::optional(0.004) << false << 6.0 << u"0%"_s;
    // 0.005 × 200 is 1 point, raised to the least width of 6, and 0.5% rounds up to 1%. Bar and
    // text round separately, which is why 0.004 shows a pill beside 0%.
    QTest::newRow("0.005 rounds up to 1%") << std::optional(0.005) << false << 6.0 << u"1%"_s;
    QTest::newRow("0: no fill") << std::optional(0.0) << false << 0.0 << u"0%"_s;
    QTest::newRow("no progress: like 0") << std::optional<double>() << false << 0.0 << u"0%"_s;
    QTest::newRow("half") << std::optional(0.5) << false << 100.0 << u"50%"_s;
    QTest::newRow("above 1: full") << std::optional(1.7) << false << 200.0 << u"100%"_s;
    // Comparisons with a NaN are false, so clamping alone could let it through to the bar and the
    // text.
    QTest::newRow("not a number: like 0") << std::optional(std::nan("")) << false << 0.0 << u"0%"_s;
    QTest::newRow("muted") << std::optional(0.0) << true << 0.0 << u"Muted"_s;
}

void tst_NotchViewFigures::hud()
{
    QFETCH(std::optional<double>, progress);
    QFETCH(bool, muted);
    QFETCH(double, fill);
    QFETCH(QString, text);
    QCOMPARE(LevelHUDFigures::fillWidth(progress, 200), fill);
    QCOMPARE(LevelHUDFigures::valueText(progress, muted), text);
    // The QML face reads the same through the banner as the strip shows it.
    SystemEvent event;
    // The kind matters: SystemEventShown::of drops the muted mark for a brightness event, and the
    // muted row would then read 0%.
    event.levelKind = SystemLevelKind::volume;
    event.progress = progress;
    event.muted = muted;
    const SystemEventShown shown = SystemEventShown::of(event);
    QCOMPARE(NotchViewLogic::hudFillWidth(shown, 200), fill);
    QCOMPARE(shown.valueText(), text);
    QCOMPARE(shown.level(), LevelHUDFigures::level(progress));

    // These checks and those on the marked event do not depend on the row; they simply run again
    // with it.
    QVERIFY(LevelHUDFigures::muted(SystemLevelKind::volume, true));
    QVERIFY(!LevelHUDFigures::muted(SystemLevelKind::keyboard, true));
    QVERIFY(!LevelHUDFigures::muted(SystemLevelKind::volume, false));
    // Only a volume banner is muted, and only when marked so.
    SystemEvent marked;
    marked.levelKind = SystemLevelKind::volume;
    marked.muted = true;
    QVERIFY(SystemEventShown::of(marked).muted);
    marked.levelKind = SystemLevelKind::brightness;
    QVERIFY(!SystemEventShown::of(marked).muted);
    // The kind goes back to volume first, so the cleared mark is the one difference from the muted
    // case above.
    marked.levelKind = SystemLevelKind::volume;
    marked.muted = false;
    QVERIFY(!SystemEventShown::of(marked).muted);
}

void tst_NotchViewFigures::beamPulses_data()
{
    QTest::addColumn<QString>("animation");
    QTest::addColumn<bool>("pulses");

    QTest::newRow("pulse") << u"pulse"_s << true;
    QTest::newRow("breathe") << u"breathe"_s << true;
    QTest::newRow("comet") << u"comet"_s << false;
    QTest::newRow("long trail") << u"longTrail"_s << false;
    // Names are matched with their case: Pulse is not pulse, and an unknown name means no pulsing.
    QTest::newRow("unknown") << u"Pulse"_s << false;
}

void tst_NotchViewFigures::beamPulses()
{
    QFETCH(QString, animation);
    QFETCH(bool, pulses);
    QCOMPARE(NotchViewLogic::beamPulses(animation), pulses);
}

// The banner as the strip shows it: its texts, whether it has a bar and a button, and whether
// the level HUD draws it.
void tst_NotchViewFigures::shownEvent()
{
    SystemEvent meeting;
    meeting.eyebrow = u"MEETING"_s;
    meeting.title = u"Stand-up"_s;
    meeting.symbol = u"calendar"_s;
    meeting.action = SystemEventAction::joinMeeting;
    const SystemEventShown shown = SystemEventShown::of(meeting);
    // QUuid::toString writes lower case, while the shown id is in upper case, hence toUpper.
    QCOMPARE(shown.id, meeting.id.toString(QUuid::WithoutBraces).toUpper());
    QVERIFY(shown.hasEyebrow);
    QCOMPARE(shown.eyebrow, u"MEETING"_s);
    QVERIFY(shown.hasAction());
    QCOMPARE(shown.action, std::optional(SystemEventAction::joinMeeting));
    QVERIFY(!shown.hasProgress);
    QVERIFY(!shown.isLevel);
    // The spoken name joins eyebrow and title with a comma and a space; the event below has no
    // eyebrow and is spoken by its title alone.
    QCOMPARE(shown.spokenName(), u"MEETING, Stand-up"_s);

    SystemEvent stumm;
    // A null id becomes an empty string, where QUuid::toString would write out zeros.
    stumm.id = QUuid();
    stumm.levelKind = SystemLevelKind::volume;
    stumm.progress = 0.4;
    stumm.title = u"Stumm"_s;
    // The mark outranks the level in the text: 0.4 would read as a percentage, yet the value text
    // is Muted, while progress itself stays 0.4.
    stumm.muted = true;
    const SystemEventShown muted = SystemEventShown::of(stumm);
    QVERIFY(muted.isLevel);
    QVERIFY(muted.muted);
    QVERIFY(muted.hasProgress);
    QCOMPARE(muted.progress, 0.4);
    QCOMPARE(muted.id, QString());
    QVERIFY(!muted.hasEyebrow);
    QVERIFY(!muted.hasAction());
    QCOMPARE(muted.spokenName(), u"Stumm"_s);
    QCOMPARE(muted.valueText(), u"Muted"_s);
}

void tst_NotchViewFigures::focusDial_data()
{
    QTest::addColumn<double>("secondsLeft");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");

    // The dial rounds up and the spoken value cuts off: 4.2 s gives 0:05 but 4 seconds. From 60 s
    // on, the text is in whole minutes, also rounded up: 1450 / 60 = 24.17 gives 25. A time past
    // the end is held at 0.
    QTest::newRow("4.2 s") << 4.2 << u"0:05"_s << u"4 seconds remaining"_s;
    QTest::newRow("4.9 s counts 4") << 4.9 << u"0:05"_s << u"4 seconds remaining"_s;
    QTest::newRow("58.1 s") << 58.1 << u"0:59"_s << u"58 seconds remaining"_s;
    QTest::newRow("a minute") << 60.0 << u"1"_s << u"60 seconds remaining"_s;
    QTest::newRow("24 min 10 s") << 1450.0 << u"25"_s << u"1450 seconds remaining"_s;
    QTest::newRow("past the end") << -30.0 << u"0:00"_s << u"0 seconds remaining"_s;
}

void tst_NotchViewFigures::focusDial()
{
    QFETCH(double, secondsLeft);
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    // The current time is passed in, so the figures do not depend on the machine's clock.
    const QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(11, 0), Qt::UTC);
    // QDateTime counts whole milliseconds; rounding keeps a product such as 58.1 × 1000 from being
    // cut to one millisecond less.
    const QDateTime end = now.addMSecs(qRound64(secondsLeft * 1000));
    const FocusDialFigures figures = FocusDialFigures::at(end, 1500, now);
    QCOMPARE(figures.text, text);
    QCOMPARE(figures.accessibilityValue, spoken);
    if (secondsLeft <= 0)
        QCOMPARE(figures.progress, 1.0); // a full ring
    QCOMPARE(NotchViewLogic::focusDial(end, 1500, now).text, text);
    // No period: the dial as FocusDialFigures draws none.
    QCOMPARE(NotchViewLogic::focusDial(QDateTime(), 1500, now), FocusDialFigures::at(std::nullopt, 1500, now));
}

void tst_NotchViewFigures::dropFilter_data()
{
    QTest::addColumn<QList<QUrl>>("dropped");
    QTest::addColumn<bool>("presentationUp");
    QTest::addColumn<QList<QUrl>>("shelved");

    const QUrl a = QUrl::fromLocalFile(u"/home/user/a.pdf"_s);
    const QUrl b = QUrl::fromLocalFile(u"/tmp/b.png"_s);
    // The path is the same as that of b, so a filter that looked at the path without the scheme
    // would let this address through.
    const QUrl web(u"https://example.com/tmp/b.png"_s);
    // b stands before a, so a filter that sorted its result would fail.
    QTest::newRow("files in their order") << QList<QUrl>{b, a} << false << QList<QUrl>{b, a};
    QTest::newRow("a web address whose path exists locally is refused")
        << QList<QUrl>{web, a} << false << QList<QUrl>{a};
    QTest::newRow("only web addresses") << QList<QUrl>{web} << false << QList<QUrl>{};
    QTest::newRow("refused during a presentation") << QList<QUrl>{a, b} << true << QList<QUrl>{};
    QTest::newRow("nothing") << QList<QUrl>{} << false << QList<QUrl>{};
}

void tst_NotchViewFigures::dropFilter()
{
    QFETCH(QList<QUrl>, dropped);
    QFETCH(bool, presentationUp);
    QFETCH(QList<QUrl>, shelved);
    QCOMPARE(ShelfDropFilter::accepted(dropped, presentationUp), shelved);
}

void tst_NotchViewFigures::welcomeColorsStayForTheRun()
{
    const QList<QColor> colors = NotchViewLogic::welcomeColors();
    // A wrong size ends the test here, before at() is called with an index beyond the list.
    QCOMPARE(colors.size(), 4);
    // The second call has to return the same list as the first; colours picked anew for a call
    // would change between two reads.
    QCOMPARE(NotchViewLogic::welcomeColors(), colors);
    const float first = colors.at(0).hsvHueF();
    const float second = colors.at(1).hsvHueF();
    // Hue is a circle from 0 to 1. Adding 1 before fmod keeps the difference positive when the
    // second hue has wrapped: 0.08 - 0.90 + 1 = 0.18. The tolerance covers float rounding and
    // QColor's integer components.
    QVERIFY(qAbs(std::fmod(second - first + 1.0f, 1.0f) - 0.18f) < 0.01f);
    QVERIFY(qAbs(colors.at(2).hsvSaturationF() - 0.62f) < 0.01f);
}

} // namespace NotchViewFiguresTest

// QColor is a plain value type, so a core application without a display is enough.
QTEST_GUILESS_MAIN(NotchViewFiguresTest::tst_NotchViewFigures)
#include "tst_NotchViewFigures.moc"

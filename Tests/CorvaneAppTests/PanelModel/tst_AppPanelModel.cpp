/*
 * Builds a fresh PanelOnModel in each test, changes something on its model or controller, and
 * checks that the other side followed. Three tests are tables whose rows carry a function as data:
 * a ModelChange gets the model, a PanelStep the whole panel, so that it also reaches the
 * controller and the manual clock. Delayed collapses are checked straight after advancing that
 * clock, while what reaches the root view is awaited with the QTRY macros. Starting values are
 * checked or set first where a later match could otherwise be left over from the start.
 */
#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/Focus/FocusFeature.h"
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "PanelOnModel.h"

#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/Dictionary/DictionaryFeature.h"
#include "CorvaneFeatures/Quran/QuranFeature.h"
#include "CorvanePanelUI/State/NotchRootState.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AppPanelModelTest {

/// The application's panel adapter as a whole, on a model on fakes and the real controller:
/// the panel follows the model's hover and dismissal settings and its focused fields, and
/// every expansion and collapse goes through the model.
class tst_AppPanelModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds a table by name alone: the slot with the suffix _data fills the rows for the
    // slot without it, so the two must be renamed together.
    void theModelsSettingsReachThePanel_data();
    void theModelsSettingsReachThePanel();
    void collapsingClosesTheEnlargedCameraPreview_data();
    void collapsingClosesTheEnlargedCameraPreview();
    void theModelsValuesReachTheRootView_data();
    void theModelsValuesReachTheRootView();
    void theDecksEditModeReachesTheRootView();
    void theQuranReaderOpensOverTheExpandedPanel();
    void aFocusPeriodTakesTheCompactPanel();
    void theNextEventReachesTheWelcomeGlance();
};

// The three outcomes of a row are independent, because the test expands the panel again before the
// second and the third. A row can thus expect a panel that ignores the hover and still closes on
// Escape.
void tst_AppPanelModel::theModelsSettingsReachThePanel_data()
{
    QTest::addColumn<ModelChange>("change");
    // The pointer resting on the compact panel opens it.
    QTest::addColumn<bool>("opensOnHover");
    // Still open one second after the pointer left.
    QTest::addColumn<bool>("openAfterOneSecond");
    // Still open after one Escape.
    QTest::addColumn<bool>("openAfterEscape");

    const auto none = [](AbstractAppModel &) {};
    // The wrapping in ModelChange is needed: the streamed value must have exactly the column's
    // type, and a bare lambda has a type of its own.
    QTest::newRow("the model's own values") << ModelChange(none) << true << false << false;
    QTest::newRow("expand on hover off")
        << ModelChange([](AbstractAppModel &m) { m.panelBehavior()->setExpandOnHover(false); }) << false << false << false;
    // The test advances the clock by 1.0 s, which is short of 1.5 s, so the panel is still open
    // then; the first row's panel has closed by that time. Escape does not wait for the delay.
    QTest::newRow("collapse delay of 1.5 s")
        << ModelChange([](AbstractAppModel &m) { m.panelBehavior()->updateCollapseDelay(1.5); }) << true << true << false;
    QTest::newRow("a view holds the panel open")
        << ModelChange([](AbstractAppModel &m) { m.linkShortcuts()->setSuppressAutoDismiss(true); }) << true << true
        << true;
    QTest::newRow("the deck is being edited")
        << ModelChange([](AbstractAppModel &m) { m.deckLayout()->setLayoutEditing(true); }) << true << true << true;
    // Escape releases the field first; the panel stays open.
    QTest::newRow("dictionary field focused")
        << ModelChange([](AbstractAppModel &m) { m.dictionary()->setDictionaryFieldFocused(true); }) << true << true
        << true;
    // The focus is set before the hover steps and has to last through them: if it were lost on the
    // way, Escape would find no field to release and would close the panel.
    QTest::newRow("developer-tools field focused")
        << ModelChange([](AbstractAppModel &m) { m.panelPresentation()->setDevToolsFieldFocused(true); }) << true << true
        << true;
}

// Runs hover, pointer leaving and Escape in turn on one panel, with the change made on the running
// model rather than in its starting settings.
void tst_AppPanelModel::theModelsSettingsReachThePanel()
{
    QFETCH(ModelChange, change);
    QFETCH(bool, opensOnHover);
    QFETCH(bool, openAfterOneSecond);
    QFETCH(bool, openAfterEscape);

    PanelOnModel panel;
    change(panel.model);

    panel.controller.handleHover(true);
    QCOMPARE(panel.expanded(), opensOnHover);
    QCOMPARE(panel.model.panelPresentation()->state()->isExpanded(), opensOnHover);

    // With expand on hover off the panel is still closed here, so it is opened directly; otherwise
    // there would be nothing to collapse.
    panel.controller.setExpanded(true);
    panel.controller.handleHover(false);
    panel.factory->manualClock.advance(1.0);
    QCOMPARE(panel.expanded(), openAfterOneSecond);

    // Reopens the panel where the second step closed it. With the delay of 1.5 s, 0.5 s are still
    // to go, but the clock is not advanced again, so a closed panel below is the work of Escape.
    panel.controller.setExpanded(true);
    panel.controller.handleEscape();
    QCOMPARE(panel.expanded(), openAfterEscape);
    // A focused field is given up by the first Escape.
    QVERIFY(!panel.model.dictionary()->state()->dictionaryFieldFocused());
    // The two field checks matter in the rows that focus a field. The panel is still open there,
    // so the focus went with Escape and not with a collapse.
    QVERIFY(!panel.model.panelPresentation()->state()->devToolsFieldFocused());
}

void tst_AppPanelModel::collapsingClosesTheEnlargedCameraPreview_data()
{
    QTest::addColumn<PanelStep>("collapse");

    QTest::newRow("Escape") << PanelStep(
        [](PanelOnModel &panel) { panel.controller.handleEscape(); });
    QTest::newRow("the view's collapse") << PanelStep(
        [](PanelOnModel &panel) { panel.controller.collapseFromView(); });
    QTest::newRow("a click outside") << PanelStep(
        [](PanelOnModel &panel) { panel.controller.dismissIfOutside(); });
    // The pointer has to enter before it can leave. One second is enough for the model's own
    // collapse delay, as the first row of the settings table expects.
    QTest::newRow("the pointer left") << PanelStep([](PanelOnModel &panel) {
        panel.controller.handleHover(true);
        panel.controller.handleHover(false);
        panel.factory->manualClock.advance(1.0);
    });
    // Without a value the command flips the current state, so it collapses only because the test
    // expanded the panel beforehand.
    QTest::newRow("an expand command toggling") << PanelStep(
        [](PanelOnModel &panel) { panel.controller.applyExpandCommand(std::nullopt); });
}

void tst_AppPanelModel::collapsingClosesTheEnlargedCameraPreview()
{
    QFETCH(PanelStep, collapse);

    PanelOnModel panel;
    panel.controller.setExpanded(true);
    QVERIFY(panel.model.panelPresentation()->state()->isExpanded());
    // Set after the expansion, so that the preview is open at the moment of the collapse.
    panel.model.deckLayout()->setCameraPreviewExpanded(true);
    // Counted after the expansion and the preview, so that neither passes for the layout change
    // the collapse must cause.
    const int changesBefore = panel.layoutChanges;

    collapse(panel);

    QVERIFY(!panel.expanded());
    QVERIFY(!panel.model.panelPresentation()->state()->isExpanded());
    QVERIFY(!panel.model.deckLayout()->state()->cameraPreviewExpanded());
    // The model announced the change, so every panel lays out again.
    QVERIFY(panel.layoutChanges > changesBefore);
}

// A new row needs a value that differs from the model's starting one, which the test checks, and
// that the setter stores unchanged. The enum settings are expected as their text names, such as
// "wobble".
void tst_AppPanelModel::theModelsValuesReachTheRootView_data()
{
    QTest::addColumn<ModelChange>("change");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("shown");

    QTest::newRow("corner radius") << ModelChange([](AbstractAppModel &m) { m.notchAppearance()->updateCornerRadius(17); })
                                   << u"cornerRadius"_s << QVariant(17.0);
    QTest::newRow("expanded bottom corner")
        << ModelChange([](AbstractAppModel &m) { m.notchAppearance()->updateExpandedCornerRadius(31, ExpandedCorner::bottomLeading); }) << u"expandedBottomLeadingRadius"_s
        << QVariant(31.0);
    QTest::newRow("expanded top corner")
        << ModelChange([](AbstractAppModel &m) { m.notchAppearance()->updateExpandedCornerRadius(9, ExpandedCorner::topTrailing); }) << u"expandedTopTrailingRadius"_s
        << QVariant(9.0);
    QTest::newRow("shoulders") << ModelChange([](AbstractAppModel &m) { m.notchAppearance()->updateShoulderWidth(14); }) << u"shoulderWidth"_s
                               << QVariant(14.0);
    QTest::newRow("expand animation")
        << ModelChange([](AbstractAppModel &m) { m.notchAppearance()->setNotchAnimationStyle(NotchAnimationStyle::wobble); })
        << u"notchAnimationStyle"_s << QVariant(u"wobble"_s);
    QTest::newRow("hover beam off") << ModelChange([](AbstractAppModel &m) { m.notchAppearance()->setHoverBeamEnabled(false); })
                                    << u"hoverBeamEnabled"_s << QVariant(false);
    QTest::newRow("hover beam colours")
        << ModelChange([](AbstractAppModel &m) { m.notchAppearance()->setHoverBeamGradient(HoverBeamGradient::aurora); })
        << u"hoverBeamGradient"_s << QVariant(u"aurora"_s);
    QTest::newRow("hover beam motion")
        << ModelChange([](AbstractAppModel &m) { m.notchAppearance()->setHoverBeamAnimation(HoverBeamAnimation::breathe); })
        << u"hoverBeamAnimation"_s << QVariant(u"breathe"_s);
    QTest::newRow("hover beam width") << ModelChange([](AbstractAppModel &m) { m.notchAppearance()->updateHoverBeamWidth(3.5); })
                                      << u"hoverBeamWidth"_s << QVariant(3.5);
    QTest::newRow("hover beam brightness") << ModelChange([](AbstractAppModel &m) { m.notchAppearance()->updateHoverBeamBrightness(0.4); })
                                           << u"hoverBeamBrightness"_s << QVariant(0.4);
    // The one row about the compact wave; its property is looked up on the wave's state, not on
    // the notch's look.
    QTest::newRow("platform icon off") << ModelChange([](AbstractAppModel &m) { m.compactWave()->setShowMediaPlatformIcon(false); })
                                       << u"showMediaPlatformIcon"_s << QVariant(false);
}

void tst_AppPanelModel::theModelsValuesReachTheRootView()
{
    QFETCH(ModelChange, change);
    QFETCH(QString, property);
    QFETCH(QVariant, shown);

    PanelOnModel panel;
    QVERIFY(panel.controller.rootView());
    // The notch's look and the compact wave's are the model's feature states themselves, not
    // copies, so the root view starts from the model's values.
    auto *look = panel.controller.rootView()->property("look").value<NotchAppearanceState *>();
    // Compares addresses, so an equal copy would fail. It also stops the test before a null
    // pointer from a failed conversion is used below.
    QCOMPARE(look, panel.model.notchAppearance()->state());
    auto *wave = panel.controller.rootView()->property("wave").value<CompactWaveState *>();
    QCOMPARE(wave, panel.model.compactWave()->state());
    const QByteArray name = property.toLatin1();
    // indexOfProperty gives -1 for a name the look does not have, and the wave is taken instead.
    // The cast gives both branches a common type, as the two state classes do not convert to each
    // other.
    QObject *shownBy = look->metaObject()->indexOfProperty(name) >= 0 ? static_cast<QObject *>(look) : wave;
    // Without this, a row whose value is already in place would pass even if the change did
    // nothing. A misspelled property gets past this line, since it reads as an invalid QVariant,
    // but then fails in the wait below.
    QVERIFY(shownBy->property(name) != shown);

    change(panel.model);
    QTRY_COMPARE(shownBy->property(name), shown);
}

void tst_AppPanelModel::theDecksEditModeReachesTheRootView()
{
    PanelOnModel panel;
    QVERIFY(panel.controller.rootView());
    // Read as a plain QObject, since the test needs only a property by name and not the type
    // behind it.
    auto *gestures = panel.controller.rootView()->property("gestures").value<QObject *>();
    QVERIFY(gestures);
    QVERIFY(!gestures->property("layoutEditing").toBool());

    panel.model.deckLayout()->setLayoutEditing(true);
    QTRY_VERIFY(gestures->property("layoutEditing").toBool());
}

void tst_AppPanelModel::theQuranReaderOpensOverTheExpandedPanel()
{
    PanelOnModel panel;
    QVERIFY(panel.expandUnderPointer());
    QQuickItem *reader = nullptr;
    // QTRY_VERIFY evaluates its expression again until it holds, so the assignment inside it
    // leaves the found item in the pointer.
    QTRY_VERIFY((reader = findItemNamed(panel.controller.rootView(), u"quranCard"_s)));
    // The reader already exists but is hidden, so its appearing later is due to the model's change
    // and not to late loading.
    QVERIFY(!reader->isVisible());
    const int changesBefore = panel.layoutChanges;

    panel.model.quran()->setQuranExpanded(true);
    // The model's feature is the one the root view reads, and the panel lays out for it.
    QTRY_VERIFY(reader->isVisible());
    QVERIFY(panel.layoutChanges > changesBefore);
}

void tst_AppPanelModel::aFocusPeriodTakesTheCompactPanel()
{
    PanelOnModel panel;
    QQuickItem *root = panel.controller.rootView();
    QVERIFY(root);
    FocusFeature &focus = *panel.model.focusTimer();
    // The root view reads the model's own focus feature.
    QCOMPARE(root->property("focusTimer").value<QObject *>(), &focus);
    // The stop control is absent while no focus period runs, not merely hidden, so finding it
    // later shows that the compact content has changed.
    QVERIFY(!findItemNamed(root, u"stopFocus"_s));

    focus.toggleFocus();
    QQuickItem *dial = nullptr;
    QTRY_VERIFY((dial = findItemNamed(root, u"stopFocus"_s)));
    // The strip stays in the item tree while hidden, which is why its visibility is checked and
    // not its absence.
    QVERIFY(!findItemNamed(root, u"nowPlayingStrip"_s)->isVisible());

    // The same call ends the period it started, and the strip has to come back.
    focus.toggleFocus();
    QTRY_VERIFY(findItemNamed(root, u"nowPlayingStrip"_s)->isVisible());
}

void tst_AppPanelModel::theNextEventReachesTheWelcomeGlance()
{
    PanelOnModel panel;
    const NotchRootState &root = panel.controller.rootState();
    // The root view reads the same state.
    QCOMPARE(panel.controller.rootView()->property("rootState").value<NotchRootState *>(), &root);
    // Starts from a calendar known to be clear, so that the known event further down can only be
    // the one set there.
    panel.model.calendar()->state()->setCalendar(CalendarState{CalendarState::Clear{}});
    QTRY_VERIFY(!root.calendarEvent().isKnown());

    // Taken once and kept, because the glance must carry exactly this time; a second reading of
    // the clock would differ.
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(3600);
    panel.model.calendar()->state()->setCalendar(
        CalendarState{CalendarState::Event{CalendarEvent{.title = u"Design review"_s, .startDate = start}}});
    QTRY_VERIFY(root.calendarEvent().isKnown());
    const WelcomeEventGlance glance = root.calendarEvent();
    QCOMPARE(glance.title, u"Design review"_s);
    QCOMPARE(glance.startDate, start);
    // The event above leaves the all-day flag unset, so the glance must show a timed event.
    QVERIFY(!glance.isAllDay);
}

} // namespace AppPanelModelTest

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(AppPanelModelTest::tst_AppPanelModel)
#include "tst_AppPanelModel.moc"

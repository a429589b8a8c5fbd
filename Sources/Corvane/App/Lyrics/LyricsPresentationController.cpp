/*
 * Turns the state of the lyrics feature into a floating window and a tray item. Model signals, the
 * menu's opening and a timer all lead to refreshPresentation(), which gathers the inputs, has the
 * presentation computed from them, applies the differences and sets the next wake-up. The menu's
 * switches and offset rows change the model, not the widgets; the result comes back through the
 * model's signals. The last applied state is what each pass compares against, so the first pass
 * has to write everything. The menu must be built before that first pass.
 */
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "LyricsPresentationController.h"

#include "Corvane/App/SymbolIcon.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneModels/App/DashboardSection.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/Onboarding/OnboardingFeature.h"
#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneModels/Markets/LyricsTimeline.h"
#include "CorvaneModels/Media/MediaSnapshot.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvanePanelUI/Lyrics/FloatingLyricsPanel.h"
#include "CorvanePanelUI/Windows/PanelWindowSystem.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneSharedUI/Defaults/PanelViewDefaults.h"
#include "CorvaneSharedUI/Symbols/Symbols.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSystemTrayIcon>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

LyricsPresentationController::LyricsPresentationController(AbstractAppModel &model, QQmlEngine *engine,
                                                           std::optional<bool> compositing, bool hold,
                                                           QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_panel(std::make_unique<FloatingLyricsPanel>())
    , m_menu(std::make_unique<QMenu>())
    , m_tray(std::make_unique<QSystemTrayIcon>())
{
    if (compositing) {
        m_compositing = *compositing;
    } else {
        const auto windowSystem = PanelWindowSystem::forPlatform();
        // With no window system to ask, compositing is taken to be there.
        m_compositing = !windowSystem || windowSystem->hasCompositor();
    }

    // The first refresh at the end of this constructor writes to the stored rows without a null
    // test, so they have to be made by then.
    buildMenu();
    Symbols symbols;
    m_tray->setIcon(symbolIcon(symbols, u"quote.bubble.fill"_s));
    m_tray->setToolTip(tr("Corvane Lyrics"));
    m_tray->setContextMenu(m_menu.get());

    m_engine = engine;
    m_held = hold;
    m_panel->setCutToCard(!m_compositing);
    placeWindow();
    // Connected after placeWindow(), so a signal sent while that call runs is not written back to
    // the settings.
    connect(m_panel.get(), &FloatingLyricsPanel::frameSettled, this, &LyricsPresentationController::storeFrame);

    // Every setting the window or the tray item shows, and the track and its lines.
    LyricsFeature *lyrics = m_model.lyrics();
    connect(lyrics, &LyricsFeature::playerChanged, this, &LyricsPresentationController::refreshPresentation);
    connect(m_model.moduleCatalogue(), &ModuleCatalogueFeature::visibleModulesChanged, this, &LyricsPresentationController::refreshPresentation);
    using Notify = void (LyricsState::*)();
    // These signals share one signature, so a single loop can connect them. A further setting read
    // in currentInputs() needs its signal here too; without it a change shows only when something
    // else causes a refresh.
    const std::initializer_list<Notify> watched{
        &LyricsState::lyricsChanged, &LyricsState::lyricsUnreachableChanged, &LyricsState::lyricsOffsetChanged,
        &LyricsState::floatingLyricsEnabledChanged,
        &LyricsState::menuBarLyricsEnabledChanged, &LyricsState::floatingLyricsLockedChanged,
        &LyricsState::hideFloatingLyricsWhenPausedChanged, &LyricsState::floatingLyricsHideUntilHoverChanged};
    for (const Notify signal : watched)
        connect(lyrics->state(), signal, this, &LyricsPresentationController::refreshPresentation);
    // The window waits while the welcome is up: it would cover it.
    connect(m_model.onboarding()->state(), &OnboardingState::showOnboardingChanged, this,
            &LyricsPresentationController::refreshPresentation);
    // The feature's own notice after a switch or the offset changed.
    connect(lyrics, &LyricsFeature::presentationChanged, this, &LyricsPresentationController::refreshPresentation);

    m_poll.setInterval(pollInterval);
    connect(&m_poll, &QTimer::timeout, this, &LyricsPresentationController::refreshPresentation);
    refreshPresentation();
}

LyricsPresentationController::~LyricsPresentationController()
{
    // The icon lets go of its menu before the menu goes.
    m_tray.reset();
}

// Clearing the flag shows nothing by itself. The refresh does, because apply() tests the flag
// apart from the presentation: the window and the tray item appear even if the presentation is the
// same as before. A second call does nothing.
void LyricsPresentationController::release()
{
    if (!m_held)
        return;
    m_held = false;
    refreshPresentation();
}

void LyricsPresentationController::buildMenu()
{
    // A row without an action is a disabled label: the track, the current line and the offset,
    // whose texts apply() fills in.
    const auto row = [this](const QString &title, void (LyricsPresentationController::*action)()) {
        QAction *item = m_menu->addAction(title);
        if (action)
            connect(item, &QAction::triggered, this, action);
        else
            item->setEnabled(false);
        return item;
    };
    // The first titles are the panel views' initial ones; the tray row says "tray" where the
    // table names the other platform's menu bar.
    m_nowPlayingItem = row(PanelViewDefaults::lyricsNowPlayingTitle(), nullptr);
    m_currentLyricItem = row(PanelViewDefaults::lyricsCurrentLyricTitle(), nullptr);
    m_menu->addSeparator();
    m_floatingItem = row(PanelViewDefaults::lyricsFloatingTitle(), &LyricsPresentationController::toggleFloatingLyrics);
    m_floatingItem->setCheckable(true);
    m_menuBarItem = row(tr("Show Lyric in Tray"), &LyricsPresentationController::toggleMenuBarLyrics);
    m_menuBarItem->setCheckable(true);
    m_lockItem = row(PanelViewDefaults::lyricsLockTitle(), &LyricsPresentationController::toggleLock);
    m_menu->addSeparator();
    m_offsetItem = row(PanelViewDefaults::lyricsOffsetTitle(), nullptr);
    row(tr("Lyrics Earlier (+0.5s)"), &LyricsPresentationController::advanceLyrics);
    row(tr("Lyrics Later (\u22120.5s)"), &LyricsPresentationController::delayLyrics);
    row(tr("Reset Timing Offset"), &LyricsPresentationController::resetOffset);
    m_menu->addSeparator();
    row(tr("Open Lyrics Settings\u2026"), &LyricsPresentationController::openLyricsSettings);
    row(tr("Quit Corvane"), &LyricsPresentationController::quit);
    // The rows are current whenever the menu opens.
    connect(m_menu.get(), &QMenu::aboutToShow, this, &LyricsPresentationController::refreshPresentation);
}

void LyricsPresentationController::ensureView()
{
    if (m_viewMade)
        return;
    // Set before the work, so a view that fails to load is not tried again each time the window
    // shows.
    m_viewMade = true;
    // Made when the window first shows: most launches never show it, and its engine and view
    // would only lengthen every start.
    if (!m_engine) {
        // The member is declared ahead of m_panel and so is destroyed after it: the engine
        // outlives the panel that was given its view.
        m_ownEngine = std::make_unique<QQmlEngine>();
        m_engine = m_ownEngine.get();
    }
    QQmlEngine &engine = *m_engine;
    QQmlComponent component(&engine);
    // The window shows the track of the player the lines are timed against.
    component.setData("import Corvane.PanelUI\nFloatingLyricsView { nowPlaying: lyrics.nowPlaying }", QUrl());
    // `lyrics` goes in as an initial property, so it is already set when the nowPlaying binding is
    // first evaluated.
    QObject *created = component.createWithInitialProperties({{u"lyrics"_s, QVariant::fromValue(m_model.lyrics())}},
                                                             engine.rootContext());
    auto *view = qobject_cast<QQuickItem *>(created);
    // Null here means that the component failed or that its root is not a QQuickItem; deleting a
    // null object does nothing. The empty item that stands in lets the steps below run the same
    // way.
    if (!view) {
        qWarning().noquote() << "The floating lyrics view could not be made:" << component.errorString();
        delete created;
        view = new QQuickItem;
    } else {
        FloatingLyricsPanel *panel = m_panel.get();
        // The view's signals are declared in QML and have no C++ member to point to, hence the
        // connections by name. The signatures must match the QML ones exactly: a mismatch still
        // compiles and only gives a warning at run time.
        connect(view, SIGNAL(moveRequested(double,double)), panel, SLOT(moveBy(double,double)));
        connect(view, SIGNAL(moveEnded()), panel, SLOT(endMove()));
        connect(view, SIGNAL(resizeRequested(int)), panel, SLOT(startResize(int)));
        connect(view, SIGNAL(seekRequested(double)), this, SLOT(seekTo(double)));
    }
    // Keeps the QML engine's garbage collector from deleting an item that C++ code goes on using.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    m_view = view;
    m_panel->setContent(view);
}

// Tries the stored frame first, then the bottom centre of a screen. With no screen at all the
// panel keeps the position it has.
void LyricsPresentationController::placeWindow()
{
    FloatingLyricsPanel &panel = *m_panel;
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (const auto stored = m_model.defaults().map(SettingKeys::floatingLyricsFrame)) {
        // A missing or unreadable entry becomes 0. For a width or height the limits below lift
        // that to the minimum; for x or y it stays 0.
        const QRect frame(stored->value(u"x"_s).toInt(), stored->value(u"y"_s).toInt(),
                          stored->value(u"width"_s).toInt(), stored->value(u"height"_s).toInt());
        const QSize size = frame.size()
                               .expandedTo(FloatingLyricsPanel::minimumFrame)
                               .boundedTo(FloatingLyricsPanel::maximumFrame);
        const QRect bounded(frame.topLeft(), size);
        // A frame left on a screen that is gone is not restored.
        if (std::any_of(screens.begin(), screens.end(),
                        [&](QScreen *screen) { return screen->geometry().intersects(bounded); })) {
            panel.setGeometry(bounded);
            return;
        }
    }
    // The pointer's screen comes first, then the primary one, then the first in the list, as
    // either of the first two can be null.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen && !screens.isEmpty())
        screen = screens.first();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // QRect::center() rounds down for an even width, hence the + 1. In an area of 1920 by 1040 at
    // 0,0 the centre is 959, so a panel of 400 by 100 goes to x = 960 - 200 = 760 and y = 1040 -
    // 72 - 100 = 868.
    panel.setPosition(area.center().x() + 1 - panel.width() / 2,
                      area.y() + area.height() - firstPlacementLift - panel.height());
}

void LyricsPresentationController::storeFrame()
{
    // The four keys are the ones placeWindow() reads back at the next start; a renamed key has to
    // change in both places.
    const QRect frame = m_panel->geometry();
    m_model.defaults().set(SettingKeys::floatingLyricsFrame, QVariantMap{{u"x"_s, frame.x()},
                                                                        {u"y"_s, frame.y()},
                                                                        {u"width"_s, frame.width()},
                                                                        {u"height"_s, frame.height()}});
}

LyricsPresentationInputs LyricsPresentationController::currentInputs() const
{
    const MediaSnapshot media = m_model.lyrics()->playingTrack();
    const LyricsState &lyrics = *m_model.lyrics()->state();
    const QList<LyricLine> &lines = lyrics.lyrics();
    // The line starts out empty and stays so unless the index found below lies within the list.
    LyricsPresentationInputs inputs{
        .moduleVisible = m_model.moduleCatalogue()->isModuleVisible(ModuleID::lyrics),
        .floatingEnabled = lyrics.floatingLyricsEnabled(),
        .menuBarEnabled = lyrics.menuBarLyricsEnabled(),
        .locked = lyrics.floatingLyricsLocked(),
        .hideWhenPaused = lyrics.hideFloatingLyricsWhenPaused(),
        .hideUntilHover = lyrics.floatingLyricsHideUntilHover(),
        .compositing = m_compositing,
        .offset = lyrics.lyricsOffset(),
        .mediaAvailable = media.isAvailable(),
        .isPlaying = media.isPlaying,
        .title = media.title,
        .artist = media.artist,
        .line = {},
        .lyricsUnreachable = lyrics.lyricsUnreachable(),
    };
    // An index from a list that changed in between counts as no line.
    if (const auto index = m_model.lyrics()->lyricIndex(m_model.now()); index && *index >= 0 && *index < lines.size())
        inputs.line = lines.at(*index).text;
    return inputs;
}

bool LyricsPresentationController::pointerInsideWindow() const
{
    // Both sides are in desktop coordinates. A frame at x = 100 that is 400 wide contains the
    // pointer from 100 to 499.
    return m_panel->geometry().contains(QCursor::pos());
}

// One set of inputs serves both the presentation and the timer, so the wake-up fits what was just
// applied. In single-shot mode each timeout comes back here and updatePolling() arms the next one;
// a return before that call would break the chain.
void LyricsPresentationController::refreshPresentation()
{
    const LyricsPresentationInputs inputs = currentInputs();
    // The pointer is read only when the window waits for it.
    const bool inside = inputs.hideUntilHover && pointerInsideWindow();
    const LyricsPresentation state = LyricsPresentationState::presentationState(inputs, inside);
    apply(state, !m_appliedOnce);
    m_appliedOnce = true;
    updatePolling(inputs, state);
}

void LyricsPresentationController::apply(const LyricsPresentation &state, bool force)
{
    const LyricsPresentation &old = m_applied;
    FloatingLyricsPanel &panel = *m_panel;

    // The hold is not part of `state`, so the combined wish is remembered on its own. Comparing
    // only state.trayVisible with the old value would miss the change that release() makes.
    const bool trayWanted = state.trayVisible && !m_held;
    if (force || trayWanted != m_trayWanted) {
        m_trayWanted = trayWanted;
        m_tray->setVisible(trayWanted && QSystemTrayIcon::isSystemTrayAvailable());
    }
    if (force || state.trayToolTip != old.trayToolTip)
        m_tray->setToolTip(state.trayToolTip);

    // Click-through and opacity come before show(), so the window does not appear with the values
    // of the previous state.
    if (force || state.clickThrough != old.clickThrough)
        panel.setClickThrough(state.clickThrough);
    if (force || state.windowOpacity != old.windowOpacity)
        panel.setOpacity(state.windowOpacity);
    // The hold and the welcome also decide here and neither is in `state`, so the result is
    // compared with the window's real visibility and not with `old`.
    const bool shown = state.windowShown && !m_held && !m_model.onboarding()->state()->showOnboarding();
    if (shown != panel.isVisible()) {
        if (shown) {
            // The view has to be in place before the window is shown for the first time.
            ensureView();
            panel.show();
        } else {
            panel.hide();
        }
    }

    if (force || state.nowPlayingTitle != old.nowPlayingTitle)
        m_nowPlayingItem->setText(state.nowPlayingTitle);
    if (force || state.currentLyricTitle != old.currentLyricTitle)
        m_currentLyricItem->setText(state.currentLyricTitle);
    // setChecked() sends toggled() but not triggered(), so writing the mark here does not run the
    // row's command and flip the setting again.
    if (force || state.floatingChecked != old.floatingChecked)
        m_floatingItem->setChecked(state.floatingChecked);
    if (force || state.menuBarChecked != old.menuBarChecked)
        m_menuBarItem->setChecked(state.menuBarChecked);
    if (force || state.lockTitle != old.lockTitle)
        m_lockItem->setText(state.lockTitle);
    if (force || state.offsetTitle != old.offsetTitle)
        m_offsetItem->setText(state.offsetTitle);
    // This comes last because `old` refers to this member: assigned any earlier, the comparisons
    // after it would find no difference.
    m_applied = state;
}

// Leaves the timer in one of three modes: repeating while the window waits for the pointer, a
// single shot for the next line, or stopped.
void LyricsPresentationController::updatePolling(const LyricsPresentationInputs &inputs,
                                                 const LyricsPresentation &state)
{
    // An open menu counts as well, since its current-line row has to follow the track.
    const bool shown = state.windowShown || state.trayShowsLyric || inputs.menuBarEnabled || m_menu->isVisible();
    const LyricsState &lyrics = *m_model.lyrics()->state();
    const bool linesMove = inputs.isPlaying && !lyrics.lyrics().isEmpty() && inputs.moduleVisible && shown;
    // With hiding on pause switched on and the track paused, hovering is not waited for. linesMove
    // is false then too, so the timer stops.
    const bool waitsForPointer = inputs.moduleVisible && inputs.floatingEnabled && inputs.hideUntilHover
                                 && (!inputs.hideWhenPaused || inputs.isPlaying);
    if (waitsForPointer) {
        m_poll.setSingleShot(false);
        // A repeating timer that already runs is left alone, since a restart at every refresh
        // would keep pushing its timeout back. The interval test catches a single shot still
        // pending from the line mode: one set for 3215 ms differs from 200 and is started anew.
        if (m_poll.interval() != int(pollInterval.count()) || !m_poll.isActive())
            m_poll.start(pollInterval);
        return;
    }
    // The offset is added to the position: at 10 s with an offset of 0.5 the lookup is made for
    // 10.5 s, so a line at 12 s is 1.5 s away.
    const std::optional<double> nextLine = linesMove
        ? LyricsTimeline::secondsUntilNextLine(lyrics.lyrics(),
                                               m_model.lyrics()->currentPosition(m_model.now()) + lyrics.lyricsOffset())
        : std::nullopt;
    // Either the lines do not move or the timeline has no next one. The timer rests until another
    // signal brings a refresh.
    if (!nextLine) {
        m_poll.stop();
        return;
    }
    // Woken just after the line starts, so the index read then is already the new line's.
    constexpr double lateBy = 0.015;
    m_poll.setSingleShot(true);
    // A negative wait counts as zero, which still gives 15 ms. Rounding up keeps the wake-up from
    // falling before the intended moment: 1.2006 s becomes 1215.6 and then 1216 ms.
    m_poll.start(int(std::ceil((std::max(*nextLine, 0.0) + lateBy) * 1000.0)));
}

void LyricsPresentationController::toggleFloatingLyrics()
{
    // The value to flip is read from the model, not from the row's check mark, which Qt has
    // already flipped by the time triggered() arrives.
    m_model.lyrics()->setFloatingLyricsEnabled(!m_model.lyrics()->state()->floatingLyricsEnabled());
}

void LyricsPresentationController::toggleMenuBarLyrics()
{
    m_model.lyrics()->setMenuBarLyricsEnabled(!m_model.lyrics()->state()->menuBarLyricsEnabled());
}

void LyricsPresentationController::toggleLock()
{
    m_model.lyrics()->setFloatingLyricsLocked(!m_model.lyrics()->state()->floatingLyricsLocked());
}

void LyricsPresentationController::advanceLyrics()
{
    // A larger offset moves the lookup ahead, so lines come up sooner; delayLyrics() is the same
    // step the other way.
    m_model.lyrics()->nudgeLyricsOffset(0.5);
}

void LyricsPresentationController::delayLyrics()
{
    m_model.lyrics()->nudgeLyricsOffset(-0.5);
}

void LyricsPresentationController::resetOffset()
{
    m_model.lyrics()->updateLyricsOffset(0);
}

void LyricsPresentationController::openLyricsSettings()
{
    m_model.lyrics()->openDashboardPage(toRaw(DashboardSection::settings));
}

void LyricsPresentationController::seekTo(double seconds)
{
    m_model.lyrics()->seekTo(seconds);
}

void LyricsPresentationController::quit()
{
    // This asks the event loop to end and returns; the menu's signal handling still finishes
    // first.
    QCoreApplication::quit();
}

#include "moc_LyricsPresentationController.cpp"

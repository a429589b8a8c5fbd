/*
 * Turns the stores' state into the two release rows, their pills and menus, and the confirmation
 * questions behind them. Static functions derive content, rows and questions from a given state.
 * The object caches the content and card in recompute() and keeps the time line up to date
 * separately in updateText(), which also runs when the clock moves. A change travels as a plain
 * string: the row builders write it into pills and menu entries, questionFor() matches the same
 * string, and perform() passes it on with the key of the release that was shown.
 */
#include "ReleaseControlCardModel.h"

#include "CorvaneModels/Stores/StoreKind.h"
#include "CorvanePlatform/Localization/RelativeDateText.h"
#include "CorvanePlatform/Localization/TitledEnum.h"

#include <QtCore/QUuid>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString releaseText(const char *text)
{
    // The translation context is this fixed string, not the class name that tr() would use, so
    // changing it detaches the texts from their translations.
    return QCoreApplication::translate("ReleaseControlCard", text);
}

ReleaseControlMenuEntry releaseEntry(const QString &title, const QString &change, double fraction = 0,
                                     bool destructive = false)
{
    // The change string must be one that questionFor() compares against; with any other string the
    // entry leads to a question that asks nothing.
    return {.title = title, .change = change, .fraction = fraction, .destructive = destructive};
}

ReleaseControlMenuEntry releaseDivider()
{
    return {.divider = true};
}

ReleaseControlPill releasePill(const QString &title, const QString &symbol, const QString &change, double fraction = 0)
{
    // Setting shown here is what separates a real pill from the default-constructed one that a row
    // without a pill carries.
    return {.title = title, .symbol = symbol, .change = change, .fraction = fraction, .shown = true};
}

ReleaseControlRow playRow(const PlayRollout &rollout)
{
    // Drives both the pill and the raise entries. With steps 0.2 and 0.5 the pill reads "To 20%",
    // and the menu offers "Increase to 20%" and "Increase to 50%" before the entries for everyone
    // and for halting.
    const QList<double> next = rollout.nextSteps();
    QList<ReleaseControlMenuEntry> menu;
    ReleaseControlPill pill;
    switch (rollout.status) {
    case GPReleaseStatus::inProgress:
        // constFirst() needs a non-empty list. A running rollout without further steps gets no
        // pill but keeps its menu entries for releasing to everyone and halting.
        if (!next.isEmpty())
            pill = releasePill(releaseText("To %1").arg(ReleaseControlCardModel::percent(next.constFirst())),
                               u"arrow.up"_s, u"raise"_s, next.constFirst());
        for (double step : next)
            menu.append(releaseEntry(releaseText("Increase to %1").arg(ReleaseControlCardModel::percent(step)),
                                     u"raise"_s, step));
        menu.append(releaseEntry(releaseText("Release to everyone"), u"complete"_s));
        menu.append(releaseDivider());
        menu.append(releaseEntry(releaseText("Halt rollout"), u"halt"_s, 0, true));
        break;
    case GPReleaseStatus::halted:
        pill = releasePill(releaseText("Resume"), u"play.fill"_s, u"resume"_s);
        menu.append(releaseEntry(releaseText("Resume at %1%").arg(rollout.percent()), u"resume"_s));
        break;
    // Neither status offers a change, so the row goes out with a hidden pill and an empty menu.
    case GPReleaseStatus::draft:
    case GPReleaseStatus::completed:
        break;
    }
    // A rollout without a user fraction counts as reaching everyone, so its bar is full at 1.0.
    // The clamp keeps the bar within 0 to 1 whatever share the state holds.
    return {.store = u"play"_s,
            .symbol = symbol(StoreKind::googlePlay),
            .title = u"Play %1%"_s.arg(rollout.percent()),
            .detail = gpReleaseStatusLabel(rollout.status),
            .fraction = std::clamp(rollout.userFraction.value_or(1.0), 0.0, 1.0),
            .halted = rollout.status == GPReleaseStatus::halted,
            .menuLabel = releaseText("Google Play rollout actions"),
            .pill = pill,
            .menu = menu};
}

ReleaseControlRow phasedRow(const ASCPhasedRelease &release)
{
    // Without a percentage the heading is the version alone and the bar stays at 0, unlike the
    // Play row, where a missing share means 1. With version 2.1 and 10 percent the heading is
    // "v2.1 10%" and the fraction 0.1.
    const std::optional<int> percent = release.percent();
    QString heading = u"v"_s + release.versionString;
    if (percent)
        heading += u" %1%"_s.arg(*percent);
    const QString state = title(release.state);
    // The day is shown only when it is known: day 3 gives "Day 3 of 7", a dot and the state's
    // title; otherwise the title stands alone.
    const QString detail = release.currentDayNumber
        ? releaseText("Day %1 of 7").arg(*release.currentDayNumber) + u" · "_s + state
        : state;
    QList<ReleaseControlMenuEntry> menu;
    ReleaseControlPill pill;
    // States other than active and paused get no pill, and their menu holds just the release to
    // everyone added below.
    if (release.state == ASCPhasedReleaseState::active) {
        pill = releasePill(releaseText("Pause"), u"pause.fill"_s, u"pause"_s);
        menu.append(releaseEntry(releaseText("Pause phased release"), u"pause"_s));
    } else if (release.state == ASCPhasedReleaseState::paused) {
        pill = releasePill(releaseText("Resume"), u"play.fill"_s, u"resumePhased"_s);
        menu.append(releaseEntry(releaseText("Resume phased release"), u"resumePhased"_s));
    }
    menu.append(releaseEntry(releaseText("Release to everyone"), u"completePhased"_s));
    return {.store = u"appStore"_s,
            .symbol = symbol(StoreKind::appStore),
            .title = heading,
            .detail = detail,
            .fraction = std::clamp(percent.value_or(0) / 100.0, 0.0, 1.0),
            .halted = release.state == ASCPhasedReleaseState::paused,
            .menuLabel = releaseText("App Store phased release actions"),
            .pill = pill,
            .menu = menu};
}

} // namespace

QString ReleaseControlCardModel::percent(double fraction)
{
    // Rounding comes before the cast because the cast alone would cut off the fraction: 0.375
    // becomes 37.5 and then 38, not 37.
    return u"%1%"_s.arg(qint64(std::round(fraction * 100))); // std::round: halves away from zero
}

ReleaseControlCardModel::Content ReleaseControlCardModel::contentOf(const StoresState &state)
{
    const StoreOpsState &ops = state.storeOps();
    // The order of the checks matters: without any account the answer is Setup, even if the state
    // still holds a release.
    if (state.ascAccounts().isEmpty() && state.gpAccounts().isEmpty())
        return Content::Setup;
    // Loading needs a refresh that runs and none finished before. Once releaseUpdatedAt is set, a
    // later refresh that still has no release shows Empty, so the card does not flip back to
    // loading.
    if (!ops.playRollout && !ops.phasedRelease && ops.releaseBusy && !ops.releaseUpdatedAt)
        return Content::Loading;
    if (!ops.playRollout && !ops.phasedRelease)
        return Content::Empty;
    return Content::Rows;
}

ReleaseControlContent ReleaseControlCardModel::cardOf(const StoresState &state)
{
    const StoreOpsState &ops = state.storeOps();
    QList<ReleaseControlRow> rows;
    // Rows are built only for Content::Rows, so the list stays empty in the Setup case even when a
    // release is still held.
    if (contentOf(state) == Content::Rows) {
        if (ops.playRollout)
            rows.append(playRow(*ops.playRollout));
        if (ops.phasedRelease)
            rows.append(phasedRow(*ops.phasedRelease));
    }
    return {.connected = !state.ascAccounts().isEmpty() || !state.gpAccounts().isEmpty(),
            .busy = ops.releaseBusy,
            .stale = ops.releaseStale,
            .mutating = ops.releaseMutating,
            .status = ops.releaseStatus,
            .emptyText = ops.releaseStatus.isEmpty() ? releaseText("No staged rollout right now.") : ops.releaseStatus,
            .rows = rows};
}

void ReleaseControlCardModel::setStores(StoresFeature *stores)
{
    if (stores == m_stores)
        return;
    m_stores = stores;
    // The new feature is stored before its state is followed, and a null feature follows nothing.
    // When follow() returns false, refresh() is called from here.
    if (!follow(m_state.slot(), stores ? stores->state() : nullptr))
        refresh();
}

ReleaseControlCardModel::ReleaseControlCardModel(QObject *parent)
    : FollowingViewModel(parent)
{
    // Fills the outputs for the state without stores, so the getters give valid values before
    // setStores() is called.
    recompute();
}

void ReleaseControlCardModel::setNow(const QDateTime &now)
{
    if (now == m_now)
        return;
    m_now = now;
    emit nowChanged();
    updateText();
}

void ReleaseControlCardModel::recompute()
{
    const StoresState *state = m_state.get();
    // Without a state the card shows Setup with a default content that has no rows. Both members
    // are set before updateText() may emit, so a handler of its signal reads values of the same
    // state.
    m_content = state ? contentOf(*state) : Content::Setup;
    m_card = state ? cardOf(*state) : ReleaseControlContent{};
    updateText();
}

void ReleaseControlCardModel::updateText()
{
    const StoresState *state = m_state.get();
    const std::optional<QDateTime> updatedAt = state ? state->storeOps().releaseUpdatedAt : std::nullopt;
    const QString text = updatedAt
        ? releaseText("Updated %1").arg(RelativeDateText::describe(*updatedAt, m_now, RelativeDateText::Style::named))
        : QString();
    // The wording is often the same from one clock tick to the next, so the signal goes out only
    // when the text differs.
    if (text == m_updatedText)
        return;
    m_updatedText = text;
    emit updatedTextChanged();
}

ReleaseControlQuestion ReleaseControlCardModel::action(const QString &change, double fraction) const
{
    const StoresState *state = m_state.get();
    return state ? questionFor(*state, change, fraction) : ReleaseControlQuestion{};
}

// Tries the change against the Play rollout first and then against the phased release. A title
// that is still empty means that nothing matched yet. The two stores use different names, "resume"
// and "resumePhased" for instance, so with both releases present a change still finds just one of
// them.
ReleaseControlQuestion ReleaseControlCardModel::questionFor(const StoresState &state, const QString &change,
                                                            double fraction)
{
    const StoreOpsState &ops = state.storeOps();
    QString title;
    QString message;
    QString button;
    bool destructive = false;
    QString shown;
    if (ops.playRollout) {
        const PlayRollout &rollout = *ops.playRollout;
        // Set before the change is known to match. For "pause" with both releases present, the
        // Play key stored here is replaced by the phased release's key below, so the question
        // carries the key of the release it is about.
        shown = StoreOpsController::shownReleaseKey(ops.playRollout);
        if (change == "raise"_L1) {
            title = releaseText("Increase rollout to %1?").arg(percent(fraction));
            message = releaseText("More users will get build %1 from Google Play.").arg(rollout.versionCodes.join(u", "_s));
            button = releaseText("Increase to %1").arg(percent(fraction));
        } else if (change == "resume"_L1) {
            title = releaseText("Resume rollout?");
            message = releaseText("Google Play will keep rolling this build out to %1% of users.").arg(rollout.percent());
            button = releaseText("Resume rollout");
        } else if (change == "complete"_L1) {
            title = releaseText("Release to everyone?");
            message = releaseText("Every user will get this build. A completed rollout can't be halted.");
            button = releaseText("Release to everyone");
        } else if (change == "halt"_L1) {
            title = releaseText("Halt this rollout?");
            message = releaseText("No more users will get this build. People who already have it keep it.");
            button = releaseText("Halt rollout");
            destructive = true;
        }
    }
    if (title.isEmpty() && ops.phasedRelease) {
        const ASCPhasedRelease &release = *ops.phasedRelease;
        shown = StoreOpsController::shownReleaseKey(ops.phasedRelease);
        if (change == "pause"_L1) {
            title = releaseText("Pause the phased release?");
            message = releaseText("Automatic updates stop until you resume. Apple allows up to 30 days of pauses.");
            button = releaseText("Pause");
            destructive = true;
        } else if (change == "resumePhased"_L1) {
            title = releaseText("Resume the phased release?");
            message = releaseText("Automatic updates continue from day %1.").arg(release.currentDayNumber.value_or(1));
            button = releaseText("Resume");
        } else if (change == "completePhased"_L1) {
            title = releaseText("Release v%1 to everyone?").arg(release.versionString);
            message = releaseText("Every user gets this version now. This can't be undone.");
            button = releaseText("Release to everyone");
        }
    }
    // Covers an unknown change as well as one whose store has no release; the default question has
    // asks false, which perform() ignores.
    if (title.isEmpty())
        return {};
    return {.id = QUuid::createUuid().toString(QUuid::WithoutBraces),
            .title = title,
            .message = message,
            .button = button,
            .destructive = destructive,
            .change = change,
            .fraction = fraction,
            .shown = shown,
            .asks = true};
}

void ReleaseControlCardModel::perform(const ReleaseControlQuestion &question) const
{
    // The QPointer turns null when the feature is destroyed, so a question confirmed after that is
    // dropped.
    if (!m_stores || !question.asks)
        return;
    m_stores->operations()->changeShownRelease(question.shown, question.change, question.fraction);
}

#include "moc_ReleaseControlCardModel.cpp"

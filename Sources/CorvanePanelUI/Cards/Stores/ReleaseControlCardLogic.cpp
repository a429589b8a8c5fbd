/*
 * Builds, as nested QVariantMaps, what the release card draws and the question to ask before a
 * change, and passes an agreed change to the state. Menu entries and pills from card() carry a
 * change name and a fraction; action() makes a question of such a pair, and perform() takes that
 * map back and hands its change, fraction and release key on. The change names link these steps,
 * so one renamed in a row must be renamed in action() as well. Nothing is kept here between calls.
 */
#include "ReleaseControlCardLogic.h"

#include "CorvaneCore/State/AppModel.h"
#include "CorvaneModels/Stores/StoreKind.h"
#include "CorvanePlatform/Localization/RelativeDateText.h"
#include "CorvanePlatform/Localization/TitledEnum.h"

#include <QtCore/QUuid>
#include <QtCore/QVariantList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString releaseText(const char *text)
{
    // Looked up at run time by the exact text; one without a translation in this context comes
    // back unchanged.
    return QCoreApplication::translate("ReleaseControlCard", text);
}

QVariantMap releaseEntry(const QString &title, const QString &change, double fraction = 0, bool destructive = false)
{
    return {{u"title"_s, title}, {u"change"_s, change}, {u"fraction"_s, fraction},
            {u"destructive"_s, destructive}, {u"divider"_s, false}};
}

QVariantMap releaseDivider()
{
    // Has the same keys as releaseEntry(), so a menu can read its entries alike and tell them
    // apart by "divider".
    return {{u"title"_s, QString()}, {u"change"_s, QString()}, {u"fraction"_s, 0.0},
            {u"destructive"_s, false}, {u"divider"_s, true}};
}

QVariantMap releasePill(const QString &title, const QString &symbol, const QString &change, double fraction = 0)
{
    return {{u"title"_s, title}, {u"symbol"_s, symbol}, {u"change"_s, change}, {u"fraction"_s, fraction}};
}

// The status decides what is offered. In progress with next steps 0.2 and 0.5, the pill reads "To
// 20%" and the menu has "Increase to 20%", "Increase to 50%", "Release to everyone", a divider and
// "Halt rollout".
QVariantMap playRow(const PlayRollout &rollout)
{
    const QList<double> next = rollout.nextSteps();
    QVariantList menu;
    QVariantMap pill;
    switch (rollout.status) {
    case GPReleaseStatus::inProgress:
        // constFirst() needs a non-empty list; without further steps the pill stays empty.
        if (!next.isEmpty())
            pill = releasePill(releaseText("To %1").arg(ReleaseControlCardLogic::percent(next.constFirst())),
                               u"arrow.up"_s, u"raise"_s, next.constFirst());
        for (double step : next)
            menu.append(releaseEntry(releaseText("Increase to %1").arg(ReleaseControlCardLogic::percent(step)),
                                     u"raise"_s, step));
        menu.append(releaseEntry(releaseText("Release to everyone"), u"complete"_s));
        menu.append(releaseDivider());
        menu.append(releaseEntry(releaseText("Halt rollout"), u"halt"_s, 0, true));
        break;
    case GPReleaseStatus::halted:
        pill = releasePill(releaseText("Resume"), u"play.fill"_s, u"resume"_s);
        // Only %1 is replaced and the last percent sign stays, so 20 gives "Resume at 20%".
        menu.append(releaseEntry(releaseText("Resume at %1%").arg(rollout.percent()), u"resume"_s));
        break;
    // Nothing can be changed in these two states, so the menu stays empty and there is no pill.
    case GPReleaseStatus::draft:
    case GPReleaseStatus::completed:
        break;
    }
    // A rollout without a user fraction counts as 1.0 and fills the bar; the clamp keeps other
    // values drawable.
    QVariantMap row{{u"store"_s, u"play"_s},
                    {u"symbol"_s, symbol(StoreKind::googlePlay)},
                    {u"title"_s, u"Play %1%"_s.arg(rollout.percent())},
                    {u"detail"_s, gpReleaseStatusLabel(rollout.status)},
                    {u"fraction"_s, std::clamp(rollout.userFraction.value_or(1.0), 0.0, 1.0)},
                    {u"halted"_s, rollout.status == GPReleaseStatus::halted},
                    {u"menuLabel"_s, releaseText("Google Play rollout actions")},
                    {u"menu"_s, menu}};
    // Without a pill the key is absent, not an empty map, so a reader has to test for it.
    if (!pill.isEmpty())
        row.insert(u"pill"_s, pill);
    return row;
}

QVariantMap phasedRow(const ASCPhasedRelease &release)
{
    // Without a percentage the heading is the version alone: "v2.1" instead of "v2.1 20%".
    const std::optional<int> percent = release.percent();
    QString heading = u"v"_s + release.versionString;
    if (percent)
        heading += u" %1%"_s.arg(*percent);
    const QString state = title(release.state);
    // On day 3 this reads "Day 3 of 7 · " and the state's title; without a day, just the title.
    const QString detail = release.currentDayNumber
        ? releaseText("Day %1 of 7").arg(*release.currentDayNumber) + u" · "_s + state
        : state;
    QVariantList menu;
    QVariantMap pill;
    if (release.state == ASCPhasedReleaseState::active) {
        pill = releasePill(releaseText("Pause"), u"pause.fill"_s, u"pause"_s);
        menu.append(releaseEntry(releaseText("Pause phased release"), u"pause"_s));
    } else if (release.state == ASCPhasedReleaseState::paused) {
        pill = releasePill(releaseText("Resume"), u"play.fill"_s, u"resumePhased"_s);
        menu.append(releaseEntry(releaseText("Resume phased release"), u"resumePhased"_s));
    }
    // Added outside the branches, so a state that is neither active nor paused still offers this
    // one entry.
    menu.append(releaseEntry(releaseText("Release to everyone"), u"completePhased"_s));
    // An unknown percentage leaves the bar empty here, unlike the Play row, where a missing
    // fraction fills it.
    QVariantMap row{{u"store"_s, u"appStore"_s},
                    {u"symbol"_s, symbol(StoreKind::appStore)},
                    {u"title"_s, heading},
                    {u"detail"_s, detail},
                    {u"fraction"_s, std::clamp(percent.value_or(0) / 100.0, 0.0, 1.0)},
                    {u"halted"_s, release.state == ASCPhasedReleaseState::paused},
                    {u"menuLabel"_s, releaseText("App Store phased release actions")},
                    {u"menu"_s, menu}};
    if (!pill.isEmpty())
        row.insert(u"pill"_s, pill);
    return row;
}

} // namespace

// 0.125 becomes 12.5 and so "13%".
QString ReleaseControlCardLogic::percent(double fraction)
{
    return u"%1%"_s.arg(qint64(std::round(fraction * 100))); // std::round: halves away from zero
}

QVariantMap ReleaseControlCardLogic::card(ReleaseControlCardState *state)
{
    // This map has only two keys, so a reader must cope without "busy", "status" and the others.
    if (!state)
        return {{u"content"_s, u"setup"_s}, {u"rows"_s, QVariantList()}};
    const StoreOpsState &ops = state->storeOps();
    // One account in either store is enough.
    const bool connected = !state->ascAccounts().isEmpty() || !state->gpAccounts().isEmpty();
    QString content;
    QVariantList rows;
    // The order matters. Without an account the card shows the setup even if a rollout is still
    // held. Loading is only for a first read, busy with no update time yet; a later refresh that
    // has nothing to show keeps the empty text.
    if (!connected)
        content = u"setup"_s;
    else if (!ops.playRollout && !ops.phasedRelease && ops.releaseBusy && !ops.releaseUpdatedAt)
        content = u"loading"_s;
    else if (!ops.playRollout && !ops.phasedRelease)
        content = u"empty"_s;
    else {
        content = u"rows"_s;
        if (ops.playRollout)
            rows.append(playRow(*ops.playRollout));
        if (ops.phasedRelease)
            rows.append(phasedRow(*ops.phasedRelease));
    }
    // "emptyText" prefers the state's own status and falls back to the fixed sentence when that is
    // empty.
    return {{u"content"_s, content},
            {u"connected"_s, connected},
            {u"busy"_s, ops.releaseBusy},
            {u"stale"_s, ops.releaseStale},
            {u"mutating"_s, ops.releaseMutating},
            {u"status"_s, ops.releaseStatus},
            {u"emptyText"_s, ops.releaseStatus.isEmpty() ? releaseText("No staged rollout right now.") : ops.releaseStatus},
            {u"rows"_s, rows}};
}

QString ReleaseControlCardLogic::updatedText(ReleaseControlCardState *state, const QDateTime &now)
{
    // Empty until a first update time exists.
    if (!state || !state->storeOps().releaseUpdatedAt)
        return {};
    return releaseText("Updated %1")
        .arg(RelativeDateText::describe(*state->storeOps().releaseUpdatedAt, now, RelativeDateText::Style::named));
}

QVariantMap ReleaseControlCardLogic::action(ReleaseControlCardState *state, const QString &change, double fraction)
{
    if (!state)
        return {};
    const StoreOpsState &ops = state->storeOps();
    QString title;
    QString message;
    QString button;
    bool destructive = false;
    QString shown;
    // The Play changes are tried first. The phased release is looked at only when they gave no
    // title, so the names must differ between the stores: were "resumePhased" also called
    // "resume", the Play question would win whenever both releases are there.
    if (ops.playRollout) {
        const PlayRollout &rollout = *ops.playRollout;
        shown = AppModel::shownReleaseKey(ops.playRollout);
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
        // Replaces the Play key set above, so the question carries the key of the release it is
        // about.
        shown = AppModel::shownReleaseKey(ops.phasedRelease);
        if (change == "pause"_L1) {
            title = releaseText("Pause the phased release?");
            message = releaseText("Automatic updates stop until you resume. Apple allows up to 30 days of pauses.");
            button = releaseText("Pause");
            destructive = true;
        } else if (change == "resumePhased"_L1) {
            title = releaseText("Resume the phased release?");
            // An unknown day is told as day 1.
            message = releaseText("Automatic updates continue from day %1.").arg(release.currentDayNumber.value_or(1));
            button = releaseText("Resume");
        } else if (change == "completePhased"_L1) {
            title = releaseText("Release v%1 to everyone?").arg(release.versionString);
            message = releaseText("Every user gets this version now. This can't be undone.");
            button = releaseText("Release to everyone");
        }
    }
    // An unknown change, or one whose release is gone by now, gives an empty map, which perform()
    // ignores as it has no change.
    if (title.isEmpty())
        return {};
    // The id is new at each call, so asking the same thing twice gives two distinct questions.
    return {{u"id"_s, QUuid::createUuid().toString(QUuid::WithoutBraces)},
            {u"title"_s, title},
            {u"message"_s, message},
            {u"button"_s, button},
            {u"destructive"_s, destructive},
            {u"change"_s, change},
            {u"fraction"_s, fraction},
            {u"shown"_s, shown}};
}

void ReleaseControlCardLogic::perform(ReleaseControlCardState *state, const QVariantMap &action)
{
    const QString change = action.value(u"change"_s).toString();
    if (!state || change.isEmpty())
        return;
    // The key was taken when the question was built and is not looked up again, so it names the
    // release the user was asked about, even if the state has moved on since.
    state->changeShownRelease(action.value(u"shown"_s).toString(), change, action.value(u"fraction"_s).toDouble());
}

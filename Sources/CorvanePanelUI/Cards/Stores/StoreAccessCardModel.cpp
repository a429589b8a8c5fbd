/*
 * Presents who has access to each connected store as one line per store, and routes the card's
 * clicks to the feature. Apart from the feature, its state and the time, nothing is cached: the
 * getters work their answer out from the current state on each call. They build on each other,
 * with connected() deciding content(), stale() feeding refreshHelp(), and lines() deciding what
 * activate() does.
 */
#include "StoreAccessCardModel.h"

#include "CorvanePanelUI/Cards/CardRefreshHelp.h"

#include <QtCore/QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

QString accessText(const char *text)
{
    return QCoreApplication::translate("Corvane", text);
}

} // namespace

StoreAccessCardModel::StoreAccessCardModel(QObject *parent)
    : FollowingViewModel(parent)
{
}

void StoreAccessCardModel::setStores(StoresFeature *stores)
{
    if (stores == m_stores)
        return;
    m_stores = stores;
    // The base class's refresh() is named in full because this class has its own refresh(), which
    // asks the feature to load the module again instead of updating the view model.
    if (!follow(m_state.slot(), stores ? stores->state() : nullptr))
        FollowingViewModel::refresh();
    emit storesChanged();
}

void StoreAccessCardModel::setNow(const QDateTime &now)
{
    if (now == m_now)
        return;
    m_now = now;
    // The help text counts from this time, so a clock change has to be announced like a change of
    // the state.
    emit changed();
}

bool StoreAccessCardModel::connected() const
{
    return m_stores && (!m_stores->state()->ascAccounts().isEmpty() || !m_stores->state()->gpAccounts().isEmpty());
}

bool StoreAccessCardModel::showsAddTester() const
{
    return m_stores && !m_stores->state()->storeOps().betaGroups.isEmpty();
}

bool StoreAccessCardModel::busy() const
{
    return m_stores && m_stores->state()->storeOps().accessBusy;
}

bool StoreAccessCardModel::stale() const
{
    if (!m_stores)
        return false;
    const StoreOpsState &ops = m_stores->state()->storeOps();
    // A problem with either store marks the whole card stale, even when the other store loaded
    // well.
    return ops.ascAccessProblem.has_value() || ops.playAccessProblem.has_value();
}

QString StoreAccessCardModel::refreshHelp() const
{
    const std::optional<QDateTime> updated = m_stores ? m_stores->state()->storeOps().accessUpdatedAt : std::nullopt;
    // Until a valid time has been set, the age is measured from the current UTC time.
    return CardRefreshHelp::text(updated, stale(), m_now.isValid() ? m_now : QDateTime::currentDateTimeUtc());
}

StoreAccessCardModel::Content StoreAccessCardModel::content() const
{
    if (!connected())
        return Content::Setup;
    // Reading through m_stores needs no check here, since connected() is false without it.
    const StoreOpsState &ops = m_stores->state()->storeOps();
    // One loaded roster is enough to leave Loading. With neither roster and no refresh running,
    // the lines appear and carry their problem or "Not loaded".
    if (!ops.ascRoster && !ops.playRoster && ops.accessBusy)
        return Content::Loading;
    return Content::Lines;
}

QList<StoreAccessLineContent> StoreAccessCardModel::lines() const
{
    QList<StoreAccessLineContent> made;
    if (!m_stores)
        return made;
    const StoreOpsState &ops = m_stores->state()->storeOps();
    // The access account falls back to the selected and then the first account, so a store has
    // a line exactly when its list is not empty.
    if (!m_stores->state()->ascAccounts().isEmpty())
        made.append(line(StoreKind::appStore, ops.ascRoster, ops.ascAccessProblem));
    if (!m_stores->state()->gpAccounts().isEmpty())
        made.append(line(StoreKind::googlePlay, ops.playRoster, ops.playAccessProblem));
    return made;
}

QString StoreAccessCardModel::detail(const TeamRoster &roster)
{
    QStringList pieces;
    // Counts of zero are left out: 2 admins and 1 invitation give both pieces with a dot between,
    // and none of either gives an empty text.
    if (roster.adminCount() > 0)
        pieces.append(accessText("%1 admins").arg(roster.adminCount()));
    if (roster.pendingCount() > 0)
        pieces.append(accessText("%1 invited").arg(roster.pendingCount()));
    return pieces.join(u" \u00B7 "_s);
}

QString StoreAccessCardModel::accessibilityText(StoreKind store, const std::optional<TeamRoster> &roster,
                                                const std::optional<QString> &problem)
{
    if (!roster)
        return label(store) + u", "_s + problem.value_or(accessText("Not loaded"));
    QStringList pieces{label(store), accessText("%1 people").arg(roster->activeCount())};
    if (roster->adminCount() > 0)
        pieces.append(accessText("%1 admins").arg(roster->adminCount()));
    if (roster->pendingCount() > 0)
        pieces.append(accessText("%1 invited").arg(roster->pendingCount()));
    // When an older roster is still there, the spoken text gives its counts and adds only that the
    // refresh failed; the problem's own text is spoken when there is no roster.
    if (problem)
        pieces.append(accessText("couldn't refresh"));
    return pieces.join(u", "_s);
}

StoreAccessLineContent StoreAccessCardModel::line(StoreKind store, const std::optional<TeamRoster> &roster,
                                                  const std::optional<QString> &problem)
{
    // The count reads "0" without a roster too, so hasRoster is what tells an unloaded store from
    // one with no active people.
    StoreAccessLineContent made{.store = toRaw(store),
                                .label = label(store),
                                .symbol = symbol(store),
                                .hasRoster = roster.has_value(),
                                .count = QString::number(roster ? roster->activeCount() : 0)};
    if (roster) {
        made.word = roster->activeCount() == 1 ? accessText("person") : accessText("people");
        made.detail = detail(*roster);
        made.hint = accessText("Shows everyone with access");
        // A roster without members has nothing to open, so activate() leads to the settings for
        // it.
        made.opensRoster = !roster->members().isEmpty();
    } else {
        made.problem = problem.value_or(accessText("Not loaded"));
        made.hint = accessText("Opens settings to fix access");
    }
    made.accessibleName = accessibilityText(store, roster, problem);
    return made;
}

void StoreAccessCardModel::refresh()
{
    if (m_stores)
        m_stores->refreshStoreModule(u"storeAccess"_s);
}

void StoreAccessCardModel::setUp()
{
    if (m_stores)
        m_stores->openDashboardPage(u"Integrations"_s);
}

// Returns true when the line has a roster to open, which is left to the caller. Otherwise it opens
// the module's settings and returns false, also for a store that has no line. Without a feature it
// returns false and opens nothing.
bool StoreAccessCardModel::activate(const QString &store)
{
    if (!m_stores)
        return false;
    for (const StoreAccessLineContent &each : lines()) {
        if (each.store == store && each.opensRoster)
            return true;
    }
    m_stores->openModuleSettings(u"storeAccess"_s);
    return false;
}

#include "moc_StoreAccessCardModel.cpp"

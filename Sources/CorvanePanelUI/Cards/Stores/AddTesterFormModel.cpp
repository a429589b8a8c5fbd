/*
 * Holds the fields of the form and runs one send at a time against the stores feature. A send
 * stores a fresh request id, passes it on with the trimmed fields and waits; outcomeArrived()
 * recognises the answer by that id and ends the send. Groups and the app name are copied from the
 * state in recompute(), while the typed fields live only here. Until setStores() has given a
 * feature, begin() and send() do nothing.
 */
#include "AddTesterFormModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUuid>

using namespace Qt::StringLiterals;

AddTesterFormModel::AddTesterFormModel(QObject *parent)
    : FollowingViewModel(parent)
{
    recompute();
}

void AddTesterFormModel::setStores(StoresFeature *stores)
{
    if (stores == m_stores)
        return;
    m_stores = stores;
    StoresState *const state = stores ? stores->state() : nullptr;
    // m_stores has changed by now even when follow() returns false, so that case calls refresh()
    // itself.
    if (!follow(m_state.slot(), state))
        refresh();
    // The outcome of a send is an event, not a value to show: it is taken once, as it comes.
    if (state)
        connect(state, &StoresState::storeTesterInviteChanged, this, &AddTesterFormModel::outcomeArrived);
}

void AddTesterFormModel::recompute()
{
    // Both lists are rebuilt together, so one index means the same group in each; groupIndex() and
    // chooseGroup() rely on that.
    m_groupIDs.clear();
    m_groupNames.clear();
    const StoresState *state = m_state.get();
    if (state) {
        for (const BetaGroup &group : state->storeOps().betaGroups) {
            m_groupIDs.append(group.id);
            m_groupNames.append(group.name);
        }
    }
    m_appName = state ? state->storeOps().betaAppName.value_or(QString()) : QString();
}

void AddTesterFormModel::setFirstName(const QString &text)
{
    if (text == m_firstName)
        return;
    m_firstName = text;
    emit changed();
}

void AddTesterFormModel::setLastName(const QString &text)
{
    if (text == m_lastName)
        return;
    m_lastName = text;
    emit changed();
}

void AddTesterFormModel::setGroupID(const QString &id)
{
    if (id == m_groupID)
        return;
    m_groupID = id;
    emit changed();
}

QString AddTesterFormModel::trimmed(const QString &text)
{
    // The range from first up to, not including, last shrinks from both ends: two spaces, "a b"
    // and a tab start as 0 to 6 and end as 2 to 5. In a text of blanks alone, first reaches last
    // and the result is empty.
    qsizetype first = 0;
    qsizetype last = text.size();
    const auto blank = [](QChar character) { return character == u' ' || character == u'\t'; };
    while (first < last && blank(text.at(first)))
        ++first;
    while (last > first && blank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

QString AddTesterFormModel::exampleAddress()
{
    return u"tester@example.com"_s;
}

QString AddTesterFormModel::resultText() const
{
    // Names the address kept by send(), since a successful outcome empties the field.
    if (m_result == Result::Sent)
        return QCoreApplication::translate("Corvane", "Invited %1. Apple emails them a TestFlight invite.").arg(m_sentAddress);
    if (m_result == Result::Failed)
        return QCoreApplication::translate(
            "Corvane", "Couldn't add the tester. Check the key has the Admin or App Manager role, then try again.");
    return {};
}

bool AddTesterFormModel::showsHint() const
{
    const QString address = trimmed(m_email);
    // Stays quiet until the field was left or submitted, so an address still being typed is not
    // marked.
    return m_emailEdited && !address.isEmpty() && !StoreTeamAccess::isPlausibleEmail(address);
}

bool AddTesterFormModel::canSend() const
{
    return StoreTeamAccess::isPlausibleEmail(trimmed(m_email)) && !m_groupID.isEmpty() && !m_sending;
}

int AddTesterFormModel::groupIndex() const
{
    // Also -1 when the chosen group has left the list, although m_groupID still holds its id.
    return int(m_groupIDs.indexOf(m_groupID));
}

void AddTesterFormModel::chooseGroup(int index)
{
    if (index >= 0 && index < m_groupIDs.size())
        setGroupID(m_groupIDs.at(index));
}

void AddTesterFormModel::begin()
{
    if (!m_stores)
        return;
    const QList<BetaGroup> &groups = m_stores->state()->storeOps().betaGroups;
    const QString remembered = m_stores->access()->lastBetaGroupID();
    const bool listed = std::any_of(groups.cbegin(), groups.cend(), [&](const BetaGroup &group) { return group.id == remembered; });
    // Set directly and not through setGroupID(), so changed() goes out once, even when the group
    // stays the same.
    m_groupID = listed ? remembered : (groups.isEmpty() ? QString() : groups.constFirst().id);
    emit changed();
    emit focusEmail();
}

void AddTesterFormModel::editEmail(const QString &text)
{
    if (text == m_email)
        return;
    m_email = text;
    // A result belongs to the address it was sent with, so an edit withdraws it.
    m_result = Result::None;
    emit changed();
}

void AddTesterFormModel::submitEmail()
{
    // Set before send(), so the hint can appear for an address that send() refuses.
    m_emailEdited = true;
    emit changed();
    send();
}

void AddTesterFormModel::leaveEmail()
{
    if (m_email.isEmpty() || m_emailEdited)
        return;
    m_emailEdited = true;
    emit changed();
}

void AddTesterFormModel::send()
{
    // canSend() is false while a send is under way, which keeps a second one from replacing
    // m_request.
    if (!canSend() || !m_stores)
        return;
    const QString address = trimmed(m_email);
    m_sending = true;
    m_result = Result::None;
    m_sentAddress = address;
    // Stored before the invite is handed over, as outcomeArrived() drops whatever comes while no
    // request is set.
    m_request = QUuid::createUuid().toString(QUuid::WithoutBraces);
    emit changed();
    // Remembered before the outcome is known, as the next form should offer the same group.
    m_stores->access()->rememberBetaGroup(m_groupID);
    m_stores->access()->inviteTestFlightTester(m_request, address, trimmed(m_firstName), trimmed(m_lastName), m_groupID);
}

void AddTesterFormModel::outcomeArrived()
{
    if (!m_stores || m_request.isEmpty())
        return;
    const QString outcome = m_stores->state()->storeTesterInvite();
    // For a request "r1", "r1:sent" means invited, "r1:" with other text means failed, and a text
    // under another id is ignored.
    const QString prefix = m_request + u':';
    if (!outcome.startsWith(prefix))
        return;
    const bool invited = outcome.mid(prefix.size()) == u"sent"_s;
    // With the request cleared, a repeated signal for the same outcome does nothing.
    m_request.clear();
    m_sending = false;
    m_result = invited ? Result::Sent : Result::Failed;
    // After a failure the fields stay for another try; the chosen group stays in both cases.
    if (invited) {
        m_email.clear();
        m_firstName.clear();
        m_lastName.clear();
        m_emailEdited = false;
    }
    emit changed();
    if (invited)
        emit focusEmail();
}

#include "moc_AddTesterFormModel.cpp"
#include "moc_ReleaseControlContent.cpp"
#include "moc_ReleaseControlMenuEntry.cpp"
#include "moc_ReleaseControlPill.cpp"
#include "moc_ReleaseControlQuestion.cpp"
#include "moc_ReleaseControlRow.cpp"
#include "moc_StoreAccessLineContent.cpp"
#include "moc_StoreReviewFilterOption.cpp"
#include "moc_StoreReviewShown.cpp"
#include "moc_StoreSummaryApp.cpp"
#include "moc_StoreSummaryPage.cpp"
#include "moc_StoreVitalsContent.cpp"
#include "moc_StoreVitalsFeedback.cpp"
#include "moc_StoreVitalsMetric.cpp"
#include "moc_TeamRosterFilterChoice.cpp"
#include "moc_TeamRosterRow.cpp"

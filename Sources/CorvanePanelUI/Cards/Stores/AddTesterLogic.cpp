/*
 * Takes the form from typed text to a finished invite. Groups and the app name are read from the
 * stores' state at each call, so no copy of them can fall behind. The result is a string, empty
 * until an outcome sets it to "sent" or "failed", and m_request ties that outcome to the send that
 * asked for it. Setters announce a change only when the value differs, while begin() and
 * submitEmail() announce one regardless.
 */
#include "AddTesterLogic.h"

#include "CorvanePlatform/State/StatePropertyWatch.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUuid>

using namespace Qt::StringLiterals;

AddTesterLogic::AddTesterLogic(QObject *parent)
    : QObject(parent)
{
}

void AddTesterLogic::setStores(StoresFeature *stores)
{
    if (stores == m_stores)
        return;
    m_stores = stores;
    StoresState *const state = stores ? stores->state() : nullptr;
    // The callback lets the stores go: with m_stores null, groups() is empty, groupIndex() is -1,
    // and begin() and send() return at once.
    StatePropertyWatch::followSignalsUntil(m_connections, this, state, [this] { setStores(nullptr); },
                                           &StoresState::storeOpsChanged);
    // The outcome has its own handler, because it must be matched with m_request before it may
    // alter the form.
    StatePropertyWatch::add(m_connections, state, &StoresState::storeTesterInviteChanged, this,
                            &AddTesterLogic::outcomeArrived);
    emit storesChanged();
    emit changed();
}

void AddTesterLogic::setFirstName(const QString &text)
{
    if (text == m_firstName)
        return;
    m_firstName = text;
    emit changed();
}

void AddTesterLogic::setLastName(const QString &text)
{
    if (text == m_lastName)
        return;
    m_lastName = text;
    emit changed();
}

void AddTesterLogic::setGroupID(const QString &id)
{
    if (id == m_groupID)
        return;
    m_groupID = id;
    emit changed();
}

QString AddTesterLogic::trimmed(const QString &text)
{
    // A tab, a space, "x" and a space start as the range 0 to 4 and end as 2 to 3. Comparing first
    // with last in both loops keeps the indexes inside the text when it is empty or all blanks.
    qsizetype first = 0;
    qsizetype last = text.size();
    const auto blank = [](QChar character) { return character == u' ' || character == u'\t'; };
    while (first < last && blank(text.at(first)))
        ++first;
    while (last > first && blank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

QString AddTesterLogic::exampleAddress()
{
    return u"tester@example.com"_s;
}

QString AddTesterLogic::resultText() const
{
    // m_sentAddress is used because m_email is already cleared by the time this shows.
    if (m_result == u"sent"_s)
        return QCoreApplication::translate("Corvane", "Invited %1. Apple emails them a TestFlight invite.").arg(m_sentAddress);
    if (m_result == u"failed"_s)
        return QCoreApplication::translate(
            "Corvane", "Couldn't add the tester. Check the key has the Admin or App Manager role, then try again.");
    return {};
}

bool AddTesterLogic::showsHint() const
{
    // An address of blanks alone counts as empty and gets no hint.
    const QString address = trimmed(m_email);
    return m_emailEdited && !address.isEmpty() && !StoreTeamAccess::isPlausibleEmail(address);
}

bool AddTesterLogic::canSend() const
{
    return StoreTeamAccess::isPlausibleEmail(trimmed(m_email)) && !m_groupID.isEmpty() && !m_sending;
}

QVariantList AddTesterLogic::groups() const
{
    QVariantList list;
    if (!m_stores)
        return list;
    // Keeps the state's order, so groupIndex() is also a position in this list.
    for (const BetaGroup &group : m_stores->state()->storeOps().betaGroups)
        list.append(QVariantMap{{u"id"_s, group.id}, {u"name"_s, group.name}});
    return list;
}

QString AddTesterLogic::appName() const
{
    return m_stores ? m_stores->state()->storeOps().betaAppName.value_or(QString()) : QString();
}

int AddTesterLogic::groupIndex() const
{
    if (!m_stores)
        return -1;
    const QList<BetaGroup> &groups = m_stores->state()->storeOps().betaGroups;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        // If two groups shared an id, the first would be taken.
        if (groups.at(i).id == m_groupID)
            return int(i);
    }
    return -1;
}

void AddTesterLogic::begin()
{
    if (!m_stores)
        return;
    const QList<BetaGroup> &groups = m_stores->state()->storeOps().betaGroups;
    const QString remembered = m_stores->access()->lastBetaGroupID();
    const bool listed = std::any_of(groups.cbegin(), groups.cend(), [&](const BetaGroup &group) { return group.id == remembered; });
    // A remembered group that is no longer listed gives way to the first one; with no groups the
    // id is empty, and canSend() stays false.
    m_groupID = listed ? remembered : (groups.isEmpty() ? QString() : groups.constFirst().id);
    emit changed();
    emit focusEmail();
}

void AddTesterLogic::editEmail(const QString &text)
{
    if (text == m_email)
        return;
    m_email = text;
    // The old result spoke of another address, so it goes with the first edit.
    m_result.clear();
    emit changed();
}

void AddTesterLogic::submitEmail()
{
    // Marked even when send() then refuses, which is what lets showsHint() explain the refusal.
    m_emailEdited = true;
    emit changed();
    send();
}

void AddTesterLogic::leaveEmail()
{
    // Passing through an empty field does not count as an edit.
    if (m_email.isEmpty() || m_emailEdited)
        return;
    m_emailEdited = true;
    emit changed();
}

void AddTesterLogic::send()
{
    if (!canSend() || !m_stores)
        return;
    const QString address = trimmed(m_email);
    m_sending = true;
    m_result.clear();
    m_sentAddress = address;
    // A new id for each send, so a late answer to an earlier one no longer matches. It has to be
    // set before the invite call, which hands it over.
    m_request = QUuid::createUuid().toString(QUuid::WithoutBraces);
    emit changed();
    // Remembered before the outcome is known, as the next form should offer the same group.
    m_stores->access()->rememberBetaGroup(m_groupID);
    m_stores->access()->inviteTestFlightTester(m_request, address, trimmed(m_firstName), trimmed(m_lastName), m_groupID);
}

void AddTesterLogic::outcomeArrived()
{
    if (!m_stores || m_request.isEmpty())
        return;
    const QString outcome = m_stores->state()->storeTesterInvite();
    // The colon closes the id, so the rest of the text is the outcome: "sent" is a success,
    // anything else a failure.
    const QString prefix = m_request + u':';
    if (!outcome.startsWith(prefix))
        return;
    const bool invited = outcome.mid(prefix.size()) == u"sent"_s;
    // Ends the send: canSend() may be true again, and the same outcome signalled twice is ignored.
    m_request.clear();
    m_sending = false;
    m_result = invited ? u"sent"_s : u"failed"_s;
    if (invited) {
        m_email.clear();
        m_firstName.clear();
        m_lastName.clear();
        m_emailEdited = false;
    }
    emit changed();
    // Follows changed(), so the fields are already shown empty when the focus moves for the next
    // tester.
    if (invited)
        emit focusEmail();
}

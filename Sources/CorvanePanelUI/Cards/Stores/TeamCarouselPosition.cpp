#include "TeamCarouselPosition.h"

TeamCarouselPosition::TeamCarouselPosition(QObject *parent)
    : QObject(parent)
{
}

void TeamCarouselPosition::setAccountIDs(const QStringList &ids)
{
    if (ids == m_accountIDs)
        return;
    m_accountIDs = ids;
    emit accountIDsChanged();
    startIfNeeded();
    emit positionChanged();
}

void TeamCarouselPosition::setSelectedID(const QString &id)
{
    if (id == m_selectedID)
        return;
    m_selectedID = id;
    emit selectedIDChanged();
    if (!m_started) {
        startIfNeeded();
        return;
    }
    // Follow a selection made elsewhere, so the page in view never shows an account other
    // than the selected one without the user having paged there.
    if (!id.isEmpty() && m_accountIDs.contains(id))
        moveTo(id);
}

void TeamCarouselPosition::startIfNeeded()
{
    if (m_started)
        return;
    if (!m_selectedID.isEmpty())
        m_position = m_selectedID;
    else if (!m_accountIDs.isEmpty())
        m_position = m_accountIDs.constFirst();
    else
        return;
    m_started = true;
    emit positionChanged();
}

void TeamCarouselPosition::moveTo(const QString &id)
{
    if (id == m_position)
        return;
    m_position = id;
    m_started = true;
    emit positionChanged();
}

void TeamCarouselPosition::pageSettled(int index)
{
    if (index < 0 || index >= m_accountIDs.size())
        return;
    const QString id = m_accountIDs.at(index);
    if (id == m_position)
        return;
    moveTo(id);
    if (id != m_selectedID)
        emit selectRequested(id);
}

void TeamCarouselPosition::dotTapped(int index)
{
    if (index < 0 || index >= m_accountIDs.size())
        return;
    const QString id = m_accountIDs.at(index);
    moveTo(id);
    // The owner ignores an id it already holds; a tap reports once.
    emit selectRequested(id);
}

QString TeamCarouselPosition::dotLabel(int index) const
{
    return tr("Account %1 of %2").arg(index + 1).arg(m_accountIDs.size());
}

#include "moc_TeamCarouselPosition.cpp"

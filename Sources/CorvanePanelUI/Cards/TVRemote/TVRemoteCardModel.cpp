/*
 * Keeps a copy of the followed feature's TV state, refreshed by recompute(), and answers the
 * card's properties from it. The size given by the view is held beside it and decides the compact
 * layout.
 */
#include "TVRemoteCardModel.h"

using namespace Qt::StringLiterals;

void TVRemoteCardModel::setWidth(double width)
{
    // An unchanged size returns early, so setting it again does not start another refresh.
    if (m_width == width)
        return;
    m_width = width;
    refresh();
}

void TVRemoteCardModel::setHeight(double height)
{
    if (m_height == height)
        return;
    m_height = height;
    refresh();
}

void TVRemoteCardModel::recompute()
{
    const TVRemoteFeatureState *state = m_state.get();
    // The old address must be taken before m_remote is overwritten, or the comparison below would
    // find no change.
    const QString host = m_remote.host;
    m_remote = state ? state->tvRemote() : TVRemoteState();
    // Emitted after the new state is stored, so a handler calling host() gets the new address. A
    // recompute that leaves the address alone emits nothing.
    if (m_remote.host != host)
        emit addressChanged();
}

TVRemoteCardModel::Content TVRemoteCardModel::content() const
{
    if (m_remote.host.isEmpty())
        return Setup;
    // A status, once present, takes precedence over an error; hasError() still reports the error.
    if (!m_remote.status)
        return m_remote.error ? Message : Connecting;
    return m_remote.status->isOn ? Remote : Off;
}

QString TVRemoteCardModel::title() const
{
    return m_remote.modelName ? m_remote.modelName->toUpper() : u"TV"_s;
}

QString TVRemoteCardModel::powerLabel() const
{
    return isOn() ? tr("Turn TV off") : tr("Turn TV on");
}

// The keys by their raw values, as the feature's tvSend() takes them.
bool TVRemoteCardModel::hasUp() const
{
    return hasKey(u"Up"_s);
}

bool TVRemoteCardModel::hasDown() const
{
    return hasKey(u"Down"_s);
}

bool TVRemoteCardModel::hasLeft() const
{
    return hasKey(u"Left"_s);
}

bool TVRemoteCardModel::hasRight() const
{
    return hasKey(u"Right"_s);
}

bool TVRemoteCardModel::hasBack() const
{
    // The back key goes by the raw value "Return", not "Back".
    return hasKey(u"Return"_s);
}

bool TVRemoteCardModel::hasHome() const
{
    return hasKey(u"Home"_s);
}

QString TVRemoteCardModel::volumeText() const
{
    return m_remote.status && m_remote.status->volume ? QString::number(*m_remote.status->volume) : u"\u2013"_s;
}

QString TVRemoteCardModel::volumeValue() const
{
    // Both the status and its volume may be absent, so the status is checked before its volume is
    // read.
    return m_remote.status && m_remote.status->volume ? tr("Volume %1").arg(*m_remote.status->volume) : QString();
}

QString TVRemoteCardModel::muteLabel() const
{
    return muted() ? tr("Unmute TV") : tr("Mute TV");
}

#include "moc_TVRemoteCardModel.cpp"

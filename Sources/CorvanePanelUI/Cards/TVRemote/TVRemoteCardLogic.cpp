/*
 * Answers the TV remote card's questions about a TVRemoteState passed in as a QVariant. Each call
 * unpacks the state anew and keeps nothing, so the answers depend only on the arguments.
 */
#include "TVRemoteCardLogic.h"

#include "CorvaneModels/Home/TVRemoteState.h"

using namespace Qt::StringLiterals;

namespace {

TVRemoteState stateOf(const QVariant &state)
{
    // A variant that cannot be converted yields a default-constructed state.
    return state.value<TVRemoteState>();
}

} // namespace

QString TVRemoteCardLogic::content(const QVariant &state)
{
    const TVRemoteState remote = stateOf(state);
    // The order decides: a missing address wins over any error or status left in the state.
    if (remote.host.isEmpty())
        return u"setup"_s;
    // An error picks the content only while there is no status. Once one is known the remote or
    // off view stays, and error() still returns the sentence.
    if (!remote.status)
        return remote.error ? u"message"_s : u"connecting"_s;
    return remote.status->isOn ? u"remote"_s : u"off"_s;
}

QString TVRemoteCardLogic::title(const QVariant &state)
{
    const std::optional<QString> name = stateOf(state).modelName;
    return name ? name->toUpper() : u"TV"_s;
}

bool TVRemoteCardLogic::showsPower(const QVariant &state)
{
    return stateOf(state).status.has_value();
}

bool TVRemoteCardLogic::isOn(const QVariant &state)
{
    const std::optional<TVStatus> status = stateOf(state).status;
    return status && status->isOn;
}

QString TVRemoteCardLogic::powerLabel(const QVariant &state)
{
    // An unknown status counts as not on, so this reads "Turn TV on" then; showsPower() tells the
    // two cases apart.
    return isOn(state) ? tr("Turn TV off") : tr("Turn TV on");
}

bool TVRemoteCardLogic::isCompact(double width, double height)
{
    // Both limits are exclusive: 150 by 96 is not compact, 149 by 96 is.
    return height < 96 || width < 150;
}

bool TVRemoteCardLogic::hasKey(const QVariant &state, const QString &key)
{
    return stateOf(state).keys.contains(key);
}

bool TVRemoteCardLogic::isMuted(const QVariant &state)
{
    const std::optional<TVStatus> status = stateOf(state).status;
    return status && status->muted;
}

QString TVRemoteCardLogic::volumeText(const QVariant &state)
{
    const std::optional<TVStatus> status = stateOf(state).status;
    // Tests whether a volume is present, not its value, so a volume of 0 shows "0" and not the
    // dash.
    return status && status->volume ? QString::number(*status->volume) : u"\u2013"_s;
}

QString TVRemoteCardLogic::volumeValue(const QVariant &state)
{
    const std::optional<TVStatus> status = stateOf(state).status;
    return status && status->volume ? tr("Volume %1").arg(*status->volume) : QString();
}

QString TVRemoteCardLogic::muteLabel(const QVariant &state)
{
    return isMuted(state) ? tr("Unmute TV") : tr("Mute TV");
}

QString TVRemoteCardLogic::error(const QVariant &state)
{
    return stateOf(state).error.value_or(QString());
}

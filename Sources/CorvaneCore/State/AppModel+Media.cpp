// Media: the now-playing refresh, player commands and the voice memos.
#include "AppModel.h"

using namespace Qt::StringLiterals;

QCoro::Task<void> AppModel::refreshMedia(bool)
{
    trace("refreshMedia"_L1);
    co_return;
}

void AppModel::send(const PlayerCommand &)
{
    trace("send"_L1);
}

void AppModel::refreshAudioRecordings()
{
    trace("refreshAudioRecordings"_L1);
}

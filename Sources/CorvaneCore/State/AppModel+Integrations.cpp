// The Integrations page's own action on the playing track.
#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"

using namespace Qt::StringLiterals;

void AppModel::reloadLyrics()
{
    trace("reloadLyrics"_L1);
    // Presses are not guarded: each starts its own reload, as the page's button stays enabled.
    Async::detach(m_media->refreshMedia(true));
}

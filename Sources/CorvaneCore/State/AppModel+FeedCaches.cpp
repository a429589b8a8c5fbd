// The last fetched feeds, put back at creation so the panel shows them before the first fetch.
#include "AppModel.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

void AppModel::restoreExtensionCaches()
{
    m_prayer->restoreCache();
    // Weather: no age limit; the module loop fetches again when it is stale.
    m_weather->restoreCache(defaults());
    // Football: the league followed now only, without the matches that are over.
    m_football->restoreCache(defaults());
    // Quotes, prices and rates of what is still watched.
    m_markets->restoreCache();
}

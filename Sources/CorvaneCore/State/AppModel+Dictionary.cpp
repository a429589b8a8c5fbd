// The offline dictionary band: the active folder, loading it once per run, and look-ups in
// either direction.
#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Dictionary/DictionaryService.h"

#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString folderKey = u"dictionaryFolder"_s;

QCoro::Task<void> answerLookUp(AppModel *model, LivenessToken alive, QString query, bool reversed, bool building,
                               quint64 generation, const quint64 *current, bool *reverseReady)
{
    const QList<DictionaryEntry> entries = co_await model->dictionaryService().lookUp(query, reversed);
    if (!alive)
        co_return;
    const bool isCurrent = *current == generation;
    if (building) {
        // The reverse index now exists, unless another dictionary came meanwhile.
        if (isCurrent)
            *reverseReady = true;
        model->setDictionaryBuilding(false);
    }
    // An answer to an older query, or from a dictionary replaced since, is dropped.
    if (isCurrent)
        model->setDictionaryEntries(entries);
}

} // namespace

void AppModel::loadDictionaryIfNeeded()
{
    trace("loadDictionaryIfNeeded"_L1);
    if (dictionaryInfo())
        return;
    const std::optional<QUrl> folder = dictionaryFolder();
    if (!folder) {
        // Reading the settings drops a remembered folder that is gone; the band still owes
        // the user the reason, once.
        if (const std::optional<QString> stored = defaults().string(folderKey); stored && !stored->isEmpty()) {
            defaults().remove(folderKey);
            setDictionaryMessage(u"Dictionary moved. Re-add it."_s);
        }
        return;
    }
    Async::detach(activateDictionary(*folder, false));
}

QCoro::Task<void> AppModel::activateDictionary(QUrl folder, bool persist)
{
    trace("activateDictionary"_L1);
    const LivenessToken alive = m_liveness.token();
    const QString path = folder.toLocalFile();
    const DictionaryLoadResult loaded = co_await dictionaryService().load(path);
    if (!alive)
        co_return;
    // Look-ups still under way answer for the dictionary before.
    ++m_dictionaryGeneration;
    if (loaded) {
        setDictionaryInfo(*loaded);
        setDictionaryFolder(folder);
        setDictionaryMessage(std::nullopt);
        m_dictionaryReverseReady = false;
        if (persist)
            defaults().set(folderKey, path);
        if (!dictionaryQuery().isEmpty())
            lookUp(dictionaryQuery());
        co_return;
    }
    setDictionaryInfo(std::nullopt);
    setDictionaryEntries({});
    setDictionaryMessage(loaded.error().message());
    // A folder that still exists but cannot be read keeps its setting.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        setDictionaryFolder(std::nullopt);
        defaults().remove(folderKey);
        setDictionaryMessage(u"Dictionary moved. Re-add it."_s);
    }
}

void AppModel::lookUp(const QString &query)
{
    trace("lookUp"_L1);
    setDictionaryQuery(query);
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty()) {
        ++m_dictionaryGeneration;
        setDictionaryEntries({});
        return;
    }
    if (!dictionaryFolder()) {
        setDictionaryMessage(u"Add a StarDict folder."_s);
        loadDictionaryIfNeeded();
        return;
    }
    if (!dictionaryInfo()) {
        // The activation answers the query once the folder is loaded.
        loadDictionaryIfNeeded();
        return;
    }
    const bool reversed = dictionaryReversed();
    const bool building = reversed && !m_dictionaryReverseReady;
    if (building)
        setDictionaryBuilding(true);
    Async::detach(answerLookUp(this, m_liveness.token(), trimmed, reversed, building, ++m_dictionaryGeneration,
                               &m_dictionaryGeneration, &m_dictionaryReverseReady));
}

void AppModel::changeDictionaryDirection(bool reversed)
{
    trace("changeDictionaryDirection"_L1);
    if (reversed == dictionaryReversed())
        return;
    setDictionaryReversed(reversed);
    defaults().set(u"dictionaryReversed"_s, reversed);
    lookUp(dictionaryQuery());
}

QString AppModel::dictionaryDirectionLabel() const
{
    if (const std::optional<StarDictInfo> &info = dictionaryInfo())
        return dictionaryReversed() ? info->reverseLabel() : info->forwardLabel();
    return dictionaryReversed() ? u"←"_s : u"→"_s;
}

// The offline dictionary band: the active folder, loading it once per run, look-ups in
// either direction, and bringing a dictionary into Corvane's own folder and out again.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Dictionary/DictionaryService.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace {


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

/// The endings of a dictionary's files that an import copies, in the order it copies them.
const QStringList dictionaryEndings{u"ifo"_s, u"idx"_s, u"syn"_s, u"dict"_s, u"dict.dz"_s};

/// Where an import puts its copy while it is checked, beside the copy it may replace.
QString stagingFolder(const QDir &root, const QString &name)
{
    return root.filePath(u".incoming-"_s + name);
}

/// Copies the files of `base` with the import's endings from `source` into the new folder
/// `destination`; the reason when something could not be copied.
std::optional<QString> copyDictionaryFiles(const QDir &source, const QString &base, const QString &destination)
{
    if (!QDir().mkpath(destination))
        return u"Could not create the folder \""_s + destination + u"\"."_s;
    for (const QString &ending : dictionaryEndings) {
        const QString name = base + u'.' + ending;
        const QFileInfo file(source.filePath(name));
        if (!file.isFile())
            continue;
        QFile from(file.absoluteFilePath());
        if (!from.copy(QDir(destination).filePath(name)))
            return u"Could not copy \""_s + name + u"\": "_s + from.errorString();
    }
    return std::nullopt;
}

} // namespace

QString AppModel::dictionariesFolder()
{
    const QString support = supportFolder();
    return support.isEmpty() ? QString() : QDir(support).filePath(u"Dictionaries"_s);
}

void AppModel::chooseDictionaryFolder()
{
    trace("chooseDictionaryFolder"_L1);
    Async::detach([](AppModel *model, LivenessToken alive) -> QCoro::Task<void> {
        FilePanel panel;
        panel.choosesDirectory = true;
        const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
        if (alive && chosen)
            model->importDictionary(*chosen);
    }(this, m_liveness.token()));
}

void AppModel::importDictionary(const QUrl &source)
{
    trace("importDictionary"_L1);
    const QDir from(source.toLocalFile());
    const QString name = QFileInfo(QDir::cleanPath(from.absolutePath())).fileName();
    if (!source.isLocalFile() || name.isEmpty() || !from.exists()) {
        setDictionaryMessage(u"That folder cannot be read."_s);
        return;
    }
    // Checked before anything is made, so a wrong folder leaves nothing behind.
    const std::optional<QString> base = DictionaryService::basename(from.entryList(QDir::Files | QDir::Hidden));
    if (!base) {
        setDictionaryMessage(DictionaryLoadError{}.message());
        return;
    }
    const QString rootPath = dictionariesFolder();
    if (rootPath.isEmpty() || !QDir().mkpath(rootPath)) {
        setDictionaryMessage(u"Corvane's data folder cannot be created."_s);
        return;
    }
    const QDir root(rootPath);
    const QString destination = root.filePath(name);
    // The installed copy chosen again: copying would delete it first. It is opened again.
    if (QFileInfo(destination).canonicalFilePath() == QFileInfo(from.absolutePath()).canonicalFilePath()) {
        Async::detach(activateDictionary(QUrl::fromLocalFile(destination), true));
        return;
    }
    const QString staging = stagingFolder(root, name);
    QDir(staging).removeRecursively();
    if (const std::optional<QString> failure = copyDictionaryFiles(from, *base, staging)) {
        QDir(staging).removeRecursively();
        setDictionaryMessage(*failure);
        return;
    }
    Async::detach(installDictionary(staging, destination));
}

QCoro::Task<void> AppModel::installDictionary(QString staging, QString destination)
{
    const LivenessToken alive = m_liveness.token();
    // The new files are read before they replace anything: a broken dictionary keeps the one
    // in use, which the service still holds after a failed load.
    const DictionaryLoadResult checked = co_await dictionaryService().load(staging);
    if (!alive)
        co_return;
    if (!checked) {
        QDir(staging).removeRecursively();
        setDictionaryMessage(checked.error().message());
        co_return;
    }
    QDir(destination).removeRecursively();
    if (!QDir().rename(staging, destination)) {
        QDir(staging).removeRecursively();
        setDictionaryMessage(u"Could not install the dictionary in \""_s + destination + u"\"."_s);
        // The service holds the copy just removed; the dictionary in use is opened again.
        if (const std::optional<QUrl> previous = dictionaryFolder())
            co_await activateDictionary(*previous, false);
        co_return;
    }
    co_await activateDictionary(QUrl::fromLocalFile(destination), true);
}

void AppModel::removeDictionary()
{
    trace("removeDictionary"_L1);
    if (const std::optional<QUrl> folder = dictionaryFolder()) {
        // The remembered path comes from the settings file: only a copy inside Corvane's own
        // dictionaries folder is deleted, never a folder of the user's.
        const QString canonical = QFileInfo(folder->toLocalFile()).canonicalFilePath();
        const QString root = QFileInfo(dictionariesFolder()).canonicalFilePath();
        if (!canonical.isEmpty() && !root.isEmpty() && canonical.startsWith(root + u'/'))
            QDir(canonical).removeRecursively();
    }
    ++m_dictionaryGeneration;
    setDictionaryFolder(std::nullopt);
    setDictionaryInfo(std::nullopt);
    setDictionaryEntries({});
    setDictionaryQuery(QString());
    setDictionaryMessage(std::nullopt);
    m_dictionaryReverseReady = false;
    defaults().remove(SettingKeys::dictionaryFolder);
    Async::detach(dictionaryService().unload());
}

void AppModel::loadDictionaryIfNeeded()
{
    trace("loadDictionaryIfNeeded"_L1);
    if (dictionaryInfo())
        return;
    const std::optional<QUrl> folder = dictionaryFolder();
    if (!folder) {
        // Reading the settings drops a remembered folder that is gone; the band still owes
        // the user the reason, once.
        if (const std::optional<QString> stored = defaults().string(SettingKeys::dictionaryFolder);
            stored && !stored->isEmpty()) {
            defaults().remove(SettingKeys::dictionaryFolder);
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
            defaults().set(SettingKeys::dictionaryFolder, path);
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
        defaults().remove(SettingKeys::dictionaryFolder);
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
    defaults().set(SettingKeys::dictionaryReversed, reversed);
    lookUp(dictionaryQuery());
}

QString AppModel::dictionaryDirectionLabel() const
{
    if (const std::optional<StarDictInfo> &info = dictionaryInfo())
        return dictionaryReversed() ? info->reverseLabel() : info->forwardLabel();
    return dictionaryReversed() ? u"←"_s : u"→"_s;
}

// The offline dictionary band: the active folder, loading it once per run, look-ups in
// either direction, and bringing a dictionary into Corvane's own folder and out again.
#include "CorvaneFeatures/Dictionary/DictionaryFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Dictionary/DictionaryService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace {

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

DictionaryFeature::DictionaryFeature(FeatureContext context, DictionaryServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new DictionaryState(this))
{
}

DictionaryFeature::~DictionaryFeature()
{
    m_liveness.end();
}

void DictionaryFeature::load(const SettingsReader &read)
{
    m_state->setDictionaryFolder(read.fileLocation(SettingKeys::dictionaryFolder));
    m_state->setDictionaryReversed(read.flag(SettingKeys::dictionaryReversed));
}

void DictionaryFeature::chooseDictionaryFolder()
{
    m_context.traceOperation("chooseDictionaryFolder"_L1);
    Async::detach([](DictionaryFeature *feature, LivenessToken alive) -> QCoro::Task<void> {
        FilePanel panel;
        panel.choosesDirectory = true;
        const std::optional<QUrl> chosen = co_await feature->m_services.choose(panel);
        if (alive && chosen)
            feature->importDictionary(*chosen);
    }(this, m_liveness.token()));
}

void DictionaryFeature::importDictionary(const QUrl &source)
{
    m_context.traceOperation("importDictionary"_L1);
    const QDir from(source.toLocalFile());
    const QString name = QFileInfo(QDir::cleanPath(from.absolutePath())).fileName();
    if (!source.isLocalFile() || name.isEmpty() || !from.exists()) {
        m_state->setDictionaryMessage(u"That folder cannot be read."_s);
        return;
    }
    // Checked before anything is made, so a wrong folder leaves nothing behind.
    const std::optional<QString> base = DictionaryService::basename(from.entryList(QDir::Files | QDir::Hidden));
    if (!base) {
        m_state->setDictionaryMessage(DictionaryLoadError{}.message());
        return;
    }
    const QString rootPath = m_services.dictionariesFolder();
    if (rootPath.isEmpty() || !QDir().mkpath(rootPath)) {
        m_state->setDictionaryMessage(u"Corvane's data folder cannot be created."_s);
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
        m_state->setDictionaryMessage(*failure);
        return;
    }
    Async::detach(installDictionary(staging, destination));
}

QCoro::Task<void> DictionaryFeature::installDictionary(QString staging, QString destination)
{
    const LivenessToken alive = m_liveness.token();
    // The new files are read before they replace anything: a broken dictionary keeps the one
    // in use, which the service still holds after a failed load.
    const DictionaryLoadResult checked = co_await m_services.dictionary.load(staging);
    if (!alive)
        co_return;
    if (!checked) {
        QDir(staging).removeRecursively();
        m_state->setDictionaryMessage(checked.error().message());
        co_return;
    }
    QDir(destination).removeRecursively();
    if (!QDir().rename(staging, destination)) {
        QDir(staging).removeRecursively();
        m_state->setDictionaryMessage(u"Could not install the dictionary in \""_s + destination + u"\"."_s);
        // The service holds the copy just removed; the dictionary in use is opened again.
        if (const std::optional<QUrl> previous = m_state->dictionaryFolder())
            co_await activateDictionary(*previous, false);
        co_return;
    }
    co_await activateDictionary(QUrl::fromLocalFile(destination), true);
}

void DictionaryFeature::removeDictionary()
{
    m_context.traceOperation("removeDictionary"_L1);
    if (const std::optional<QUrl> folder = m_state->dictionaryFolder()) {
        // The remembered path comes from the settings file: only a copy inside Corvane's own
        // dictionaries folder is deleted, never a folder of the user's.
        const QString canonical = QFileInfo(folder->toLocalFile()).canonicalFilePath();
        const QString root = QFileInfo(m_services.dictionariesFolder()).canonicalFilePath();
        if (!canonical.isEmpty() && !root.isEmpty() && canonical.startsWith(root + u'/'))
            QDir(canonical).removeRecursively();
    }
    ++m_generation;
    m_state->setDictionaryFolder(std::nullopt);
    m_state->setDictionaryInfo(std::nullopt);
    m_state->setDictionaryEntries({});
    m_state->setDictionaryQuery(QString());
    m_state->setDictionaryMessage(std::nullopt);
    m_dictionaryReverseReady = false;
    m_context.settings.remove(SettingKeys::dictionaryFolder);
    Async::detach(m_services.dictionary.unload());
}

void DictionaryFeature::loadDictionaryIfNeeded()
{
    m_context.traceOperation("loadDictionaryIfNeeded"_L1);
    if (m_state->dictionaryInfo())
        return;
    const std::optional<QUrl> folder = m_state->dictionaryFolder();
    if (!folder) {
        // Reading the settings drops a remembered folder that is gone; the band still owes
        // the user the reason, once.
        if (const std::optional<QString> stored = m_context.settings.string(SettingKeys::dictionaryFolder);
            stored && !stored->isEmpty()) {
            m_context.settings.remove(SettingKeys::dictionaryFolder);
            m_state->setDictionaryMessage(u"Dictionary moved. Re-add it."_s);
        }
        return;
    }
    Async::detach(activateDictionary(*folder, false));
}

QCoro::Task<void> DictionaryFeature::activateDictionary(QUrl folder, bool persist)
{
    m_context.traceOperation("activateDictionary"_L1);
    const LivenessToken alive = m_liveness.token();
    const QString path = folder.toLocalFile();
    const DictionaryLoadResult loaded = co_await m_services.dictionary.load(path);
    if (!alive)
        co_return;
    // Look-ups still under way answer for the dictionary before.
    ++m_generation;
    if (loaded) {
        m_state->setDictionaryInfo(*loaded);
        m_state->setDictionaryFolder(folder);
        m_state->setDictionaryMessage(std::nullopt);
        m_dictionaryReverseReady = false;
        if (persist)
            m_context.settings.set(SettingKeys::dictionaryFolder, path);
        if (!m_state->dictionaryQuery().isEmpty())
            lookUp(m_state->dictionaryQuery());
        co_return;
    }
    m_state->setDictionaryInfo(std::nullopt);
    m_state->setDictionaryEntries({});
    m_state->setDictionaryMessage(loaded.error().message());
    // A folder that still exists but cannot be read keeps its setting.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        m_state->setDictionaryFolder(std::nullopt);
        m_context.settings.remove(SettingKeys::dictionaryFolder);
        m_state->setDictionaryMessage(u"Dictionary moved. Re-add it."_s);
    }
}

void DictionaryFeature::lookUp(const QString &query)
{
    m_context.traceOperation("lookUp"_L1);
    m_state->setDictionaryQuery(query);
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty()) {
        ++m_generation;
        m_state->setDictionaryEntries({});
        return;
    }
    if (!m_state->dictionaryFolder()) {
        m_state->setDictionaryMessage(u"Add a StarDict folder."_s);
        loadDictionaryIfNeeded();
        return;
    }
    if (!m_state->dictionaryInfo()) {
        // The activation answers the query once the folder is loaded.
        loadDictionaryIfNeeded();
        return;
    }
    const bool reversed = m_state->dictionaryReversed();
    const bool building = reversed && !m_dictionaryReverseReady;
    if (building)
        m_state->setDictionaryBuilding(true);
    Async::detach(answerLookUp(trimmed, reversed, building, ++m_generation));
}

QCoro::Task<void> DictionaryFeature::answerLookUp(QString query, bool reversed, bool building, quint64 generation)
{
    const LivenessToken alive = m_liveness.token();
    const QList<DictionaryEntry> entries = co_await m_services.dictionary.lookUp(query, reversed);
    if (!alive)
        co_return;
    const bool isCurrent = m_generation == generation;
    if (building) {
        // The reverse index now exists, unless another dictionary came meanwhile.
        if (isCurrent)
            m_dictionaryReverseReady = true;
        m_state->setDictionaryBuilding(false);
    }
    // An answer to an older query, or from a dictionary replaced since, is dropped.
    if (isCurrent)
        m_state->setDictionaryEntries(entries);
}

void DictionaryFeature::changeDictionaryDirection(bool reversed)
{
    m_context.traceOperation("changeDictionaryDirection"_L1);
    if (reversed == m_state->dictionaryReversed())
        return;
    m_state->setDictionaryReversed(reversed);
    m_context.settings.set(SettingKeys::dictionaryReversed, reversed);
    lookUp(m_state->dictionaryQuery());
}

QString DictionaryFeature::dictionaryDirectionLabel() const
{
    if (const std::optional<StarDictInfo> &info = m_state->dictionaryInfo())
        return m_state->dictionaryReversed() ? info->reverseLabel() : info->forwardLabel();
    return m_state->dictionaryReversed() ? u"←"_s : u"→"_s;
}

void DictionaryFeature::setDictionaryFieldFocused(bool focused)
{
    m_state->setDictionaryFieldFocused(focused);
}

#include "moc_DictionaryFeature.cpp"

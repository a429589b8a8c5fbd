#include "EngineLibrary.h"

#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QHash>
#include <QtCore/QLibrary>
#include <QtCore/QMutex>

CORVANE_LOGGING_CATEGORY(lcEngines, "Engines")

namespace {

/// Loaded engines by name; a failed load is kept as null so it is tried and logged once.
struct LoadedEngines {
    QMutex mutex;
    QHash<QByteArray, void *> engines;
};

LoadedEngines &loadedEngines()
{
    // The libraries stay loaded for the life of the process, and so does their table.
    static LoadedEngines *loaded = new LoadedEngines;
    return *loaded;
}

void *loadEngine(const QByteArray &name)
{
    QLibrary library(QStringLiteral(CORVANE_ENGINE_DIR "/libcorvane-engine-%1.so").arg(QString::fromUtf8(name)));
    // Engine objects live as long as the process, so their libraries are never unloaded.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        qCWarning(lcEngines) << "the" << name << "engine is not available:" << library.errorString();
        return nullptr;
    }
    using Entry = void *(*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve(EngineLibrary::entryPoint));
    if (!entry) {
        qCWarning(lcEngines) << library.fileName() << "is not an engine library";
        return nullptr;
    }
    return entry();
}

} // namespace

void *EngineLibrary::load(const char *name)
{
    LoadedEngines &loaded = loadedEngines();
    const QByteArray key(name);
    const QMutexLocker locker(&loaded.mutex);
    const auto found = loaded.engines.constFind(key);
    if (found != loaded.engines.cend())
        return found.value();
    void *engine = loadEngine(key);
    loaded.engines.insert(key, engine);
    return engine;
}

QString EngineLibrary::helperProgram(const char *name)
{
    return QStringLiteral(CORVANE_ENGINE_DIR "/corvane-%1").arg(QString::fromUtf8(name));
}

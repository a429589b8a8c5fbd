#include "TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

namespace TestEnvironment {

QString isolateUserFolders()
{
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/corvane-test-home-XXXXXX"));
    Q_ASSERT(home.isValid());
    const QString root = home.path();
    for (const char *folder : {".config", ".local/share", ".cache", ".local/state"})
        QDir(root).mkpath(QString::fromLatin1(folder));
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/.cache")).toUtf8());
    qputenv("XDG_STATE_HOME", (root + QStringLiteral("/.local/state")).toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    return root;
}

} // namespace TestEnvironment

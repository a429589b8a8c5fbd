// Runs the device cards' Quick Tests with `deviceFixtures` (builds the model's values),
// `installedApp` (the desktop-entry identifier of an application installed in a temporary XDG
// tree) and `screenshotDirectory` (where pictures of the cards are saved, when set) in the root
// context.
#include "DeviceFixtures.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

#include <memory>

class DeviceCardsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // The quick launch card finds its applications in the XDG folders.
        m_home = std::make_unique<QTemporaryDir>();
        QDir(m_home->path()).mkpath(QStringLiteral("applications"));
        QFile entry(m_home->filePath(QStringLiteral("applications/com.corvane.test.Installed.desktop")));
        if (entry.open(QIODevice::WriteOnly))
            entry.write("[Desktop Entry]\nType=Application\nName=Installed\nExec=true\n");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->path()));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("deviceFixtures"), new DeviceFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("installedApp"), QStringLiteral("com.corvane.test.Installed"));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

QUICK_TEST_MAIN_WITH_SETUP(deviceCards, DeviceCardsQuickSetup)
#include "DeviceCardsQuickMain.moc"

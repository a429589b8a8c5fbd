/*
 * Starts the built executable with its home, runtime, config, data and cache directories moved
 * under a temporary one, and gathers its standard error. Launches given the same directory share
 * those paths, and it has to outlive them.
 */
#pragma once

#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>

/// The real executable launched as a user would, in a home of its own; its messages kept.
struct LaunchedApp {
    QProcess process;
    QByteArray messages;
    QString link;

    LaunchedApp(const QTemporaryDir &home, QString link_ = {}) : link(std::move(link_))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        // The running instance tells of each launch it was handed.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("com.corvane.native.App.debug=true"));
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        // Output is added only while the event loop runs or a wait on the process delivers it. The
        // handler keeps `this`, so the object must stay where it was built.
        QObject::connect(&process, &QProcess::readyReadStandardError, &process,
                         [this] { messages += process.readAllStandardError(); });
        process.start(QStringLiteral(CORVANE_EXECUTABLE), link.isEmpty() ? QStringList() : QStringList{link});
    }

    // True from the moment of starting, not only once the program is up; false again after a
    // failed start.
    [[nodiscard]] bool running() const { return process.state() != QProcess::NotRunning; }
};

#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// An app installed on the television; `uri` is its identity and launches it.
struct TVApp {
    Q_GADGET
    QML_VALUE_TYPE(tvApp)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString uri MEMBER uri CONSTANT FINAL)

public:
    QString title; ///< as the television gives it; never empty
    QString uri;   ///< passed back unchanged to launch the app

    friend bool operator==(const TVApp &, const TVApp &) = default;
};

[[nodiscard]] inline size_t qHash(const TVApp &app, size_t seed = 0) noexcept
{
    return qHashMulti(seed, app.title, app.uri);
}

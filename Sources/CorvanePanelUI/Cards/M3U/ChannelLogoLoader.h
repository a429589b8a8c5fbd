#pragma once

#include "CorvanePlatform/Concurrency/BackgroundJobs.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <memory>

class QJSEngine;
class QQmlEngine;

/// Channel logos for the M3U card, as the QML singleton `ChannelLogos`. A playlist names its
/// logos, so what may be fetched is held tight: https addresses (redirects never leaving https)
/// and files of a local playlist only, at most 2 MiB each, a few loads at a time, one load per
/// address for the whole run (a failure is not retried). Decoded off the GUI thread, kept in
/// memory scaled down to badge size, and shown through the image provider "channellogos".
class ChannelLogoLoader : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ChannelLogos)
    QML_SINGLETON
    /// Grows whenever a logo arrives; bind to it to ask `source` again.
    Q_PROPERTY(int revision READ revision NOTIFY logosChanged FINAL)

public:
    static constexpr qint64 maxLogoBytes = 2 * 1024 * 1024;
    static constexpr int logoPixels = 96;
    static constexpr int loadsAtOnce = 4;
    static constexpr qsizetype logosKept = 512;

    explicit ChannelLogoLoader(QObject *parent = nullptr);
    ~ChannelLogoLoader() override;
    /// The singleton of an engine, which also gets the image provider.
    static ChannelLogoLoader *create(QQmlEngine *engine, QJSEngine *);

    /// True for the addresses a logo may come from: https, or a local file.
    [[nodiscard]] static bool allowed(const QUrl &logo);

    [[nodiscard]] int revision() const { return m_revision; }

    /// The image source of the logo once it is there ("image://channellogos/…"); empty until
    /// then, and for good when it cannot be had. The first ask for an address queues its load.
    Q_INVOKABLE QString source(const QUrl &logo);
    /// The logo kept for `source`'s key; a null image when none is.
    [[nodiscard]] QImage image(const QString &key) const;
    /// Loads started so far, for tests and measurements.
    [[nodiscard]] int loadsStarted() const { return m_started; }

signals:
    void logosChanged();
    /// The logo of `logo` could not be had; the badge keeps its initial.
    void logoFailed(const QUrl &logo);

private:
    struct Store;
    [[nodiscard]] static QString keyOf(const QUrl &logo);
    void pump();
    QCoro::Task<> load(QUrl logo, QString key);
    void finish(const QUrl &logo, const QString &key, const QImage &image);

    std::shared_ptr<Store> m_store;
    QSet<QString> m_pending;
    QSet<QString> m_failed;
    QList<std::pair<QUrl, QString>> m_queue;
    int m_running = 0;
    int m_started = 0;
    int m_revision = 0;
    BackgroundJobs m_decodes; ///< the image comes back through the future, so no decode touches the loader; their end waits for them
    LivenessGuard m_liveness;
};

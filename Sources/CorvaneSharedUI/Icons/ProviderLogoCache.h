#pragma once

#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

/// The AI providers' logos, loaded once per provider and kept in Corvane's cache folder, so
/// views never reach the network and a favicon service is not told, view after view, which
/// assistants the user has. As the QML singleton `ProviderLogos`.
///
/// Only https addresses are fetched, bodies are capped, and what arrives must decode as an
/// image; it is stored re-encoded as PNG, at most 128 pixels on a side. A failed load is not
/// retried until the next start. No address, no request.
class ProviderLogoCache : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ProviderLogos)
    QML_SINGLETON
    /// Grows whenever a logo arrives; bind to it to ask `logo` again.
    Q_PROPERTY(int revision READ revision NOTIFY logosChanged FINAL)

public:
    static constexpr qint64 maxLogoBytes = 512 * 1024;
    static constexpr int logoPixels = 128;

    /// Caches in `folder`; the default is Corvane's own in the user's cache folder.
    explicit ProviderLogoCache(QObject *parent = nullptr);
    explicit ProviderLogoCache(QString folder, QObject *parent = nullptr);
    ~ProviderLogoCache() override;

    /// $XDG_CACHE_HOME/com.corvane.native/ProviderLogos
    [[nodiscard]] static QString defaultFolder();

    [[nodiscard]] int revision() const { return m_revision; }

    /// The local file of the provider's logo once it is there; an empty address until then.
    /// The first ask for a provider's address starts its one load.
    Q_INVOKABLE QUrl logo(const QString &provider, const QUrl &address);

signals:
    void logosChanged();
    /// A provider's logo could not be had; its symbol stays.
    void logoFailed(const QString &provider);

private:
    [[nodiscard]] QString fileFor(const QString &provider, const QUrl &address) const;
    QCoro::Task<> load(QString key, QString provider, QUrl address, QString file);

    QString m_folder;
    int m_revision = 0;
    QSet<QString> m_loading;
    QSet<QString> m_failed;
    LivenessGuard m_liveness;
};

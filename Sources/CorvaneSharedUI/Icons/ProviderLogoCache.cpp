/*
 * Answers a request for a logo from disk, or starts a download and returns an empty address
 * meanwhile. logo() derives a file name from provider and address, and that name is also the key
 * in two sets, loading and failed, which hold back repeated downloads. When the load ends, its key
 * leaves the loading set; then either the PNG is written and the revision grows, or the key joins
 * the failed set and logoFailed is emitted.
 */
#include "ProviderLogoCache.h"

#include "CorvanePlatform/Files/AtomicFile.h"

#include "CorvaneServices/Networking/NetShared.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStandardPaths>
#include <QtGui/QImage>
#include <QtNetwork/QNetworkRequest>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcProviderLogos, "com.corvane.native.ProviderLogos")

ProviderLogoCache::ProviderLogoCache(QObject *parent) : ProviderLogoCache(defaultFolder(), parent) {}

ProviderLogoCache::ProviderLogoCache(QString folder, QObject *parent) : QObject(parent), m_folder(std::move(folder)) {}

ProviderLogoCache::~ProviderLogoCache()
{
    m_liveness.end();
}

QString ProviderLogoCache::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u"/com.corvane.native/ProviderLogos"_s;
}

QString ProviderLogoCache::fileFor(const QString &provider, const QUrl &address) const
{
    // Named by a digest: provider names and addresses never become paths.
    const QByteArray key = provider.toUtf8() + '\n' + address.toEncoded();
    // Keeps 32 hex digits, 128 of the digest's 256 bits. The same pair gives the same name in
    // every run, so files from earlier runs are found again.
    return m_folder + u'/' + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32))
         + u".png"_s;
}

QUrl ProviderLogoCache::logo(const QString &provider, const QUrl &address)
{
    if (provider.isEmpty() || address.isEmpty() || !address.isValid())
        return {};
    const QString file = fileFor(provider, address);
    const QString key = QFileInfo(file).fileName();
    // Checked before the disk: a failed key stays empty for this object's lifetime.
    if (m_failed.contains(key) || m_loading.contains(key))
        return {};
    if (QFileInfo::exists(file))
        return QUrl::fromLocalFile(file);
    if (address.scheme() != u"https") {
        qCWarning(lcProviderLogos) << "Not loading the logo of" << provider << "from an address that is not https";
        m_failed.insert(key);
        emit logoFailed(provider);
        return {};
    }
    // Must come before load(), which may run on within this call and removes the key itself.
    m_loading.insert(key);
    load(key, provider, address, file);
    return {};
}

// Takes its arguments by value, because the coroutine can outlive the caller's references.
QCoro::Task<> ProviderLogoCache::load(QString key, QString provider, QUrl address, QString file)
{
    const LivenessToken alive = m_liveness.token();
    QNetworkRequest request(address);
    NetShared::Limits limits;
    limits.maxBodyBytes = maxLogoBytes;
    const NetResponse response = co_await NetShared::send(std::move(request), QByteArrayLiteral("GET"), {}, limits);
    // The object may be gone after the wait, so no member is touched before this check.
    if (!alive)
        co_return;
    m_loading.remove(key);

    QImage image;
    // The scheme is checked again on the address the response reports, which a redirect can
    // change.
    if (NetShared::ok(response) && response.url.scheme() == u"https")
        image = QImage::fromData(response.body);
    if (image.isNull()) {
        qCInfo(lcProviderLogos) << "No logo for" << provider << response.errorText << response.statusCode;
        m_failed.insert(key);
        emit logoFailed(provider);
        co_return;
    }
    // 512 by 256 becomes 128 by 64; smaller images keep their size.
    if (image.width() > logoPixels || image.height() > logoPixels)
        image = image.scaled(logoPixels, logoPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QDir().mkpath(m_folder);
    const AtomicFile::Result saved =
        AtomicFile::write(file, [&image](QIODevice &device) { return image.save(&device, "PNG"); });
    if (!saved) {
        qCWarning(lcProviderLogos) << "Could not keep the logo of" << provider << "in" << m_folder << saved.error;
        m_failed.insert(key);
        emit logoFailed(provider);
        co_return;
    }
    ++m_revision;
    emit logosChanged();
}

#include "moc_ProviderLogoCache.cpp"

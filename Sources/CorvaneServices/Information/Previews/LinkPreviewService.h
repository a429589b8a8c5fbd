#pragma once

#include "CorvaneModels/Information/LinkPreview.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtCore/QUrl>
#include <QtGui/QImage>

#include <chrono>
#include <functional>
#include <optional>

/// Titles and preview pictures of the saved links. GUI thread; the model owns one for the
/// whole run and keeps the records itself.
///
/// A fetch reads the first 256 KiB of the page, takes its title and picture from the head
/// (Open Graph and Twitter card tags, else the title element) and stores the picture, at most
/// 480 pixels on its longer side, as a PNG named after the page address in the cache folder.
/// Fetches may overlap; one pending when the service goes ends with nothing.
///
/// The head readers are static and pure, usable from any thread.
class LinkPreviewService : public QObject
{
    Q_OBJECT

public:
    /// Decoded image bytes at most `maxPixel` on the longer side, or none when they are no
    /// image; may decode off the calling thread, resumes on it.
    using Downsample = std::function<QCoro::Task<std::optional<QImage>>(QByteArray bytes, int maxPixel)>;
    using Now = std::function<QDateTime()>;

    /// The title and picture address a page's head gives.
    struct Head {
        std::optional<QString> title; ///< entities decoded, trimmed, not empty
        std::optional<QString> image; ///< as written in the page

        friend bool operator==(const Head &, const Head &) = default;
    };

    /// Only this much of a page is read; the transfer stops there.
    static constexpr qint64 maxPageBytes = 256 * 1024;
    /// Pictures larger than this are dropped while they arrive.
    static constexpr qint64 maxImageBytes = 8 * 1024 * 1024;
    /// Pictures declaring more pixels than this are not decoded.
    static constexpr qint64 maxImagePixels = 50'000'000;
    /// Longest side of a stored picture, in pixels.
    static constexpr int previewPixels = 480;
    /// A page request fails after this long without data.
    static constexpr std::chrono::seconds pageStallLimit{8};
    /// Sent with page requests, so sites answer as they would a desktop browser.
    static constexpr const char *userAgent = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                                             "Version/17.0 Safari/605.1.15";

    /// Pictures go to `directory`, made (owner-only) just before the first is written.
    /// `now` stamps records (the current time by default); `downsample` scales pictures
    /// (downsampleInBackground by default).
    explicit LinkPreviewService(QString directory = defaultDirectory(), Now now = {}, Downsample downsample = {},
                                QObject *parent = nullptr);
    ~LinkPreviewService() override;

    /// The user's data folder followed by "Corvane/LinkPreviews", or the temporary folder
    /// followed by "CorvaneLinkPreviews" when there is none.
    [[nodiscard]] static QString defaultDirectory();
    [[nodiscard]] QString directory() const { return m_directory; }

    /// The preview of the page at `url`; nothing for an address that is not http(s), a failed
    /// fetch or a status outside 200–299, or a page with neither title nor usable picture.
    virtual QCoro::Task<std::optional<LinkPreview>> fetch(QUrl url);

    /// Where `preview`'s picture is stored (whether or not it exists); none without a picture
    /// or when its stored name is not one this service writes.
    [[nodiscard]] std::optional<QUrl> imageURL(const LinkPreview &preview) const;
    /// Deletes `preview`'s picture from the cache folder; a missing file or a name this
    /// service does not write is left alone, silently.
    void removePreview(const LinkPreview &preview) const;

    /// The picture's file name for a page: the SHA-256 digest of its encoded address in
    /// lower-case hexadecimal, then ".png".
    [[nodiscard]] static QString cacheName(const QUrl &page);
    /// Whether `name` is one cacheName gives: 64 lower-case hexadecimal digits and ".png".
    [[nodiscard]] static bool isCacheName(QStringView name);

    /// The title and picture of a page's text, scanning its tags up to the start of the body.
    [[nodiscard]] static Head parseHead(QStringView page);
    /// `text` with &amp; &lt; &gt; &quot; &#39; &#x27; &apos; &nbsp; &mdash; &ndash; replaced, each
    /// throughout, in this order.
    [[nodiscard]] static QString decodeEntities(QString text);
    /// The attribute texts of the tags whose name starts with `name`, in document order; the
    /// scan ends with the first tag after the start of the body.
    [[nodiscard]] static QList<QStringView> tags(QStringView name, QStringView text);
    /// The quoted value of attribute `name` (written `name=` directly) in one tag's text.
    [[nodiscard]] static std::optional<QString> attribute(QStringView name, QStringView tag);

    /// The default Downsample: decodes on a worker thread with the stored orientation applied,
    /// scaled down (never up) to `maxPixel` on the longer side.
    static QCoro::Task<std::optional<QImage>> downsampleInBackground(QByteArray bytes, int maxPixel);

protected:
    /// For stand-ins that answer without the network: no cache folder, and they override fetch.
    explicit LinkPreviewService(QObject *parent);

private:
    /// The stored file name of the picture at `image` for `page`, or none.
    QCoro::Task<std::optional<QString>> downloadImage(QUrl image, QUrl page);

    QString m_directory;
    Now m_now;
    Downsample m_downsample;
    /// Cancelled when the service goes, which aborts its requests.
    CancellationToken m_stop;
    LivenessGuard m_liveness; ///< last: ends first
};

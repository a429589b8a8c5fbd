#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkReply>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QFile;
class QNetworkAccessManager;
class QNetworkRequest;

/// Fetches adhan recordings: progress for the download line, the body written as it arrives
/// into a staging file of the application's own folder (SupportFolder), one plain sentence for
/// every failure, and the finished file handed on for installation.
///
/// Each reply carries its download's generation as its description text, and every report
/// names it: the listener acts only on its current generation, so at most one download can ever
/// change state. Everything runs on the GUI thread. A transfer still running when the delegate
/// goes reports nothing and deletes its staging file.
class AdhanDownloadDelegate : public QObject
{
    Q_OBJECT

public:
    /// The reply property holding the generation's decimal text.
    static constexpr const char *descriptionProperty = "corvaneTaskDescription";
    /// Larger audio is refused as soon as its length is announced or its bytes pass this.
    static constexpr qint64 maxAudioBytes = 20971520;

    /// Why the delegate itself ended a transfer.
    enum class AbortReason {
        none,
        cancelled, ///< a cancel or a newer download: whoever did it reports
        timedOut,  ///< no data for the transfer limit, or the total limit passed
        tooLarge,  ///< announced or received past maxAudioBytes
        fileError, ///< the staging file could not be written
    };

    explicit AdhanDownloadDelegate(QObject *parent = nullptr);
    ~AdhanDownloadDelegate() override;

    /// Starts fetching `url` (redirects never from https to http) as download `generation` and
    /// follows it under the two limits; the reply goes once it has finished.
    QNetworkReply *download(const QUrl &url, qint64 generation);
    /// Aborts `reply` as abandoned: it reports nothing and its staging file goes.
    void abandon(QNetworkReply *reply);
    /// Applied to each request before it goes out, so tests can trust their own authority.
    void setRequestPreparation(std::function<void(QNetworkRequest &)> prepare) { m_prepare = std::move(prepare); }

    /// No data for this long ends a transfer.
    std::chrono::milliseconds transferTimeout{std::chrono::seconds(30)};
    /// A transfer ends at the latest this long after it began.
    std::chrono::milliseconds totalTimeout{std::chrono::seconds(180)};

    /// The generation a reply carries, or -1 (never current) when it carries none that reads.
    [[nodiscard]] static qint64 generation(const QObject *task);
    /// A description read as a generation: an optional "+" or "-", then digits only, within
    /// 64 bits; anything else (empty, blanks, letters, overflow) gives -1.
    [[nodiscard]] static qint64 parseGeneration(const QString &description);
    /// The sentence for a transfer that ended with `error` and no abort of ours; `offline` is
    /// what the network information says.
    [[nodiscard]] static std::optional<QString> message(QNetworkReply::NetworkError error, bool offline);
    /// The sentence for an abort of ours; none for a cancel.
    [[nodiscard]] static std::optional<QString> message(AbortReason reason, const QString &fileError);
    /// The sentence of a finished reply whose status is not a success (0: no HTTP answer).
    [[nodiscard]] static QString statusMessage(int status);
    /// A new, empty staging file "adhan-staging-<UUID>.<ext>" (mode 0600) in the application's
    /// folder, open for writing; the extension is the source's, "mp3" without one. None when
    /// the folder cannot be found or an old file of that name cannot be removed.
    [[nodiscard]] static std::unique_ptr<QFile> stage(const std::optional<QUrl> &sourceURL);
    /// Deletes `path` when it lies in the application's folder; nothing else is ever deleted.
    static void removeOwnFile(const QString &path);
    /// Whether `path` lies in the application's folder.
    [[nodiscard]] static bool isOwnFile(const QString &path);
    /// Whether `path` is audio an installation put in place: "adhan-audio.<ext>" in the
    /// application's folder. No other file is ever taken for a download of Corvane's.
    [[nodiscard]] static bool isInstalledAudio(const QString &path);
    /// The extension of the files made from `source`: the address's own when it is one to five
    /// letters or digits, "mp3" otherwise (none, or something odd for a file name).
    [[nodiscard]] static QString extensionOf(const std::optional<QUrl> &source);
    /// A byte count as the download line and the saved size show it ("1.2 MB").
    [[nodiscard]] static QString byteCount(qint64 bytes);

Q_SIGNALS:
    /// Bytes received of `expected` (below 1: unknown).
    void progressed(qint64 generation, qint64 received, qint64 expected);
    /// The download ended without a file, for the reason `message` says (a cancel reports nothing).
    void failed(qint64 generation, const QString &message);
    /// The body has arrived in `stagedFile`, which the listener installs or deletes.
    void staged(const QString &stagedFile, const std::optional<QUrl> &source, qint64 generation);

private:
    struct Transfer;

    void watch(QNetworkReply *reply, const QUrl &source);
    void received(Transfer &transfer);
    void checkAnnouncedLength(Transfer &transfer);
    void stop(Transfer &transfer, AbortReason reason);
    void finished(QNetworkReply *reply);

    std::unique_ptr<QNetworkAccessManager> m_session; ///< made on the first download
    std::function<void(QNetworkRequest &)> m_prepare;
    QHash<const QNetworkReply *, std::shared_ptr<Transfer>> m_transfers;
};

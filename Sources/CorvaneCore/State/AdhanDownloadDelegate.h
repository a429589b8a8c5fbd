#pragma once

#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkReply>

#include <chrono>
#include <memory>
#include <optional>

class AppModel;
class QFile;

/// Follows the model's adhan downloads: progress for the download line, the body written as it
/// arrives into a staging file of the model's own folder, one plain sentence for every
/// failure, and the finished file handed to the model's installer.
///
/// Each reply carries its download's generation as its description text; a report of a
/// generation that is no longer the model's current one changes nothing, so at most one
/// download can ever change state. Everything runs on the GUI thread. The delegate holds the
/// model weakly: once the model is gone a finished download only deletes its staging file.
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

    /// `alive` turns false first thing when the model goes.
    AdhanDownloadDelegate(AppModel &model, LivenessToken alive);
    ~AdhanDownloadDelegate() override;

    /// Follows `reply`, fetched from `source`, under the two limits; stages its body.
    void watch(QNetworkReply *reply, const QUrl &source, std::chrono::milliseconds transferTimeout,
               std::chrono::milliseconds totalTimeout);
    /// Aborts `reply` as abandoned: it reports nothing and its staging file goes.
    void abandon(QNetworkReply *reply);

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
    /// A new, empty staging file "adhan-staging-<UUID>.<ext>" (mode 0600) in the model's
    /// folder, open for writing; the extension is the source's, "mp3" without one. None when
    /// the folder cannot be found or an old file of that name cannot be removed.
    [[nodiscard]] static std::unique_ptr<QFile> stage(const std::optional<QUrl> &sourceURL);
    /// Deletes `path` when it lies in the model's folder; nothing else is ever deleted.
    static void removeOwnFile(const QString &path);
    /// Whether `path` lies in the model's folder.
    [[nodiscard]] static bool isOwnFile(const QString &path);
    /// Whether `path` is audio an installation put in place: "adhan-audio.<ext>" in the model's
    /// folder. No other file is ever taken for a download of Corvane's.
    [[nodiscard]] static bool isInstalledAudio(const QString &path);
    /// The extension of the files made from `source`: the address's own when it is one to five
    /// letters or digits, "mp3" otherwise (none, or something odd for a file name).
    [[nodiscard]] static QString extensionOf(const std::optional<QUrl> &source);
    /// A byte count as the download line and the saved size show it ("1.2 MB").
    [[nodiscard]] static QString byteCount(qint64 bytes);

    // The steps on the model, each a no-op for a stale generation or a gone model.

    /// Bytes received of `expected` (below 1: unknown), while the download runs.
    void applyProgress(qint64 generation, qint64 received, qint64 expected);
    /// Ends the current download as failed with `message`.
    void fail(qint64 generation, const QString &message);

private:
    struct Transfer;

    [[nodiscard]] AppModel *model() const;
    void received(Transfer &transfer);
    void checkAnnouncedLength(Transfer &transfer);
    void stop(Transfer &transfer, AbortReason reason);
    void finished(QNetworkReply *reply);

    QPointer<AppModel> m_model;
    LivenessToken m_alive;
    QHash<const QNetworkReply *, std::shared_ptr<Transfer>> m_transfers;
};

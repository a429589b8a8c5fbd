#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/FileShelf/FileShelfState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class DesktopFiles;
class SettingsReader;

/// The file shelf: a short list of the user's files kept at hand, newest first (the files stay
/// where they are), opened, shown in the file manager, copied, removed and cleared, and how
/// many it keeps. The one writer of its state; the file shelf card, the files dropped on the
/// panel and the shelf's editor section read the state and call these operations. Every change
/// writes the shelf's paths to the settings.
class FileShelfFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with the desktop's file actions.")
    Q_PROPERTY(FileShelfState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("fileShelf"); }
    /// Made from its services and the features it needs (FileShelfFeature+Registration.cpp).
    [[nodiscard]] static FileShelfFeature *make(FeatureBuild<FileShelfFeature> &build);

    /// `files` answers the desktop's file actions, made on the first open or reveal; they
    /// outlive the feature.
    FileShelfFeature(FeatureContext context, std::function<DesktopFiles &()> files, QObject *parent = nullptr);
    ~FileShelfFeature() override;

    [[nodiscard]] FileShelfState *state() const { return m_state; }

    /// Reads the limit (3 to 20) and the shelf, keeping only the files that exist now; the
    /// shelf read is not cut to the limit.
    void load(const SettingsReader &read) override;

    /// Puts each existing local file at the front, in the given order (a batch ends up last
    /// file first); a file already on the shelf moves to the front instead of appearing twice;
    /// the oldest beyond the limit go. Writes the shelf, also when nothing was added.
    Q_INVOKABLE void addShelfItems(const QList<QUrl> &urls);
    /// A drop on the card: each local file of it added on its own, in order, once however often
    /// the drop names it (two spellings of one path count once).
    Q_INVOKABLE void dropShelfFiles(const QList<QUrl> &urls);
    /// Removes every entry for the same file; writes the shelf.
    Q_INVOKABLE void removeShelfItem(const QUrl &url);
    /// Empties the shelf; writes it.
    Q_INVOKABLE void clearShelf();
    /// Opens a local file in its default application; any other address is refused.
    Q_INVOKABLE void openShelfItem(const QUrl &url);
    /// Shows a local file in the file manager; any other address is refused.
    Q_INVOKABLE void revealShelfItem(const QUrl &url);
    /// Puts the files' addresses on the clipboard.
    Q_INVOKABLE void copyShelfPaths(const QList<QUrl> &urls);
    /// Sharing: AirDrop does not exist here and there is no share picker, so nothing is sent;
    /// the sentence that says so for AirDrop, else nothing.
    Q_INVOKABLE QString shareShelfItems(const QList<QUrl> &urls, bool airDrop = false);
    /// Keeps at most `limit` files (limited to 3 to 20): the oldest go, the files themselves
    /// stay. Writes the limit and the shelf.
    Q_INVOKABLE void setShelfLimit(qint64 limit);

private:
    /// Writes the paths of the shelf, in order.
    void persistShelf();

    FeatureContext m_context;
    std::function<DesktopFiles &()> m_files;
    FileShelfState *m_state;
};

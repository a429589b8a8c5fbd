#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneModels/Clipboard/ClipboardClip.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Clipboard/ClipboardState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/BackgroundJobs.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

class ClipboardPoll;
class ModuleCatalogueFeature;
class LinkShortcutsFeature;
class ClipboardChangeCounter;

/// What the clipboard history is handed: the clipboard it records from, the file it keeps the
/// history in, and two questions about the application.
struct ClipboardServices {
    /// The clipboard's offered formats and text; outlives the feature.
    const ClipboardChangeCounter &clipboard;
    /// The file of the saved history.
    QString historyPath;
    /// Whether the clipboard-history module is on: only then is a copy recorded.
    std::function<bool()> recording;
    /// Whether the start-up credentials load has run; before it, a copy reads no history.
    std::function<bool()> secretsLoaded;
};

/// The clipboard history: the last texts copied anywhere, recorded as they are copied, kept in
/// a file only the user can read, copied back, deleted and cleared. The one writer of its
/// state; the clipboard-history card and its editor section read the state and call these
/// operations, and the system loop's clipboard poll calls recordClipboardChange().
class ClipboardFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its clipboard.")
    Q_PROPERTY(ClipboardState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("clipboard"); }
    using Needs = FeatureNeeds<LinkShortcutsFeature, ModuleCatalogueFeature>;
    /// Made from its services and the features it needs (ClipboardFeature+Registration.cpp).
    [[nodiscard]] static ClipboardFeature *make(FeatureBuild<ClipboardFeature> &build);
    /// Notes whether the history is read with the credentials: its module is on at launch.
    void restore() override;
    /// Reads the stored history, when it is read with the credentials.
    QCoro::Task<void> readStoredSecrets() override;
    /// Takes the history read with the credentials.
    void applyStoredSecrets() override;
    /// Handles each copy as it is made, and what was copied meanwhile once a card that reads
    /// copies is turned on.
    void start() override;
    /// The system loop's poll while a card reads copies.
    [[nodiscard]] FeatureRefresh refreshes() override;
    /// The poll of the clipboard's copies; made by make(), none in a bare feature.
    [[nodiscard]] ClipboardPoll &clipboardPoll() const { return *m_poll; }

    /// The most clips the history keeps.
    static constexpr qsizetype historyLimit = 20;

    ClipboardFeature(FeatureContext context, ClipboardServices services, QObject *parent = nullptr);
    ~ClipboardFeature() override;

    [[nodiscard]] ClipboardState *state() const { return m_state; }
    /// Whether the stored history has been read this run (it is read at most once).
    [[nodiscard]] bool clipboardHistoryLoaded() const { return m_clipboardHistoryLoaded; }

    /// Adds the clipboard's text to the history, unless the module is off, the content is
    /// concealed or holds no text; saves the history when it changed. Before the stored history
    /// is read, and while the credentials load has not run, a copy records nothing.
    void recordClipboardChange();
    /// Reads the stored history once per run.
    Q_INVOKABLE void loadClipboardHistoryIfNeeded();
    /// Puts the clip's text on the clipboard; the next poll moves it to the top.
    Q_INVOKABLE void copyClip(const ClipboardClip &clip);
    /// Removes every clip with that clip's id and saves the rest.
    Q_INVOKABLE void deleteClip(const ClipboardClip &clip);
    /// Empties the history and deletes its file.
    Q_INVOKABLE void clearClipboardHistory();
    /// Opens a clip's link in the browser, through the application.
    Q_INVOKABLE void openWebPage(const QString &text) { m_context.requests.openWebPage(text); }

    /// The stored history, read in the writer's line, so a write made meanwhile lands after
    /// the read. Touches nothing of the feature once it resumes.
    QCoro::Task<QList<ClipboardClip>> readStoredHistory();
    /// Takes `clips`, read by readStoredHistory(), unless the history was read meanwhile: that
    /// one is newer.
    void applyStoredHistory(const QList<ClipboardClip> &clips);

private:
    /// Whether a card that reads copies is on.
    [[nodiscard]] bool readsClipboard() const;

    /// The modules and the poll; set by make(), so a bare feature polls nothing.
    const ModuleCatalogueFeature *m_catalogue = nullptr;
    std::unique_ptr<ClipboardPoll> m_poll;
    bool m_readHistoryWithSecrets = false;
    std::optional<QList<ClipboardClip>> m_historyReadWithSecrets;
    /// Saves the list, or deletes the file for none, off the GUI thread and in order.
    void writeHistory(std::optional<QList<ClipboardClip>> clips);

    FeatureContext m_context;
    ClipboardServices m_services;
    ClipboardState *m_state;
    bool m_clipboardHistoryLoaded = false;
    LivenessGuard m_liveness;
    BackgroundJobs m_writer; ///< last: its end waits for the writes still queued
};

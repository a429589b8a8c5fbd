#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Dictionary/DictionaryState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Tools/FilePanel.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class DictionaryService;
class SettingsReader;

/// What the dictionary is handed besides its context: the StarDict reader, the folder panel,
/// and where Corvane keeps its own copies. All outlive the feature.
struct DictionaryServices {
    DictionaryService &dictionary;
    /// The folder the user chooses in `panel`; none when cancelled.
    std::function<QCoro::Task<std::optional<QUrl>>(FilePanel panel)> choose;
    /// "Dictionaries" in Corvane's data folder: the only place dictionaries are copied to and
    /// deleted from; empty when there is no data folder.
    std::function<QString()> dictionariesFolder;
};

/// The offline dictionary band: the active folder, loading it once per run, look-ups in either
/// direction, and bringing a dictionary into Corvane's own folder and out again. The one writer
/// of its state; the band and the editor section read the state and call these operations.
class DictionaryFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(DictionaryState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("dictionary"); }
    /// Made from its services and the features it needs (DictionaryFeature+Registration.cpp).
    [[nodiscard]] static DictionaryFeature *make(FeatureBuild<DictionaryFeature> &build);
    /// "Dictionaries" in the support folder: the only place dictionaries are copied to and deleted from.
    [[nodiscard]] static QString dictionariesFolder();

    DictionaryFeature(FeatureContext context, DictionaryServices services, QObject *parent = nullptr);
    ~DictionaryFeature() override;

    [[nodiscard]] DictionaryState *state() const { return m_state; }

    /// Reads the remembered folder (none when it is gone; the path stays stored) and the direction.
    void load(const SettingsReader &read) override;

    /// Asks for a dictionary folder and imports it.
    Q_INVOKABLE void chooseDictionaryFolder();
    /// Copies the folder's dictionary files into a folder of its name in the dictionaries
    /// folder and makes the copy the active dictionary once it loads; a failure says why in
    /// dictionaryMessage and keeps the dictionary in use.
    Q_INVOKABLE void importDictionary(const QUrl &source);
    /// Deletes the active copy (only inside the dictionaries folder) and forgets the dictionary.
    Q_INVOKABLE void removeDictionary();
    /// Loads the remembered dictionary folder when none is loaded.
    Q_INVOKABLE void loadDictionaryIfNeeded();
    /// Loads `folder` and makes it the active dictionary; `persist` remembers it.
    QCoro::Task<void> activateDictionary(QUrl folder, bool persist);
    /// Looks `query` up (trimmed) in the current direction; the newest look-up's answer wins.
    Q_INVOKABLE void lookUp(const QString &query);
    /// Turns the direction, stores it and looks the query up again.
    Q_INVOKABLE void changeDictionaryDirection(bool reversed);
    /// "→"/"←" without a dictionary, else its language codes joined by an arrow.
    [[nodiscard]] Q_INVOKABLE QString dictionaryDirectionLabel() const;
    /// The band's search field took or lost the keyboard focus (the panel keeps its keys then).
    Q_INVOKABLE void setDictionaryFieldFocused(bool focused);

private:
    QCoro::Task<void> installDictionary(QString staging, QString destination);
    QCoro::Task<void> answerLookUp(QString query, bool reversed, bool building, quint64 generation);

    FeatureContext m_context;
    DictionaryServices m_services;
    DictionaryState *m_state;
    bool m_dictionaryReverseReady = false;
    quint64 m_generation = 0; ///< an answer for an older query or dictionary is dropped
    LivenessGuard m_liveness; ///< last: ends first
};

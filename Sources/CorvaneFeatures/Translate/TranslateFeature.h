#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Translate/TranslateState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class SettingsReader;
class TranslationService;

/// The translate band: the language pair kept under "translateSource" and "translateTarget",
/// one translation at a time through the translation client, and its outcome as a result and a
/// sentence. The one writer of its state; the band and its editor section read the state and
/// call these operations.
class TranslateFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its translation client.")
    Q_PROPERTY(TranslateState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("translate"); }
    /// Made from its services and the features it needs (TranslateFeature+Registration.cpp).
    [[nodiscard]] static TranslateFeature *make(FeatureBuild<TranslateFeature> &build);

    /// `service` answers the translation client, made on its first use; it outlives the feature.
    TranslateFeature(FeatureContext context, std::function<TranslationService &()> service,
                     QObject *parent = nullptr);
    ~TranslateFeature() override;

    [[nodiscard]] TranslateState *state() const { return m_state; }

    /// Reads the language pair and offers the client's languages.
    void load(const SettingsReader &read) override;

    Q_INVOKABLE void chooseTranslateSource(const QString &code);
    Q_INVOKABLE void chooseTranslateTarget(const QString &code);
    /// Translates the trimmed text; nothing for a blank text or while a translation runs.
    Q_INVOKABLE void runTranslate(const QString &text);
    /// Forgets the result and puts the prompt back; nothing while a translation runs.
    Q_INVOKABLE void clearTranslate();
    /// The band's text field took or lost keyboard focus.
    Q_INVOKABLE void setTranslateFieldFocused(bool focused);

private:
    QCoro::Task<void> translate(QString text, QString source, QString target, LivenessToken alive);

    FeatureContext m_context;
    std::function<TranslationService &()> m_service;
    TranslateState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};

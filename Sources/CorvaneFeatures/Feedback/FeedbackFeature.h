#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Feedback/FeedbackOutcome.h"
#include "CorvaneFeatures/Feedback/FeedbackState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

/// The feedback form's submission: one JSON post to the deployment's feedback service, every
/// outcome turned into a flag and a sentence the form shows. The one writer of its state; the
/// form on the Settings page reads the state and calls these operations.
class FeedbackFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its deployment's settings.")
    Q_PROPERTY(FeedbackState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("feedback"); }
    /// Made from its services and the features it needs (FeedbackFeature+Registration.cpp).
    [[nodiscard]] static FeedbackFeature *make(FeatureBuild<FeedbackFeature> &build);

    /// `endpoint` answers the deployment's "FeedbackEndpoint" setting, read at each submission.
    FeedbackFeature(FeatureContext context, std::function<QVariant()> endpoint, QObject *parent = nullptr);
    ~FeedbackFeature() override;

    [[nodiscard]] FeedbackState *state() const { return m_state; }

    /// Posts the message (trimmed; the e-mail too, left out when empty) to the endpoint, which
    /// must read as an https address; every failure becomes a sentence, the reason goes to the log.
    QCoro::Task<FeedbackOutcome> submit(QString message, QString email);
    /// The form's send: submits and records the outcome in the state.
    Q_INVOKABLE void sendFeedback(const QString &message, const QString &email);
    /// What the form says before anything is typed when the deployment names no usable feedback
    /// service; empty when it names one.
    [[nodiscard]] Q_INVOKABLE QString unavailableReason() const;
    /// Forgets the last outcome.
    Q_INVOKABLE void clearFeedbackResult();

private:
    FeatureContext m_context;
    std::function<QVariant()> m_endpoint;
    FeedbackState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};

#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/AirDrop/AirDropState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Tools/FilePanel.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

/// AirDrop staging: the files waiting on the band, added by a drop or chosen in a file panel,
/// and the send, which this system cannot make (it says so and keeps the queue). The one writer
/// of its state; the AirDrop band, its module card and its editor section read the state and
/// call these operations.
class AirDropFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its file panel.")
    Q_PROPERTY(AirDropState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("airDrop"); }
    /// Made from its services and the features it needs (AirDropFeature+Registration.cpp).
    [[nodiscard]] static AirDropFeature *make(FeatureBuild<AirDropFeature> &build);

    /// The file the user chooses in `panel`; none when cancelled.
    using Choose = std::function<QCoro::Task<std::optional<QUrl>>(FilePanel panel)>;

    AirDropFeature(FeatureContext context, Choose choose, QObject *parent = nullptr);
    ~AirDropFeature() override;

    [[nodiscard]] AirDropState *state() const { return m_state; }

    /// Stages the files not yet staged, in order, and counts them in the status.
    Q_INVOKABLE void addAirDropPending(const QList<QUrl> &urls);
    Q_INVOKABLE void clearAirDropPending();
    /// Lets the user choose a file or folder to stage.
    Q_INVOKABLE void openAirDropPicker();
    /// Unstages `url`; the idle sentence comes back once nothing is staged.
    Q_INVOKABLE void removeAirDropPending(const QUrl &url);
    /// AirDrop does not exist here: says so and keeps the queue; only a real send would count.
    Q_INVOKABLE void sendAirDropPending();

private:
    QCoro::Task<void> stageChosenFile(LivenessToken alive);

    FeatureContext m_context;
    Choose m_choose;
    AirDropState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};

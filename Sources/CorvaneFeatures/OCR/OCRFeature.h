#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/OCR/OCRState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Tools/OCRService.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtGui/QImage>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

/// What text recognition is handed besides its context: where the image comes from and the
/// recognition itself, which runs off the GUI thread.
struct OCRServices {
    /// The clipboard's picture; none when it holds none.
    std::function<QCoro::Task<std::optional<QImage>>()> clipboardImage;
    /// A picture file the user chooses, read; neither image nor error when cancelled.
    std::function<QCoro::Task<OCRService::FileImage>()> fileImage;
    /// The text in `image`.
    std::function<QCoro::Task<OCRService::Result>(QImage image)> recognize;

    /// The clipboard, the application's open panel and tesseract on a worker.
    [[nodiscard]] static OCRServices system();
};

/// Text recognition: where the image comes from, one recognition at a time, the heavy work on a
/// worker, and the status sentences. The one writer of its state; the band and the editor
/// section read the state and call these operations.
class OCRFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(OCRState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("ocr"); }
    /// Made from its services and the features it needs (OCRFeature+Registration.cpp).
    [[nodiscard]] static OCRFeature *make(FeatureBuild<OCRFeature> &build);

    OCRFeature(FeatureContext context, OCRServices services, QObject *parent = nullptr);
    ~OCRFeature() override;

    [[nodiscard]] OCRState *state() const { return m_state; }

    /// Reads the text in the clipboard's picture; says so when there is none. Nothing while busy.
    Q_INVOKABLE void runOCRFromClipboard();
    /// Asks for a picture file and reads its text. Nothing while busy.
    Q_INVOKABLE void runOCRFromFile();
    /// Shows the image and reads its text on a worker. Nothing while busy.
    void recognize(const QImage &image);
    /// Forgets the text and the image. Nothing while busy.
    Q_INVOKABLE void clearOCR();

private:
    QCoro::Task<void> recognizeFromClipboard();
    QCoro::Task<void> recognizeFromFile();
    QCoro::Task<void> readText(QImage image);

    FeatureContext m_context;
    OCRServices m_services;
    OCRState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};

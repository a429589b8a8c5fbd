#pragma once

#include "CorvaneModels/Information/TranslationLanguage.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Core/Expected.h"
#include "TranslationError.h"
#include "TranslationServiceOptions.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <chrono>
#include <optional>

/// Translates a text through the MyMemory API. GUI thread; keeps nothing between calls, so
/// translations may overlap. A call pending when the service goes ends as a transport failure.
class TranslationService : public QObject
{
    Q_OBJECT

public:
    struct Result {
        QString text; ///< exactly as the service returned it
        std::optional<QString> detectedLanguage; ///< the source language the service reports

        friend bool operator==(const Result &, const Result &) = default;
    };

    /// How long a translation may wait for its answer.
    static constexpr std::chrono::seconds timeout{20};

    explicit TranslationService(TranslationServiceOptions options = {}, QObject *parent = nullptr);
    ~TranslationService() override;

    /// The languages offered as source and target, by English name.
    [[nodiscard]] static const QList<TranslationLanguage> &supportedLanguages();

    /// `text` translated from `source` ("auto" to detect it) into `target`.
    virtual QCoro::Task<Expected<Result, TranslationError>> translate(QString text, QString source, QString target);

    /// The request address under `base`: "/get?q=…&langpair=source|target", both values with
    /// everything outside the unreserved characters percent-encoded; invalid when it cannot be
    /// formed.
    [[nodiscard]] static QUrl requestURL(const QUrl &base, const QString &text, const QString &source,
                                         const QString &target);
    /// The service's answer in `body`, judged.
    [[nodiscard]] static Expected<Result, TranslationError> parseAnswer(QByteArrayView body);

protected:
    /// For stand-ins that answer without the network; they override translate.
    explicit TranslationService(QObject *parent);

private:
    TranslationServiceOptions m_options;
    /// Cancelled when the service goes, which aborts its requests.
    CancellationToken m_stop;
    LivenessGuard m_liveness; ///< last: ends first
};

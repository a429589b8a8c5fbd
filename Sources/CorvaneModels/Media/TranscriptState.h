#pragma once

#include "TranscriberError.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The state of the live transcript card.
struct TranscriptState {
    Q_GADGET
    QML_VALUE_TYPE(transcriptState)
    Q_PROPERTY(bool recording MEMBER recording CONSTANT FINAL)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(QString partial MEMBER partial CONSTANT FINAL)
    /// When the running transcription started; invalid before (see `hasStartedAt`).
    Q_PROPERTY(QDateTime startedAt READ startMoment CONSTANT FINAL)
    Q_PROPERTY(bool hasStartedAt READ hasStartedAt CONSTANT FINAL)
    Q_PROPERTY(bool hasError READ hasError CONSTANT FINAL)
    /// The last failure's message; empty without one.
    Q_PROPERTY(QString errorMessage READ errorMessage CONSTANT FINAL)
    Q_PROPERTY(bool errorNeedsSettings READ errorNeedsSettings CONSTANT FINAL)
    Q_PROPERTY(QString localeID MEMBER localeID CONSTANT FINAL)
    Q_PROPERTY(bool onDeviceOnly MEMBER onDeviceOnly CONSTANT FINAL)
    Q_PROPERTY(QString fullText READ fullText CONSTANT FINAL)
    Q_PROPERTY(int wordCount READ wordCount CONSTANT FINAL)

    [[nodiscard]] QDateTime startMoment() const { return startedAt.value_or(QDateTime()); }
    [[nodiscard]] bool hasStartedAt() const { return startedAt.has_value(); }
    [[nodiscard]] bool hasError() const { return error.has_value(); }
    [[nodiscard]] QString errorMessage() const;

public:
    bool recording = false; ///< a transcription runs
    QString text; ///< committed: earlier transcriptions and the finished segments of this one
    QString partial; ///< the recogniser's current guess for the running segment
    std::optional<QDateTime> startedAt; ///< when the running transcription started
    std::optional<TranscriberError> error; ///< the last failure, shown on the card
    QString localeID; ///< recognition language; a new state takes the user's locale
    bool onDeviceOnly = true;

    /// `text` and `partial` joined as the transcriber joins its parts.
    [[nodiscard]] QString fullText() const;
    /// The words of fullText(): runs of characters between blanks and line breaks.
    [[nodiscard]] int wordCount() const;
    [[nodiscard]] bool errorNeedsSettings() const { return error && needsSettings(*error); }

    friend bool operator==(const TranscriptState &, const TranscriptState &) = default;
};

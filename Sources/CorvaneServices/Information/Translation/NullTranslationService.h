#pragma once

#include "TranslationService.h"

/// Stands in for the translation client where nothing may be sent: every call fails unsent.
class NullTranslationService final : public TranslationService
{
public:
    NullTranslationService() : TranslationService(static_cast<QObject *>(nullptr)) {}

    QCoro::Task<Expected<Result, TranslationError>> translate(QString, QString, QString) override
    {
        co_return TranslationError{TranslationError::Kind::badURL, std::nullopt};
    }
};

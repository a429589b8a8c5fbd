#pragma once

#include <QtCore/QUrl>

/// What the translation client is configured with.
struct TranslationServiceOptions {
    /// The MyMemory translation API, which serves "/get".
    QUrl baseAddress = QUrl(QStringLiteral("https://api.mymemory.translated.net"));
};

#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

/// User-visible texts are looked up with their English text as the key, in one context for
/// the whole application. Mark table texts with CORVANE_TR_NOOP so the translation tools
/// find them, and look them up with localized():
///
///     static constexpr const char *title = CORVANE_TR_NOOP("Up next");
///     label->setText(localized(title));
#define CORVANE_TR_NOOP(text) QT_TRANSLATE_NOOP("Corvane", text)

/// The current language's text for an English key; the key itself when none is installed.
[[nodiscard]] inline QString localized(const char *englishText)
{
    return QCoreApplication::translate("Corvane", englishText);
}

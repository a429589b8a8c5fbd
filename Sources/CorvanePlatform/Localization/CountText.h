#pragma once

#include <QtCore/QString>

/// A sentence with a count, written as its English key with "%n" for the number and "(s)"
/// where English adds the plural ending ("%n active extension(s)"). It is looked up with the
/// count, so a translation gives each count its language's plural form; the English key reads
/// "1 active extension" and "2 active extensions".
[[nodiscard]] QString localizedCount(const char *englishText, qsizetype count);

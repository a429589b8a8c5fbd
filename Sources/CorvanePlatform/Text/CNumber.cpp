#include "CNumber.h"

#include <QtCore/QByteArray>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace CNumber {

namespace {

/// The C locale as a handle, so the user's decimal comma never applies. Made once and kept
/// for the life of the process; reading through it is thread-safe.
locale_t cLocale()
{
    static const locale_t handle = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return handle;
}

} // namespace

std::optional<double> read(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    // strtod skips leading blanks itself; here they make the text no number.
    if (bytes.isEmpty() || std::isspace(static_cast<unsigned char>(bytes.front())))
        return std::nullopt;
    const locale_t locale = cLocale();
    if (!locale)
        return std::nullopt;
    char *end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, locale);
    // An embedded NUL stops strtod early, so it fails this check too.
    if (end != bytes.constData() + bytes.size())
        return std::nullopt;
    return value;
}

std::optional<double> finite(QStringView text)
{
    const std::optional<double> value = read(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace CNumber

// The developer-tools converters take whatever the user types or pastes.

#include "CorvaneServices/Tools/DevTools.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = QString::fromUtf8(FuzzTarget::bytes(data, size));
    // A fixed time and zone keep runs repeatable. In New York this is 21:30 on 30 March, so the
    // local date differs from the UTC date.
    const QDateTime now(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC);
    static const QTimeZone local(QByteArrayLiteral("America/New_York"));
    Q_UNUSED(DevTools::convertTimestamp(input, now, local));
    Q_UNUSED(DevTools::prettyJSON(input));
    Q_UNUSED(DevTools::convertBase64(input));
    return 0;
}

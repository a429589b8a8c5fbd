/*
 * Decodes a forecast body through ReplyJson and derives each entry's date-time from its text.
 */
#include "ForecastResponse.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/InternetDateTime.h"
#include "CorvaneServices/Networking/ReplyJson.h"

void ForecastResponse::TimeSeries::jsonDidDecode()
{
    // An unreadable time only empties `at`; the answer itself still decodes.
    at = time ? InternetDateTime::read(*time) : std::nullopt;
}

std::optional<ForecastResponse> ForecastResponse::read(QByteArrayView bytes)
{
    Json::Result<ForecastResponse> decoded = ReplyJson::decodeBytes<ForecastResponse>(bytes);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded).value();
}

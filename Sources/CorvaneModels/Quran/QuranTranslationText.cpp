#include "QuranTranslationText.h"

#include "CorvanePlatform/Json/JsonCodec.h"

namespace {

/// As stored: ayah numbers in decimal, as member names, to texts.
using StoredTexts = QHash<QString, QString>;

} // namespace

QJsonValue QuranTranslationText::jsonEncode(const QuranTranslationText &value)
{
    StoredTexts stored;
    stored.reserve(value.texts.size());
    for (auto it = value.texts.cbegin(); it != value.texts.cend(); ++it)
        stored.insert(QString::number(it.key()), it.value());
    return JsonCodec<StoredTexts>::encode(stored);
}

Json::Result<QuranTranslationText> QuranTranslationText::jsonDecode(const QJsonValue &json)
{
    const Json::Result<StoredTexts> stored = JsonCodec<StoredTexts>::decode(json);
    if (!stored)
        return stored.error();
    QuranTranslationText out;
    out.texts.reserve(stored->size());
    for (auto it = stored->cbegin(); it != stored->cend(); ++it) {
        bool isNumber = false;
        const qint64 number = it.key().toLongLong(&isNumber);
        // Only plain decimal names, as written above: no sign, spaces or leading zeros.
        if (!isNumber || QString::number(number) != it.key())
            return Json::Detail::atKey(Json::Detail::mismatch("an ayah number", QJsonValue(it.key())), it.key());
        out.texts.insert(number, it.value());
    }
    return out;
}
#include "moc_QuranPageAyah.cpp"
#include "moc_QuranSurah.cpp"

/*
 * Decodes secret bytes strictly as UTF-8, one check shared by cache reads and store writes.
 */
#include "SecretText.h"

#include <QtCore/QStringDecoder>

namespace SecretText {

std::optional<QString> decode(QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end an error rather than input held for a next
    // chunk.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool isStorableText(QByteArrayView bytes)
{
    return !bytes.contains('\0') && decode(bytes).has_value();
}

} // namespace SecretText

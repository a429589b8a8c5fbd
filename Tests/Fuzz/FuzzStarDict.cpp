// Dictionary files are whatever the user's folder holds: any bytes read as the information,
// index, synonym or compressed definition file give records that keep their promises, or
// nothing, and a definition any index record points at reads as text.

// The dictionary's entry type is a gadget whose header leaves QObject to the precompiled
// header, which the fuzz build does not use.
#include <QtCore/QObject>

#include "CorvaneServices/Information/Dictionary/DictionaryService.h"
#include "CorvaneServices/Information/Dictionary/LoadedDictionary.h"
#include "FuzzTarget.h"

namespace {

/// Small enough that a run is not spent on decompression bombs, large enough for real blocks.
constexpr qint64 inflateLimit = 1024 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzTarget::bytes(data, size).toByteArray();

    LoadedDictionary dictionary;
    if (const std::optional<StarDictInfo> info = DictionaryService::parseInfo(bytes)) {
        FuzzTarget::check(info->idxOffsetBits == 32 || info->idxOffsetBits == 64, "an index offset width of neither kind");
        dictionary.info = *info;
    }

    const std::optional<QByteArray> inflated = DictionaryService::inflateGzip(bytes, inflateLimit);
    if (inflated)
        FuzzTarget::check(!inflated->isEmpty() && inflated->size() <= inflateLimit, "definitions beyond the limit");
    dictionary.dict = inflated.value_or(bytes);

    for (const int bits : {32, 64}) {
        for (const DictionaryIndexRecord &record : DictionaryService::parseIndex(bytes, bits)) {
            FuzzTarget::check(!record.word.isEmpty() && record.size >= 0, "an index record without word or size");
            if (!dictionary.holds(record))
                continue;
            const QByteArrayView stored = QByteArrayView(dictionary.dict).sliced(record.offset, record.size);
            for (const std::optional<QString> &types : {std::optional<QString>(), dictionary.info.sameTypeSequence,
                                                        std::optional<QString>(QStringLiteral("h"))})
                Q_UNUSED(DictionaryService::glosses(DictionaryService::definition(stored, types)));
        }
    }
    for (const auto &[synonym, position] : DictionaryService::parseSyn(bytes, 1000))
        FuzzTarget::check(!synonym.isEmpty() && position >= 0 && position < 1000, "a synonym outside the index");

    const QString text = QString::fromUtf8(bytes);
    Q_UNUSED(DictionaryService::candidates(text));
    Q_UNUSED(DictionaryService::glosses(DictionaryService::plainText(text)));
    Q_UNUSED(DictionaryService::languageCodes(text));
    return 0;
}

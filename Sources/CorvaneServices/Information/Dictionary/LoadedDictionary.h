#pragma once

#include "DictionaryIndexRecord.h"

#include "CorvaneModels/Information/StarDictInfo.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

/// One dictionary in memory. Built whole on a worker, then shared read-only, so look-ups on
/// any thread see one consistent dictionary.
struct LoadedDictionary {
    StarDictInfo info;
    QList<DictionaryIndexRecord> words; ///< usable index records in file order; named by position
    QHash<QString, QList<int>> index; ///< normalised headword → positions in `words`, ascending
    QHash<QString, int> synonyms; ///< normalised synonym → position of its headword
    QByteArray dict; ///< the whole uncompressed definition data

    /// Whether `record`'s definition lies inside `dict`.
    [[nodiscard]] bool holds(const DictionaryIndexRecord &record) const
    {
        return record.offset >= 0 && record.size > 0 && record.offset <= dict.size() - record.size;
    }
};

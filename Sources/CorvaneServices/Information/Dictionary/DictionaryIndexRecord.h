#pragma once

#include <QtCore/QString>

/// One record of a dictionary's word index: a headword and where its definition lies.
struct DictionaryIndexRecord {
    QString word;
    qint64 offset = 0; ///< bytes into the definition data; negative when the file's value overflows
    qint64 size = 0;

    friend bool operator==(const DictionaryIndexRecord &, const DictionaryIndexRecord &) = default;
};

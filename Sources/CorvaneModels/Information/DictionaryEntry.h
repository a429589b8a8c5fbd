#pragma once

#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One result of a dictionary look-up; `id` is unique within one result only.
struct DictionaryEntry {
    Q_GADGET
    QML_VALUE_TYPE(dictionaryEntry)
    Q_PROPERTY(int id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString word MEMBER word CONSTANT FINAL)
    Q_PROPERTY(QString definition MEMBER definition CONSTANT FINAL)

public:
    int id = 0; ///< place of the entry's record in the positions that produced the result
    QString word; ///< the headword (for a synonym hit: the headword it points to)
    QString definition; ///< plain text

    friend bool operator==(const DictionaryEntry &, const DictionaryEntry &) = default;
};

#pragma once

#include <QtCore/QString>

/// Why a dictionary folder could not be loaded, with the sentence the dictionary band shows.
struct DictionaryLoadError {
    enum class Kind {
        badInfo, ///< the information file is unreadable or not a StarDict one
        missingDict, ///< neither the definitions nor their compressed form can be read
        indexTooLarge, ///< the word index is over the size limit
        emptyIndex, ///< the word index holds no usable record
        inflateFailed, ///< the compressed definitions are not gzip, truncated or corrupt
        noDictionary, ///< the folder holds no matching information and index files
        unreadableIndex, ///< the word index could not be read; `detail` is the system's reason
    };

    Kind kind = Kind::noDictionary;
    QString name; ///< the dictionary's base name, where the kind names one
    qint64 size = 0; ///< the index file's size, for indexTooLarge
    QString detail; ///< the file system's own text, for unreadableIndex

    static DictionaryLoadError named(Kind kind, QString name) { return {kind, std::move(name), 0, {}}; }

    /// The user-facing description.
    [[nodiscard]] QString message() const;

    friend bool operator==(const DictionaryLoadError &, const DictionaryLoadError &) = default;
};

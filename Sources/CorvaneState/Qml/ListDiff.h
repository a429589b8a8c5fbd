#pragma once

#include <QtCore/QList>

#include <functional>

/// The shortest edit that turns one list into another, so that a view changes only the rows
/// that differ instead of rebuilding them all.
namespace ListDiff {

/// One place where the lists differ: `removed` rows of the old list starting at `oldIndex`
/// give way to `inserted` rows of the new list starting at `newIndex`.
struct Hunk {
    qsizetype oldIndex = 0;
    qsizetype removed = 0;
    qsizetype newIndex = 0;
    qsizetype inserted = 0;

    friend bool operator==(const Hunk &, const Hunk &) = default;
};

/// The hunks in list order. `same(i, j)` tells whether old element i equals new element j.
/// Lists that differ in more than `maxEdits` elements (after their common start and end) come
/// back as one hunk over that middle part: still correct, only less fine-grained.
[[nodiscard]] QList<Hunk> hunks(qsizetype oldSize, qsizetype newSize,
                                const std::function<bool(qsizetype, qsizetype)> &same,
                                qsizetype maxEdits = 128);

} // namespace ListDiff

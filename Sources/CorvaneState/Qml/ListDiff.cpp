/*
 * Cuts the common start and end off two lists, searches the middle for a shortest edit script, and
 * folds that script into hunks. It knows elements only by index, through `same`, and keeps nothing
 * between calls. An empty script is the search's sign for giving up; the middle then becomes one
 * hunk.
 */
#include "ListDiff.h"

#include <algorithm>
#include <vector>

namespace ListDiff {

namespace {

enum class Step { keep, remove, insert };

/// Myers' O((N+M)·D) shortest edit script over old[0, n) and new[0, m), offset by `start`;
/// empty when more than `maxEdits` edits are needed.
std::vector<Step> editScript(qsizetype start, qsizetype n, qsizetype m,
                             const std::function<bool(qsizetype, qsizetype)> &same, qsizetype maxEdits)
{
    const qsizetype limit = std::min(n + m, maxEdits);
    // Diagonals k run from -limit to limit and read their neighbours k - 1 and k + 1, hence one
    // spare slot at each end: limit 3 gives offset 4 and slots 0 to 8.
    const qsizetype offset = limit + 1;
    std::vector<qsizetype> furthest(size_t(2 * offset + 1), 0);
    std::vector<std::vector<qsizetype>> trace;
    for (qsizetype d = 0; d <= limit; ++d) {
        // The copy is taken before round d writes, so trace[d] holds the frontier of d - 1 edits
        // that the walk back needs.
        trace.push_back(furthest);
        for (qsizetype k = -d; k <= d; k += 2) {
            // Diagonal k is x - y. Down inserts a new element (y grows), the other way removes an
            // old one (x grows); a tie goes to removal.
            const bool down = k == -d || (k != d && furthest[size_t(offset + k - 1)] < furthest[size_t(offset + k + 1)]);
            qsizetype x = down ? furthest[size_t(offset + k + 1)] : furthest[size_t(offset + k - 1)] + 1;
            qsizetype y = x - k;
            while (x < n && y < m && same(start + x, start + y)) {
                ++x;
                ++y;
            }
            furthest[size_t(offset + k)] = x;
            if (x < n || y < m)
                continue;

            // Walk back from the end to the start through the recorded frontiers.
            std::vector<Step> steps;
            for (qsizetype e = d; e > 0; --e) {
                const std::vector<qsizetype> &before = trace[size_t(e)];
                const qsizetype kk = x - y;
                // Repeats the forward choice on the same numbers: a round writes diagonals of its
                // own parity and reads those of the other.
                const bool wasDown =
                    kk == -e || (kk != e && before[size_t(offset + kk - 1)] < before[size_t(offset + kk + 1)]);
                const qsizetype previousK = wasDown ? kk + 1 : kk - 1;
                const qsizetype previousX = before[size_t(offset + previousK)];
                const qsizetype previousY = previousX - previousK;
                while (x > previousX && y > previousY) {
                    steps.push_back(Step::keep);
                    --x;
                    --y;
                }
                steps.push_back(wasDown ? Step::insert : Step::remove);
                x = previousX;
                y = previousY;
            }
            for (; x > 0; --x)
                steps.push_back(Step::keep);
            std::reverse(steps.begin(), steps.end());
            return steps;
        }
    }
    return {};
}

} // namespace

QList<Hunk> hunks(qsizetype oldSize, qsizetype newSize, const std::function<bool(qsizetype, qsizetype)> &same,
                  qsizetype maxEdits)
{
    // Common start and end first: most changes touch one place of a long list.
    qsizetype head = 0;
    while (head < oldSize && head < newSize && same(head, head))
        ++head;
    qsizetype tail = 0;
    // Measuring from `head` stops an element being counted at both ends: old [a], new [a, a] gives
    // head 1, tail 0.
    while (tail < oldSize - head && tail < newSize - head && same(oldSize - 1 - tail, newSize - 1 - tail))
        ++tail;
    const qsizetype n = oldSize - head - tail;
    const qsizetype m = newSize - head - tail;
    // Equal lists must leave here, since their empty script would read as a search given up.
    if (n == 0 && m == 0)
        return {};

    // The script compares old and new elements past the common start, which is as long on
    // both sides.
    const std::vector<Step> steps = editScript(head, n, m, same, maxEdits);
    if (steps.empty())
        return {Hunk{head, n, head, m}};

    QList<Hunk> result;
    qsizetype oldIndex = head;
    qsizetype newIndex = head;
    for (size_t i = 0; i < steps.size();) {
        if (steps[i] == Step::keep) {
            ++oldIndex;
            ++newIndex;
            ++i;
            continue;
        }
        Hunk hunk{oldIndex, 0, newIndex, 0};
        // Neighbouring removals and insertions share a hunk, so a b c to a x c gives {1, 1, 1, 1}:
        // one replaced row.
        for (; i < steps.size() && steps[i] != Step::keep; ++i) {
            if (steps[i] == Step::remove)
                ++hunk.removed;
            else
                ++hunk.inserted;
        }
        oldIndex += hunk.removed;
        newIndex += hunk.inserted;
        result.append(hunk);
    }
    return result;
}

} // namespace ListDiff

#pragma once

#include "GARow.h"

#include <QtCore/QList>

/// The analytics breakdowns of the week; empty lists until a report fills them.
struct GABreakdown {
    QList<GARow> daily;
    QList<GARow> channels;
    QList<GARow> pages;
    QList<GARow> countries;
    QList<GARow> devices;

    friend bool operator==(const GABreakdown &, const GABreakdown &) = default;
};

/*
 * Maps each priority to its translated display name and its symbol name, through one switch per
 * function.
 */
#include "TodoPriority.h"

#include <QtCore/QCoreApplication>

using namespace Qt::StringLiterals;

QString title(TodoPriority priority)
{
    switch (priority) {
    case TodoPriority::low:
        return QCoreApplication::translate("TodoPriority", "Low");
    case TodoPriority::medium:
        return QCoreApplication::translate("TodoPriority", "Medium");
    case TodoPriority::high:
        return QCoreApplication::translate("TodoPriority", "High");
    }
    // Reached only by a value outside the three enumerators, such as one cast from an integer; the
    // result is a null string.
    return {};
}

QString symbol(TodoPriority priority)
{
    switch (priority) {
    case TodoPriority::low:
        return u"flag"_s;
    case TodoPriority::medium:
        return u"flag.fill"_s;
    case TodoPriority::high:
        return u"exclamationmark.triangle.fill"_s;
    }
    return {};
}

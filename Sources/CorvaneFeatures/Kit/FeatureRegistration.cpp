/*
 * Checks a registration list in two passes: the first collects the listed classes, the second
 * walks the lines in order and returns at the first fault.
 */
#include "CorvaneFeatures/Kit/FeatureRegistration.h"

#include <QtCore/QSet>

using namespace Qt::StringLiterals;

QString FeatureRegistration::orderFault(std::span<const FeatureRegistration> list)
{
    QSet<const QMetaObject *> listed;
    for (const FeatureRegistration &line : list)
        listed.insert(line.type);
    // Holds the classes of earlier lines only: if A comes first and needs B, B is in `listed` but
    // not here, hence "listed after it".
    QSet<const QMetaObject *> made;
    for (const FeatureRegistration &line : list) {
        const QString name = QString::fromLatin1(line.type->className());
        if (made.contains(line.type))
            return u"%1 is listed twice"_s.arg(name);
        for (const QMetaObject *need : line.needs) {
            if (!made.contains(need)) {
                return listed.contains(need) ? u"%1 needs %2, listed after it"_s.arg(name, QString::fromLatin1(need->className()))
                                             : u"%1 needs %2, which is not listed"_s.arg(name, QString::fromLatin1(need->className()));
            }
        }
        // Position doesn't matter for these, so two features may need each other.
        for (const QMetaObject *need : line.later) {
            if (!listed.contains(need))
                return u"%1 needs %2, which is not listed"_s.arg(name, QString::fromLatin1(need->className()));
        }
        // Inserted after the checks, so a class that plainly needs itself is a fault.
        made.insert(line.type);
    }
    return {};
}

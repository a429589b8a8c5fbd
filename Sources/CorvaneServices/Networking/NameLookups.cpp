#include "NameLookups.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

NameLookups::NameLookups()
{
    if (const QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
}

NameLookups &NameLookups::instance()
{
    static NameLookups *const lookups = new NameLookups;
    return *lookups;
}

void NameLookups::report(const QString &host, bool resolved)
{
    emit lookedUp(host, resolved);
}

#include "moc_NameLookups.cpp"

/*
 * Keeps one process-wide model and target that all DeckServices instances read through, so an
 * instance created after provide() sees them at once. The constructor and destructor keep the
 * instance list current for notification.
 */
#include "DeckServices.h"

#include <QtCore/QList>

namespace {

struct DeckServicesShared {
    QPointer<QObject> model;
    QPointer<DeckLayoutTarget> target;
    QList<DeckServices *> instances;
};

DeckServicesShared &deckServicesShared()
{
    static DeckServicesShared shared;
    return shared;
}

} // namespace

DeckServices::DeckServices(QObject *parent)
    : QObject(parent)
{
    deckServicesShared().instances.append(this);
}

DeckServices::~DeckServices()
{
    deckServicesShared().instances.removeOne(this);
}

void DeckServices::provide(QObject *model, DeckLayoutTarget *target)
{
    DeckServicesShared &shared = deckServicesShared();
    // Both pointers are stored before the first signal, so a handler that reads either property
    // gets the new pair.
    shared.model = model;
    shared.target = target;
    for (DeckServices *instance : std::as_const(shared.instances))
        emit instance->changed();
}

QObject *DeckServices::model() const
{
    return deckServicesShared().model;
}

DeckLayoutTarget *DeckServices::target() const
{
    return deckServicesShared().target;
}

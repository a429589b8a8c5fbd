// The module catalogue in the model: what follows its changes in the other features and the
// panel.
#include "AppModel.h"
#include "CorvaneCore/Schedule/RefreshDispatch.h"

#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"

void AppModel::createModuleCatalogue()
{
    m_moduleCatalogue = new ModuleCatalogueFeature(featureContext(), this);
    connect(m_moduleCatalogue, &ModuleCatalogueFeature::moduleSwitchedOn, this,
            [this](ModuleID module) { m_refresh->refresh(module); });
    // The deck gains a module that shows and loses one that no longer does.
    connect(m_moduleCatalogue, &ModuleCatalogueFeature::modulesStored, this, [this] { m_deckLayout->reconcileLayout(); });
    connect(m_moduleCatalogue, &ModuleCatalogueFeature::moduleInstalled, this, [this] { m_refresh->refreshSystem(); });
    connect(m_moduleCatalogue, &ModuleCatalogueFeature::modulesChanged, this, [this] {
        syncAgentEnabled();
        Q_EMIT layoutChanged();
    });
}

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
    connect(m_moduleCatalogue, &ModuleCatalogueFeature::workspaceMessageRequested, m_dashboardNavigation,
            &DashboardNavigationFeature::showWorkspaceMessage);
    // The deck gains a module that shows and loses one that no longer does.
    connect(m_moduleCatalogue, &ModuleCatalogueFeature::modulesStored, this, [this] { m_deckLayout->reconcileLayout(); });
    connect(m_moduleCatalogue, &ModuleCatalogueFeature::moduleInstalled, this, [this] { m_refresh->refreshSystem(); });
    connect(m_moduleCatalogue, &ModuleCatalogueFeature::modulesChanged, this, [this] {
        syncAgentEnabled();
        Q_EMIT layoutChanged();
    });
    // A band on a row of its own moves with its row; anything else moves as a card, across
    // rows when it leaves its own.
    connect(m_moduleCatalogue, &ModuleCatalogueFeature::deckMoveRequested, this, [this](ModuleID module, int step) {
        if (ModuleCatalog::isBand(module)) {
            for (const LayoutRow &row : m_deckLayout->state()->notchLayout().rows) {
                if (row.modules() == QList<ModuleID>{module}) {
                    m_deckLayout->moveRow(row.id, step);
                    return;
                }
            }
        }
        m_deckLayout->nudgeModule(module, step);
    });
}

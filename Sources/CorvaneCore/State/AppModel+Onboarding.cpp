// The panel's expand requests.
#include "AppModel.h"

#include <QtCore/QMetaMethod>

using namespace Qt::StringLiterals;

void AppModel::requestExpand(std::optional<bool> expand)
{
    trace("requestExpand"_L1);
    // The panel controller animates and reports the result through setExpanded().
    if (isSignalConnected(QMetaMethod::fromSignal(&AppModel::expandCommandRequested))) {
        Q_EMIT expandCommandRequested(expand);
        return;
    }
    setExpanded(expand.value_or(!isExpanded()));
}

void AppModel::setExpanded(bool expanded)
{
    if (expanded == isExpanded())
        return;
    setIsExpanded(expanded);
    // A collapsed panel has no room for the enlarged camera preview.
    if (!expanded)
        m_deckLayout->setCameraPreviewExpanded(false);
    layoutDidChange();
}

// The panel's presentation: its expansion, the search palette and the developer-tools field focus.
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"

#include <QtCore/QMetaMethod>

#include <utility>

using namespace Qt::StringLiterals;

PanelPresentationFeature::PanelPresentationFeature(FeatureContext context, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_state(new PanelPresentationState(this))
{
}

void PanelPresentationFeature::requestExpand(std::optional<bool> expand)
{
    // Each request passes through here, so a connected shell takes over completely: after the
    // signal this method stores nothing itself, and the state changes once setExpanded() is
    // called.
    m_context.traceOperation("requestExpand"_L1);
    // The panel controller animates and reports the result through setExpanded().
    if (isSignalConnected(QMetaMethod::fromSignal(&PanelPresentationFeature::expandCommandRequested))) {
        Q_EMIT expandCommandRequested(expand);
        return;
    }
    // None becomes the opposite of the stored state: an expanded panel gets false, a compact one
    // true.
    setExpanded(expand.value_or(!m_state->isExpanded()));
}

void PanelPresentationFeature::requestExpanded(bool expanded)
{
    requestExpand(std::optional<bool>(expanded));
}

void PanelPresentationFeature::requestToggle()
{
    requestExpand(std::optional<bool>());
}

void PanelPresentationFeature::setExpanded(bool expanded)
{
    if (expanded == m_state->isExpanded())
        return;
    // Stored before the signal and the layout request, so whoever they reach directly reads the
    // new expansion.
    m_state->setIsExpanded(expanded);
    if (!expanded)
        Q_EMIT collapsed();
    m_context.requests.relayout();
}

void PanelPresentationFeature::storeExpanded(bool expanded)
{
    m_state->setIsExpanded(expanded);
}

void PanelPresentationFeature::openSearch()
{
    if (m_state->searchPresented())
        return;
    // Set before the signal: a directly connected slot finds the palette open, and calling
    // openSearch() from there returns at the check above instead of emitting again.
    m_state->setSearchPresented(true);
    Q_EMIT searchOpened();
}

void PanelPresentationFeature::closeSearch()
{
    if (!m_state->searchPresented())
        return;
    m_state->setSearchPresented(false);
    Q_EMIT searchClosed();
}

void PanelPresentationFeature::toggleSearch()
{
    // Goes through the two operations rather than the state, so that searchOpened or searchClosed
    // is told.
    if (m_state->searchPresented())
        closeSearch();
    else
        openSearch();
}

void PanelPresentationFeature::setDevToolsFieldFocused(bool focused)
{
    m_state->setDevToolsFieldFocused(focused);
}

#include "moc_PanelPresentationFeature.cpp"

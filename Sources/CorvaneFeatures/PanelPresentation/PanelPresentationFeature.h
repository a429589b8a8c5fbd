#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationState.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The notch panel's presentation: expanded or compact, the search palette, and the focus of
/// the developer-tools band's field that keeps the panel open. The one writer of its state; the
/// panel controller reports the expansion it animated through setExpanded(), the menus, hot
/// keys, knock gestures and views ask for one through requestExpand().
class PanelPresentationFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application.")
    Q_PROPERTY(PanelPresentationState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("panelPresentation"); }

    explicit PanelPresentationFeature(FeatureContext context, QObject *parent = nullptr);

    [[nodiscard]] PanelPresentationState *state() const { return m_state; }

    /// Asks for the panel to expand (true), collapse (false) or toggle (none). The application
    /// shell connects to expandCommandRequested and animates; with nothing connected the
    /// expansion changes here through setExpanded().
    void requestExpand(std::optional<bool> expand);
    /// For views: expands (true) or collapses (false), as requestExpand() does.
    Q_INVOKABLE void requestExpanded(bool expanded);
    /// For views: toggles the expansion, as requestExpand() with none does.
    Q_INVOKABLE void requestToggle();
    /// Stores the expansion; a collapse asks for the enlarged camera preview to close, and any
    /// change for a new layout. An equal value changes nothing.
    Q_INVOKABLE void setExpanded(bool expanded);
    /// Stores the expansion alone, with none of setExpanded()'s requests: a panel on another
    /// display than the one chosen mirrors the one under the pointer.
    void storeExpanded(bool expanded);

    /// Opens the search palette; tells searchOpened when it was closed.
    Q_INVOKABLE void openSearch();
    /// Closes the search palette; tells searchClosed when it was open.
    Q_INVOKABLE void closeSearch();
    Q_INVOKABLE void toggleSearch();

    /// The developer-tools band's field took or lost the keyboard focus; the panel controller
    /// clears it to release the field.
    Q_INVOKABLE void setDevToolsFieldFocused(bool focused);

Q_SIGNALS:
    /// true expands, false collapses, none toggles; the application shell animates it.
    void expandCommandRequested(std::optional<bool> expand);
    void searchOpened();
    void searchClosed();
    /// The panel collapsed: the deck has no room for the enlarged camera preview.
    void collapsed();

private:
    FeatureContext m_context;
    PanelPresentationState *m_state;
};

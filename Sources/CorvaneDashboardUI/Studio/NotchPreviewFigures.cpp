/*
 * Turns the sources set from outside into the sizes, texts and rows of a scaled-down panel. Each
 * setter stores its source, moves the signal subscriptions over to it and announces the change. No
 * derived value is kept: the getters work from the sources afresh on each read. The derived values
 * share one change signal, so a change in a single source makes bindings on all of them read
 * again. A source may be missing, and the getters then fall back to zero, an empty list or a fixed
 * text.
 */
#include "NotchPreviewFigures.h"

#include "CorvanePlatform/State/StatePropertyWatch.h"

#include "CorvaneModels/Layout/NotchLayout.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvanePlatform/Localization/CountText.h"
#include "CorvanePlatform/Localization/Localization.h"

#include <utility>

using namespace Qt::StringLiterals;

NotchPreviewFigures::NotchPreviewFigures(QObject *parent)
    : QObject(parent)
{
}

void NotchPreviewFigures::setCatalogue(ModuleCatalogueFeature *catalogue)
{
    // Assigning the source already held returns before any reconnecting or signal, so a binding
    // that yields the same object again causes no refresh.
    if (m_catalogue == catalogue)
        return;
    m_catalogue = catalogue;
    StatePropertyWatch::followSignalsUntil(m_connections, this, catalogue, [this] { setCatalogue(nullptr); },
                                           &ModuleCatalogueFeature::visibleModulesChanged);
    // The signals go out last because bindings may call the getters at once, and those must
    // already find the new source stored.
    Q_EMIT catalogueChanged();
    Q_EMIT changed();
}

void NotchPreviewFigures::setLook(NotchAppearanceState *look)
{
    if (m_look == look)
        return;
    m_look = look;
    // Two signals are followed because the width and the corner radius are the only figures taken
    // from the look.
    StatePropertyWatch::followSignalsUntil(m_lookConnections, this, look, [this] { setLook(nullptr); },
                                           &NotchAppearanceState::expandedWidthChanged,
                                           &NotchAppearanceState::cornerRadiusChanged);
    Q_EMIT lookChanged();
    Q_EMIT changed();
}

void NotchPreviewFigures::setDeck(DeckLayoutFeature *deck)
{
    if (m_deck == deck)
        return;
    m_deck = deck;
    StatePropertyWatch::followSignalsUntil(m_deckConnections, this, deck, [this] { setDeck(nullptr); },
                                           &DeckLayoutFeature::effectiveLayoutChanged);
    Q_EMIT deckChanged();
    Q_EMIT changed();
}

void NotchPreviewFigures::setLinks(LinkShortcutsState *links)
{
    if (m_links == links)
        return;
    m_links = links;
    StatePropertyWatch::followSignalsUntil(m_linkConnections, this, links, [this] { setLinks(nullptr); },
                                           &LinkShortcutsState::shortcutsChanged);
    Q_EMIT linksChanged();
    Q_EMIT changed();
}

void NotchPreviewFigures::setMedia(MediaState *media)
{
    if (m_media == media)
        return;
    m_media = media;
    StatePropertyWatch::followSignalsUntil(m_mediaConnections, this, media, [this] { setMedia(nullptr); },
                                           &MediaState::mediaChanged);
    Q_EMIT mediaChanged();
    Q_EMIT changed();
}

double NotchPreviewFigures::width() const
{
    // An expanded width of 500 gives 500 * 0.72 = 360.
    return m_look ? m_look->expandedWidth() * scale : 0;
}

double NotchPreviewFigures::bottomRadius() const
{
    // Uses the same factor as the width, so the corner keeps its proportion to the panel.
    return m_look ? m_look->cornerRadius() * scale : 0;
}

QString NotchPreviewFigures::title() const
{
    // An available player's title is passed on as it is, so an empty title stays empty and does
    // not fall back to the fixed text.
    if (m_media && m_media->media().isAvailable())
        return m_media->media().title;
    return u"Corvane"_s;
}

bool NotchPreviewFigures::playing() const
{
    return m_media && m_media->media().isPlaying;
}

QString NotchPreviewFigures::playSymbol() const
{
    return playing() ? u"pause.fill"_s : u"play.fill"_s;
}

QString NotchPreviewFigures::countText() const
{
    // The count is 0 without a catalogue, since the module list is then empty.
    return localizedCount(CORVANE_TR_NOOP("%n active extension(s)"), visibleModules().size());
}

QString NotchPreviewFigures::accessibleName() const
{
    return localizedCount(CORVANE_TR_NOOP("Live expanded notch preview with %n active extension(s)"),
                          visibleModules().size());
}

QList<ModuleID> NotchPreviewFigures::visibleModules() const
{
    return m_catalogue ? m_catalogue->visibleModules() : QList<ModuleID>();
}

QList<NotchPreviewRow> NotchPreviewFigures::rows() const
{
    QList<NotchPreviewRow> rows;
    // Without a catalogue there are no rows, even when a deck is set.
    if (!m_catalogue)
        return rows;
    // The deck's own layout, so the preview cannot drift from what the panel draws.
    const NotchLayout layout = m_deck ? m_deck->effectiveLayout() : NotchLayout().reconciled(visibleModules());
    for (const LayoutRow &layoutRow : layout.rows) {
        NotchPreviewRow row;
        // std::get_if gives null for a row that is no band; such a row falls through to the card
        // handling below.
        if (const auto *band = std::get_if<LayoutRow::Band>(&layoutRow.kind)) {
            const ModuleID module = band->module;
            row.band = true;
            row.module = ModuleCatalog::id(module);
            row.title = ModuleCatalog::title(module).toUpper();
            row.symbol = ModuleCatalog::symbol(module);
            row.lyrics = module == ModuleID::lyrics;
            if (module == ModuleID::shortcuts) {
                // A missing links source and an empty list both count as 0 and read "No saved
                // links"; three links read "3 saved links".
                const qsizetype links = m_links ? m_links->shortcuts().size() : 0;
                row.detail = links > 0 ? localized(CORVANE_TR_NOOP("%1 saved links")).arg(links)
                                       : localized(CORVANE_TR_NOOP("No saved links"));
            } else if (!row.lyrics) {
                row.detail = ModuleCatalog::description(module);
            }
            rows.append(row);
            continue;
        }
        const QList<QList<GridPlacement>> pages = layout.pages(layoutRow);
        // A card row without pages is left out, which also keeps constFirst() below from being
        // called on an empty list.
        if (pages.isEmpty())
            continue;
        row.units = layout.units(layoutRow);
        // Counts all pages although only the first one's cards become tiles: a row with 3 pages
        // reports 3 and carries the tiles of one.
        row.pages = int(pages.size());
        for (const GridPlacement &placement : pages.constFirst()) {
            row.tiles.append(NotchPreviewTile{
                .module = ModuleCatalog::id(placement.module),
                .title = ModuleCatalog::title(placement.module),
                .symbol = ModuleCatalog::symbol(placement.module),
                .column = placement.column,
                .row = placement.row,
                .width = placement.size.width(),
                .height = placement.size.height(),
            });
        }
        rows.append(row);
    }
    return rows;
}

bool NotchPreviewFigures::showsLyrics() const
{
    // Asks the module list rather than the built rows, so no layout has to be worked out for the
    // answer.
    return visibleModules().contains(ModuleID::lyrics);
}

int NotchPreviewFigures::lyricInterval(bool playing)
{
    return playing ? 500 : 2000;
}

#include "moc_NotchPreviewFigures.cpp"

#pragma once

#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceState.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsState.h"
#include "CorvaneFeatures/Media/MediaState.h"
#include "NotchPreviewRow.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the Studio's live preview of the open panel draws, from the deck layout feature, the
/// notch's look (its size) and the link shortcuts' state: the mock-up's size at 0.72 of the panel's, the player row's texts, and
/// the deck's rows as the deck lays them out: each band, and each card row's first page on the
/// three-column grid.
class NotchPreviewFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModuleCatalogueFeature *catalogue READ catalogue WRITE setCatalogue NOTIFY catalogueChanged FINAL)
    /// The notch's look: the open panel's width and corner; without it the mock-up has no size.
    Q_PROPERTY(NotchAppearanceState *look READ look WRITE setLook NOTIFY lookChanged FINAL)
    /// The deck layout feature, whose laid-out deck the rows follow; none lays the modules out afresh.
    Q_PROPERTY(DeckLayoutFeature *deck READ deck WRITE setDeck NOTIFY deckChanged FINAL)
    /// The saved links the shortcuts band's row counts; none counts none.
    Q_PROPERTY(LinkShortcutsState *links READ links WRITE setLinks NOTIFY linksChanged FINAL)
    /// The media feature's state: the player the preview draws; without it nothing plays.
    Q_PROPERTY(MediaState *media READ media WRITE setMedia NOTIFY mediaChanged FINAL)
    /// The mock-up's width and its bottom corner radius, in points.
    Q_PROPERTY(double width READ width NOTIFY changed FINAL)
    Q_PROPERTY(double bottomRadius READ bottomRadius NOTIFY changed FINAL)
    /// The playing track's title while a player is available, else "Corvane".
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    /// "pause.fill" while playing, else "play.fill".
    Q_PROPERTY(QString playSymbol READ playSymbol NOTIFY changed FINAL)
    Q_PROPERTY(bool playing READ playing NOTIFY changed FINAL)
    /// "4 active extensions": every module in use, bands and cards.
    Q_PROPERTY(QString countText READ countText NOTIFY changed FINAL)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed FINAL)
    /// The deck's rows in use, top to bottom, as the deck draws them.
    Q_PROPERTY(QList<NotchPreviewRow> rows READ rows NOTIFY changed FINAL)
    /// A lyrics band is shown, whose line the view reads again while it shows.
    Q_PROPERTY(bool showsLyrics READ showsLyrics NOTIFY changed FINAL)

public:
    static constexpr double scale = 0.72;

    explicit NotchPreviewFigures(QObject *parent = nullptr);

    [[nodiscard]] ModuleCatalogueFeature *catalogue() const { return m_catalogue; }
    void setCatalogue(ModuleCatalogueFeature *catalogue);
    [[nodiscard]] NotchAppearanceState *look() const { return m_look; }
    void setLook(NotchAppearanceState *look);
    [[nodiscard]] DeckLayoutFeature *deck() const { return m_deck; }
    void setDeck(DeckLayoutFeature *deck);
    [[nodiscard]] LinkShortcutsState *links() const { return m_links; }
    void setLinks(LinkShortcutsState *links);
    [[nodiscard]] MediaState *media() const { return m_media; }
    void setMedia(MediaState *media);

    [[nodiscard]] double width() const;
    [[nodiscard]] double bottomRadius() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool playing() const;
    [[nodiscard]] QString playSymbol() const;
    [[nodiscard]] QString countText() const;
    [[nodiscard]] QString accessibleName() const;
    [[nodiscard]] QList<NotchPreviewRow> rows() const;
    [[nodiscard]] bool showsLyrics() const;

    /// The modules in use: in the user's order, each once, switched on.
    [[nodiscard]] QList<ModuleID> visibleModules() const;

    /// Milliseconds between two readings of the lyric line: 500 while playing, else 2000.
    Q_INVOKABLE [[nodiscard]] static int lyricInterval(bool playing);

Q_SIGNALS:
    void catalogueChanged();
    void lookChanged();
    void deckChanged();
    void linksChanged();
    void mediaChanged();
    void changed();

private:
    QPointer<ModuleCatalogueFeature> m_catalogue;
    QList<QMetaObject::Connection> m_connections;
    QPointer<NotchAppearanceState> m_look;
    QList<QMetaObject::Connection> m_lookConnections;
    QPointer<DeckLayoutFeature> m_deck;
    QList<QMetaObject::Connection> m_deckConnections;
    QPointer<LinkShortcutsState> m_links;
    QList<QMetaObject::Connection> m_linkConnections;
    QPointer<MediaState> m_media;
    QList<QMetaObject::Connection> m_mediaConnections;
};

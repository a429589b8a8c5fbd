#pragma once

#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtQmlIntegration/qqmlintegration.h>

/// The colour roles of a Mushaf page; one of two fixed themes, parchment or dark.
struct MushafTheme {
    Q_GADGET
    QML_VALUE_TYPE(mushafTheme)
    Q_PROPERTY(QColor pageTop MEMBER pageTop CONSTANT FINAL)
    Q_PROPERTY(QColor pageBottom MEMBER pageBottom CONSTANT FINAL)
    Q_PROPERTY(QColor frame MEMBER frame CONSTANT FINAL)
    Q_PROPERTY(QColor innerRule MEMBER innerRule CONSTANT FINAL)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT FINAL)
    Q_PROPERTY(QColor selectedInk MEMBER selectedInk CONSTANT FINAL)
    Q_PROPERTY(QColor marker MEMBER marker CONSTANT FINAL)
    Q_PROPERTY(QColor markerSelected MEMBER markerSelected CONSTANT FINAL)
    Q_PROPERTY(QColor bannerTitle MEMBER bannerTitle CONSTANT FINAL)
    Q_PROPERTY(QColor bannerSubtitle MEMBER bannerSubtitle CONSTANT FINAL)

public:
    QColor pageTop;        ///< the page card's gradient at its top edge
    QColor pageBottom;     ///< and at its bottom edge
    QColor frame;          ///< the card's border and the ornament rules' coloured ends
    QColor innerRule;      ///< the thin rule 6 points inside the border
    QColor ink;            ///< words of every ayah but the selected one, and the basmala
    QColor selectedInk;    ///< words of the selected ayah
    QColor marker;         ///< ayah numbers but the selected one's
    QColor markerSelected; ///< the selected ayah's number
    QColor bannerTitle;    ///< the banner's Arabic title and (at 0.8) its diamonds
    QColor bannerSubtitle; ///< the banner's upper-case subtitle row

    /// Light parchment, dark ink, gold rules, green highlight.
    [[nodiscard]] static const MushafTheme &parchment();
    /// Near-black page, light ink and gold.
    [[nodiscard]] static const MushafTheme &dark();
    /// The page's theme for the model's dark-page choice.
    [[nodiscard]] static const MushafTheme &forDarkPage(bool darkPage) { return darkPage ? dark() : parchment(); }

    friend bool operator==(const MushafTheme &, const MushafTheme &) = default;
};

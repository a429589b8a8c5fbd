#pragma once

#include "AIBalanceHeroContent.h"
#include "AIBalanceProviderIcon.h"
#include "AIBalanceTileContent.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the AI balance band shows at one moment.
struct AIBalanceBandContent {
    Q_GADGET
    QML_VALUE_TYPE(aiBalanceBandContent)
    /// Whether no provider reported usage.
    Q_PROPERTY(bool empty MEMBER empty CONSTANT FINAL)
    /// When the lowest balance's window resets; empty for no reset to tell.
    Q_PROPERTY(QString resetText MEMBER resetText CONSTANT FINAL)
    Q_PROPERTY(AIBalanceHeroContent hero MEMBER hero CONSTANT FINAL)
    Q_PROPERTY(QList<AIBalanceTileContent> tiles MEMBER tiles CONSTANT FINAL)
    /// The first two tiles, for a band too narrow for more.
    Q_PROPERTY(QList<AIBalanceTileContent> narrowTiles MEMBER narrowTiles CONSTANT FINAL)
    /// How many tiles the narrow band leaves out.
    Q_PROPERTY(int narrowHidden MEMBER narrowHidden CONSTANT FINAL)
    /// At most six installed providers.
    Q_PROPERTY(QList<AIBalanceProviderIcon> installed MEMBER installed CONSTANT FINAL)
    /// How many installed providers are left out.
    Q_PROPERTY(int installedExtra MEMBER installedExtra CONSTANT FINAL)
    Q_PROPERTY(QString installedTooltip MEMBER installedTooltip CONSTANT FINAL)
    /// Whether the wide grid shows the installed tile after the provider tiles.
    Q_PROPERTY(bool installedCell MEMBER installedCell CONSTANT FINAL)
    /// Whether the wide grid ends with an empty cell that keeps an odd last row in line.
    Q_PROPERTY(bool placeholderCell MEMBER placeholderCell CONSTANT FINAL)

public:
    bool empty = true;
    QString resetText;
    AIBalanceHeroContent hero;
    QList<AIBalanceTileContent> tiles;
    QList<AIBalanceTileContent> narrowTiles;
    int narrowHidden = 0;
    QList<AIBalanceProviderIcon> installed;
    int installedExtra = 0;
    QString installedTooltip;
    bool installedCell = false;
    bool placeholderCell = false;

    friend bool operator==(const AIBalanceBandContent &, const AIBalanceBandContent &) = default;
};

#pragma once

#include "CorvaneFeatures/Stores/StoresState.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the editor section of a store module shows: the summary modules ("appstore",
/// "googlePlay", "huaweiAppGallery", "firebaseDistribution") with their account count,
/// followed account, tracked-app choice and refresh; the store-operation modules
/// ("storeReviews", "releaseControl", "storeVitals", "storeAccess") with the app each store
/// feeds them, their status and refresh, and the team-access choices. Recomputed whenever
/// the state changes.
class StoreEditorFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StoresState *editor READ editor WRITE setEditor NOTIFY editorChanged FINAL)
    Q_PROPERTY(QString module READ module WRITE setModule NOTIFY moduleChanged FINAL)

    /// "asc", "gp", "hw" or "fb" for a summary module; empty for a store-operation one.
    Q_PROPERTY(QString store READ store NOTIFY moduleChanged FINAL)
    Q_PROPERTY(QString description READ description NOTIFY moduleChanged FINAL)
    Q_PROPERTY(QString countLabel READ countLabel NOTIFY moduleChanged FINAL)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY moduleChanged FINAL)
    Q_PROPERTY(QString manageTitle READ manageTitle NOTIFY moduleChanged FINAL)
    /// The store-operation modules but team access list the app of each store.
    Q_PROPERTY(bool showsSources READ showsSources NOTIFY moduleChanged FINAL)
    /// The store reviews module: its AppGallery countries are edited here.
    Q_PROPERTY(bool showsReviewCountries READ showsReviewCountries NOTIFY moduleChanged FINAL)
    /// The team access module: its teams and the Play developer account ID are chosen here.
    Q_PROPERTY(bool showsTeamAccess READ showsTeamAccess NOTIFY moduleChanged FINAL)

    Q_PROPERTY(QString countText READ countText NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY changed FINAL)
    Q_PROPERTY(QStringList appValues READ appValues NOTIFY changed FINAL)
    Q_PROPERTY(QStringList appTitles READ appTitles NOTIFY changed FINAL)
    /// The stored app, else the first listed, else empty.
    Q_PROPERTY(QString chosenApp READ chosenApp NOTIFY changed FINAL)
    Q_PROPERTY(QString status READ status NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(QString refreshTitle READ refreshTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool refreshEnabled READ refreshEnabled NOTIFY changed FINAL)
    /// "App Store", "Google Play", "AppGallery", "Firebase": the app's name or "Not connected".
    Q_PROPERTY(QStringList sourceLabels READ sourceLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList sourceValues READ sourceValues NOTIFY changed FINAL)
    /// The team-access pickers: "" stands for the card's own team.
    Q_PROPERTY(QStringList ascAccessValues READ ascAccessValues NOTIFY changed FINAL)
    Q_PROPERTY(QStringList ascAccessTitles READ ascAccessTitles NOTIFY changed FINAL)
    Q_PROPERTY(QString ascAccessChosen READ ascAccessChosen NOTIFY changed FINAL)
    Q_PROPERTY(QStringList gpAccessValues READ gpAccessValues NOTIFY changed FINAL)
    Q_PROPERTY(QStringList gpAccessTitles READ gpAccessTitles NOTIFY changed FINAL)
    Q_PROPERTY(QString gpAccessChosen READ gpAccessChosen NOTIFY changed FINAL)
    Q_PROPERTY(QString playDeveloperID READ playDeveloperID NOTIFY changed FINAL)

public:
    explicit StoreEditorFigures(QObject *parent = nullptr);

    [[nodiscard]] StoresState *editor() const { return m_editor; }
    void setEditor(StoresState *editor);
    [[nodiscard]] QString module() const { return m_module; }
    void setModule(const QString &module);

    [[nodiscard]] QString store() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] QString countLabel() const;
    [[nodiscard]] QString selectedLabel() const;
    [[nodiscard]] QString manageTitle() const;
    [[nodiscard]] bool showsSources() const;
    [[nodiscard]] bool showsReviewCountries() const;
    [[nodiscard]] bool showsTeamAccess() const;
    [[nodiscard]] QString countText() const;
    [[nodiscard]] QString selectedName() const;
    [[nodiscard]] QStringList appValues() const;
    [[nodiscard]] QStringList appTitles() const;
    [[nodiscard]] QString chosenApp() const;
    [[nodiscard]] QString status() const;
    [[nodiscard]] bool busy() const;
    [[nodiscard]] QString refreshTitle() const;
    [[nodiscard]] bool refreshEnabled() const;
    [[nodiscard]] QStringList sourceLabels() const;
    [[nodiscard]] QStringList sourceValues() const;
    [[nodiscard]] QStringList ascAccessValues() const;
    [[nodiscard]] QStringList ascAccessTitles() const;
    [[nodiscard]] QString ascAccessChosen() const;
    [[nodiscard]] QStringList gpAccessValues() const;
    [[nodiscard]] QStringList gpAccessTitles() const;
    [[nodiscard]] QString gpAccessChosen() const;
    [[nodiscard]] QString playDeveloperID() const;

Q_SIGNALS:
    void editorChanged();
    void moduleChanged();
    void changed();

private Q_SLOTS:
    void stateTouched();

private:
    [[nodiscard]] qsizetype accountCount() const;

    QPointer<StoresState> m_editor;
    QString m_module;
    QList<QMetaObject::Connection> m_connections;
};

#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

/// Which account page of a store card's carousel is in view, and when moving it selects an
/// account. The page starts on the selected account (else the first) without selecting
/// anything; a settled swipe or a dot tap moves it and reports the account through
/// `selectRequested` (a tap always, a swipe only when it lands off the selection); a
/// selection changed elsewhere moves the page to it, so the page shown is the one selected.
class TeamCarouselPosition : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList accountIDs READ accountIDs WRITE setAccountIDs NOTIFY accountIDsChanged FINAL)
    Q_PROPERTY(QString selectedID READ selectedID WRITE setSelectedID NOTIFY selectedIDChanged FINAL)
    /// The account id of the page in view; empty when none.
    Q_PROPERTY(QString position READ position NOTIFY positionChanged FINAL)
    /// The list index of `position`, -1 when it names no account.
    Q_PROPERTY(int index READ index NOTIFY positionChanged FINAL)

public:
    explicit TeamCarouselPosition(QObject *parent = nullptr);

    [[nodiscard]] QStringList accountIDs() const { return m_accountIDs; }
    void setAccountIDs(const QStringList &ids);
    [[nodiscard]] QString selectedID() const { return m_selectedID; }
    void setSelectedID(const QString &id);
    [[nodiscard]] QString position() const { return m_position; }
    [[nodiscard]] int index() const { return m_accountIDs.indexOf(m_position); }

    /// The pager came to rest on page `index`.
    Q_INVOKABLE void pageSettled(int index);
    /// The dot of page `index` was tapped.
    Q_INVOKABLE void dotTapped(int index);
    /// Accessibility text of dot `index`: "Account 2 of 3".
    Q_INVOKABLE [[nodiscard]] QString dotLabel(int index) const;

signals:
    void accountIDsChanged();
    void selectedIDChanged();
    void positionChanged();
    void selectRequested(const QString &id);

private:
    void startIfNeeded();
    void moveTo(const QString &id);

    QStringList m_accountIDs;
    QString m_selectedID;
    QString m_position;
    bool m_started = false;
};

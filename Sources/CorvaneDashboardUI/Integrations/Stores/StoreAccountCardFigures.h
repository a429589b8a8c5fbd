#pragma once

#include "StoreAccountEditValues.h"
#include "StoreAccountRow.h"

#include "CorvaneFeatures/Stores/StoresState.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

/// What one store account card shows, from its store's row of the card table and its state:
/// the texts, the account rows with the followed one marked, the tracked package names or
/// App IDs of the selected account, and the form's rules. One card view serves the four
/// stores; `store` is "asc", "gp", "hw" or "fb". Recomputed whenever the state changes.
class StoreAccountCardFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StoresState *accounts READ accounts WRITE setAccounts NOTIFY accountsChanged FINAL)
    Q_PROPERTY(QString store READ store WRITE setStore NOTIFY storeChanged FINAL)

    Q_PROPERTY(QString title READ title NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString symbol READ symbol NOTIFY storeChanged FINAL)
    /// The tint's system colour name ("accent" for the deck's accent).
    Q_PROPERTY(QString tint READ tint NOTIFY storeChanged FINAL)
    /// Whether the tint is the deck's accent rather than a system colour.
    Q_PROPERTY(bool accentTint READ accentTint NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString description READ description NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString linkTitle READ linkTitle NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString linkTarget READ linkTarget NOTIFY storeChanged FINAL)
    /// "Add team" or "Add project": the open-form button and the primary button while adding.
    Q_PROPERTY(QString addTitle READ addTitle NOTIFY storeChanged FINAL)
    /// The form's text fields after the name, by placeholder: none, one or two.
    Q_PROPERTY(QStringList fieldTitles READ fieldTitles NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString nameTitle READ nameTitle NOTIFY storeChanged FINAL)
    /// A multi-line key editor under a caption; AppGallery has a one-line masked field.
    Q_PROPERTY(bool multiLineSecret READ multiLineSecret NOTIFY storeChanged FINAL)
    Q_PROPERTY(bool tracksIDs READ tracksIDs NOTIFY storeChanged FINAL)
    /// The button that reads the key from a file; empty for AppGallery, whose secret is typed.
    Q_PROPERTY(QString keyFileTitle READ keyFileTitle NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString trackedPlaceholder READ trackedPlaceholder NOTIFY storeChanged FINAL)

    Q_PROPERTY(QString status READ status NOTIFY changed FINAL)
    Q_PROPERTY(bool connected READ connected NOTIFY changed FINAL)
    /// One per account, in list order.
    Q_PROPERTY(QList<StoreAccountRow> rows READ rows NOTIFY changed FINAL)
    /// Whether the tracked list shows: a store that tracks ids with an account to follow.
    Q_PROPERTY(bool showsTracked READ showsTracked NOTIFY changed FINAL)
    /// The package names or App IDs of the selected account (else the first), as stored.
    Q_PROPERTY(QStringList trackedIDs READ trackedIDs NOTIFY changed FINAL)
    /// The line naming the key file read for this store's form; empty when none.
    Q_PROPERTY(QString keyFileLine READ keyFileLine NOTIFY changed FINAL)
    /// Why the key file chosen for this store cannot serve; empty when nothing is wrong.
    Q_PROPERTY(QString keyFileProblem READ keyFileProblem NOTIFY changed FINAL)
    /// Why this store's last removal failed, the account staying listed; empty otherwise.
    Q_PROPERTY(QString removalProblem READ removalProblem NOTIFY changed FINAL)

public:
    /// How the latest submission of the card's store ended, as far as it has.
    enum class Outcome { None, Pending, Accepted, Refused };
    Q_ENUM(Outcome)

    explicit StoreAccountCardFigures(QObject *parent = nullptr);

    [[nodiscard]] StoresState *accounts() const { return m_accounts; }
    void setAccounts(StoresState *accounts);
    [[nodiscard]] QString store() const { return m_store; }
    void setStore(const QString &store);

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString symbol() const;
    [[nodiscard]] QString tint() const;
    [[nodiscard]] bool accentTint() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] QString linkTitle() const;
    [[nodiscard]] QString linkTarget() const;
    [[nodiscard]] QString addTitle() const;
    [[nodiscard]] QStringList fieldTitles() const;
    [[nodiscard]] QString nameTitle() const;
    [[nodiscard]] bool multiLineSecret() const;
    [[nodiscard]] bool tracksIDs() const;
    [[nodiscard]] QString trackedPlaceholder() const;
    [[nodiscard]] QString keyFileTitle() const;

    [[nodiscard]] QString status() const;
    [[nodiscard]] bool connected() const;
    [[nodiscard]] QList<StoreAccountRow> rows() const;
    [[nodiscard]] bool showsTracked() const;
    [[nodiscard]] QStringList trackedIDs() const;
    [[nodiscard]] QString keyFileLine() const;
    [[nodiscard]] QString keyFileProblem() const;
    [[nodiscard]] QString removalProblem() const;

    /// The caption (or placeholder) of the secret input, with the "leave blank" wording while editing.
    Q_INVOKABLE [[nodiscard]] QString secretTitle(bool editing) const;
    /// The line under the form after a refused add or edit.
    Q_INVOKABLE [[nodiscard]] QString failureText(bool editing) const;
    Q_INVOKABLE [[nodiscard]] QString primaryTitle(bool editing) const;
    /// Whether the primary button may be pressed with these fields (the store's rule); a key
    /// file read for the form stands for an empty secret.
    Q_INVOKABLE [[nodiscard]] bool canSubmit(bool editing, const QString &first, const QString &second,
                                             const QString &secret) const;
    /// Whether the tracked list's "Add" may be pressed: something besides spaces and tabs.
    Q_INVOKABLE [[nodiscard]] static bool canAddTracked(const QString &entry);
    /// The name and the store's fields of account `id`, to edit it; the secret never.
    Q_INVOKABLE [[nodiscard]] StoreAccountEditValues editValues(const QString &id) const;
    /// What `submission` (the state's latest) says of this card's store; none when it is
    /// another store's.
    Q_INVOKABLE [[nodiscard]] StoreAccountCardFigures::Outcome outcome(const QString &submission) const;
    Q_INVOKABLE [[nodiscard]] static QString editTip(const QString &name);
    Q_INVOKABLE [[nodiscard]] static QString removeTip(const QString &name);

    /// Removes spaces and tabs at both ends, keeping line breaks.
    [[nodiscard]] static QString trimBlanks(const QString &text);

Q_SIGNALS:
    void accountsChanged();
    void storeChanged();
    void changed();

private Q_SLOTS:
    void stateTouched();

public:
    /// One store's row of the card table.
    struct Row;

private:
    [[nodiscard]] const Row &row() const;
    /// What `text` ("<store>:<rest>", the state's key file or problem) says of this store.
    [[nodiscard]] QString forThisStore(const QString &text) const;

    QPointer<StoresState> m_accounts;
    QString m_store = QStringLiteral("asc");
    QList<QMetaObject::Connection> m_connections;
};

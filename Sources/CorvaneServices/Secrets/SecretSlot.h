#pragma once

#include "CachedSecret.h"
#include "SecretBackend.h"
#include "SecretCache.h"
#include "SecretItem.h"

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

/// One row of the secrets table (SecretSlots.h): where a secret lives in the keyring and how
/// the settings name it. A slot without an account holds one item per account identifier,
/// under "secret-" + the identifier's upper-case text; the others hold one item. Reads go
/// through the cache, under service + "|" + the account without its "secret-"; writes update
/// the cache once the store accepted them, and a refused write leaves both as they were.
/// Texts are stored exactly as given; trimming is the caller's business. `backend` and
/// `cache` must outlive every call.
struct SecretSlot {
    /// What a write of the empty text does.
    enum class EmptyText {
        deletes, ///< removes the item; a missing item counts as removed
        stored,  ///< keeps an empty item
    };

    QStringView service;
    /// The item's account; empty for one item per account identifier.
    QStringView account;
    /// How the settings and their failure sentences name the secret.
    QStringView label;
    EmptyText emptyText = EmptyText::deletes;

    /// The item of a slot with an account, or of `identifier` in a slot without one.
    [[nodiscard]] SecretItem item(QUuid identifier = {}) const;
    [[nodiscard]] QString cacheKey(QUuid identifier = {}) const;
    /// What the cache knows of the item, without asking the store.
    [[nodiscard]] CachedSecret cached(const SecretCache &cache, QUuid identifier = {}) const;
    /// Whether the cache holds a text for the item; one never read or unreadable is absent.
    [[nodiscard]] bool isCached(const SecretCache &cache, QUuid identifier = {}) const;

    /// The secret; none when there is none or the store cannot be read.
    [[nodiscard]] QCoro::Task<std::optional<QString>> read(SecretBackend &backend, SecretCache &cache) const;
    [[nodiscard]] QCoro::Task<std::optional<QString>> read(QUuid identifier, SecretBackend &backend,
                                                           SecretCache &cache) const;
    /// Stores `text`; the empty text as `emptyText` says. False when the store refused.
    [[nodiscard]] QCoro::Task<bool> write(QString text, SecretBackend &backend, SecretCache &cache) const;
    [[nodiscard]] QCoro::Task<bool> write(QUuid identifier, QString text, SecretBackend &backend,
                                          SecretCache &cache) const;
    /// write() with the store's own answer: success, or why not.
    [[nodiscard]] QCoro::Task<SecretStatus> store(QUuid identifier, QString text, SecretBackend &backend,
                                                  SecretCache &cache) const;
    /// Deletes the item; one already gone counts as deleted. False when the store refused.
    [[nodiscard]] QCoro::Task<bool> remove(SecretBackend &backend, SecretCache &cache) const;
    [[nodiscard]] QCoro::Task<bool> remove(QUuid identifier, SecretBackend &backend, SecretCache &cache) const;
};

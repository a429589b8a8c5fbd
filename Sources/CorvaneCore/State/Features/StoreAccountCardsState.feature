@doc The store account cards of the Integrations page: the four stores' accounts, which one
@doc each store follows, the outcome of the latest submission, why a removal failed, and the cards' calls by store
@doc ("asc", "gp", "hw", "fb").

ascAccounts
gpAccounts
hwAccounts
fbAccounts
selectedASCAccountID
selectedGPAccountID
selectedHWAccountID
selectedFBAccountID
storeAccountSubmission
storeKeyFile
storeKeyFileProblem
storeAccountRemovalProblem

@action submitStoreAccount(const QString &store, const QString &editingID, const QString &name, const QString &first, const QString &second, const QString &secret)
@action selectStoreAccount(const QString &store, const QString &id)
@action removeStoreAccount(const QString &store, const QString &id)
@action addStoreTrackedID(const QString &store, const QString &text)
@action removeStoreTrackedID(const QString &store, const QString &text)
@action chooseStoreKeyFile(const QString &store)
@action forgetStoreKeyFile(const QString &store)
@action openWebPage(const QString &text)

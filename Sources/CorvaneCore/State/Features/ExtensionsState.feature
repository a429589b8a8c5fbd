@doc The Extensions page: the user's module order and the modules switched on (from which the
@doc installed rows, the summary counts and the catalogue follow), the chosen league's logo for
@doc its catalogue card, and the module actions. The editor requests and the status line come
@doc with the module editor's state.

moduleOrder
enabledModules
footballLeagueLogo

@action installModule(const QString &module)
@action uninstallModule(const QString &module)
@action moveModule(const QString &module, int step)
@action setModule(const QString &module, bool enabled)

@doc The Extensions page: the user's module order and the modules switched on (from which the
@doc installed rows, the summary counts and the catalogue follow) and the module actions. The
@doc league logo of the football catalogue cards is the football feature's; the editor requests
@doc and the status line come with the module editor's state.

moduleOrder
enabledModules

@action installModule(const QString &module)
@action uninstallModule(const QString &module)
@action moveModule(const QString &module, int step)
@action setModule(const QString &module, bool enabled)

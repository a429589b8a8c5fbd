@doc The Dashboard's deck layout editor: the stored layout and the modules shown (the editor
@doc draws the layout restricted to them), and the layout operations its controls call. Each
@doc edit goes through the model's one layout funnel.
@include CorvaneModels/Layout/CardSize.h
@include CorvaneModels/Modules/ModuleID.h
@include <QtCore/QUuid>

notchLayout
moduleOrder
enabledModules

@action setLayoutEditing(bool editing)
@action requestExpand(std::optional<bool> expand)
@action resetLayout()
@action moveRow(const QUuid &rowId, int step)
@action resizeBand(ModuleID module, qint64 step)
@action setRowCarousel(const QUuid &rowId, bool carousel)
@action resizeModule(ModuleID module, CardSize size)
@action nudgeModule(ModuleID module, int step)
@action moveModuleAcrossRows(ModuleID module, int step)
@action moveModuleToRow(ModuleID module, const QUuid &rowId, qint64 index)
@action moveModuleToNewRow(ModuleID module)

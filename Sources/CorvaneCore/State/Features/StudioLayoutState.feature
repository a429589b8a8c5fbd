@doc The Dashboard's deck layout editor: the modules shown (the editor draws the deck layout
@doc feature's layout restricted to them) and the panel's expansion it asks for; the layout and
@doc its operations are the deck layout feature's.
@include <optional>

moduleOrder
enabledModules

@action requestExpand(std::optional<bool> expand)

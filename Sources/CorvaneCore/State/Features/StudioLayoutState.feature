@doc The Dashboard's deck layout editor: the panel's expansion it asks for (the editor draws the
@doc deck layout feature's layout restricted to the module catalogue's visible modules; the
@doc layout and its operations are the deck layout feature's).
@include <optional>

@action requestExpand(std::optional<bool> expand)

@doc The developer tools band: whether its input line has the keyboard focus (the panel stays
@doc open while it has, and clears it on a click outside or Escape).

devToolsFieldFocused

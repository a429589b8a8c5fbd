@doc The What's New sheet: whether it shows, and its dismissal, which records the running
@doc version as seen.

showWhatsNew

@action dismissWhatsNew()

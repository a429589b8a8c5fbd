@doc The reminder section of the module editor: the title and time being edited, the armed
@doc moment, and arming and cancelling.

reminderTitle
reminderTime
reminderDate

@action armReminder()
@action cancelReminder()

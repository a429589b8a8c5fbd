// Never compiled: the settings-key check's own fixture, a source naming keys by hand.
void planted(SettingsStore &settings)
{
    settings.set(u"compactWidth"_s, 300.0);
    const bool on = settings.boolean(u"aKeyNoRowDeclares"_s);
}

@doc The image converter band: the loaded image and its preview, the chosen format and
@doc quality, whether the model is busy, its sentence and the last saved file, and the
@doc band's actions.

imageConverterSource
imageConverterPreview
imageConverterBusy
imageConverterStatus
imageConverterSavedURL
imageConverterFormat
imageConverterQuality

@action runImageConverterFromFile()
@action loadImageForConversion(const QUrl &url)
@action runImageConversion()
@action clearImageConversion()
@action revealSavedImage()

@doc The text-recognition band: the recognised text, the model's sentence, whether a
@doc recognition runs and the image it reads, and the band's actions.

ocrText
ocrStatus
ocrBusy
ocrPreview

@action runOCRFromClipboard()
@action runOCRFromFile()
@action clearOCR()

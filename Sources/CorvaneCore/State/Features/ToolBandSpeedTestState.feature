@doc The speed test band: the run's step, its figures, the server and the model's sentence,
@doc and the band's run and stop actions.

speedTestPhase
speedTestDownloadMbps
speedTestUploadMbps
speedTestPingMs
speedTestServer
speedTestStatus

@action runSpeedTest()
@action stopSpeedTest()

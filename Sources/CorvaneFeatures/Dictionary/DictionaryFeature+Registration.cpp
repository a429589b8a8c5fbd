#include "CorvaneFeatures/Dictionary/DictionaryFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvanePlatform/Files/SupportFolder.h"
#include "CorvaneServices/Tools/ImageConverterService.h"
#include <QtCore/QDir>

DictionaryFeature *DictionaryFeature::make(FeatureBuild<DictionaryFeature> &build)
{
    return new DictionaryFeature(build.context(), DictionaryServices{
        .dictionary = build.services().dictionaryService(),
        .choose = &ImageConverterService::presentModal,
        .dictionariesFolder = &DictionaryFeature::dictionariesFolder,
    }, build.owner());
}

QString DictionaryFeature::dictionariesFolder()
{
    const QString support = SupportFolder::path();
    return support.isEmpty() ? QString() : QDir(support).filePath(QStringLiteral("Dictionaries"));
}

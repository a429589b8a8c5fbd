/*
 * Builds the shelf on the application's book service, held by reference, not owned.
 */
#include "CorvaneFeatures/Books/BooksFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

BooksFeature *BooksFeature::make(FeatureBuild<BooksFeature> &build)
{
    return new BooksFeature(build.context(), build.services().bookService(), build.owner());
}

#pragma once

class Feature;
class QObject;

/// A feature as it was made: its object and its interface (one and the same controller).
struct MadeFeature {
    QObject *object = nullptr;
    Feature *feature = nullptr;
};

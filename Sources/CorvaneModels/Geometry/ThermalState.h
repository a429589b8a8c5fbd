#pragma once

/// How hot the machine runs, coolest first. Sources without a reading report `nominal`.
enum class ThermalState {
    nominal,
    fair,
    serious,
    critical,
};

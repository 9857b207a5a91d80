// The arithmetic of wall finishes: up to three layers stacked from the floor, less the openings, plus their reveals.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace calculator {

enum Surface { kLayer1, kLayer2, kLayer3, kWindowReveals, kLowDoorReveals, kHighDoorReveals, kSurfaceCount };

using LayerHeights = std::array<double, 3>;

// What one opening changes. A surface that it leaves alone has no change, not a change of 0.
using SurfaceChanges = std::array<std::optional<double>, kSurfaceCount>;

struct SurfaceAreas : std::array<double, kSurfaceCount> {
    SurfaceAreas() : array{} {}

    void AddWall(double length, const LayerHeights& heights);
    void Add(const SurfaceChanges& changes);
};

// The record is "width*height*sill*reveal"; a door has the sill 0. A single number is an area of the lowest layer.
SurfaceChanges OpeningEffects(std::wstring_view record, const LayerHeights& heights);

}  // namespace calculator

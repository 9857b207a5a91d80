// The arithmetic of wall finishes: up to three layers stacked from the floor, less the openings, plus their reveals.
#pragma once

#include <array>
#include <string>

namespace calculator {

enum Surface { kLayer1, kLayer2, kLayer3, kWindowReveals, kLowDoorReveals, kHighDoorReveals, kSurfaceCount };

using LayerHeights = std::array<double, 3>;

struct SurfaceAreas : std::array<double, kSurfaceCount> {
    SurfaceAreas() : array{} {}

    void AddWall(double length, const LayerHeights& heights);
    // The record is "width*height*sill*reveal"; a door has the sill 0. A single number is an area of the lowest layer.
    void DeductOpening(std::wstring_view record, const LayerHeights& heights);
};

}  // namespace calculator

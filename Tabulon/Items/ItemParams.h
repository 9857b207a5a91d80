// What a reinforced-concrete item is drawn from: the values of the item dialog. The numbers are millimetres of the
// item itself; the drawing is schematic, and its dimension texts carry these values.
#pragma once

#include <string>

namespace tabulon {

// The kinds of items, as the block definition and the dictionary "QUORIN_IZDELIE" keep them.
enum IzdelieKind {
    kItemMesh = 1,
    kItemMeshOther = 2,  // offered by no dialog, drawn by no class
    kItemFrame = 11,
    kItemFrameSupport = 12,       // a denser transverse pitch near the supports
    kItemFrameExtra = 13,         // an additional longitudinal bar
    kItemFrameSupportExtra = 14,  // both
};

// A bar names an element of a material base: the base file, the class in it and the element (the diameter).
struct ItemBar {
    std::wstring file = L"Арматура";
    std::wstring steelClass = L"A-III";
    std::wstring element = L"10";
};

struct ItemParams {
    int typeCode = kItemMesh;
    std::wstring mark = L"С-0";
    bool underline = true;
    ItemBar d1, d2, d3, d4;     // longitudinal, top longitudinal, transverse, additional longitudinal
    double L1 = 0, L2 = 0;      // the additional bar stops short of the ends by these
    double L3 = 0, L4 = 0;      // the lengths of the support zones
    double C = 80;              // the additional bar above the bottom bar
    double B1 = 25, B2 = 25;    // outlets of the transverse bars below and above the longitudinal ones
    double S = 100;             // pitch of the longitudinal bars of a mesh
    double S1 = 100, S2 = 100;  // pitches in the support zones
    double S3 = 100;            // pitch of the transverse bars
    double A1 = 25, A2 = 25;    // outlets of the longitudinal bars beyond the first and the last transverse bar
    double L = 4050;
    double H = 2050;
    std::wstring file;  // the item file that receives the item's composition
    std::wstring link;
    bool writeToFile = true;
    double scale = 10;  // of the drawing: every length on paper is multiplied by it
};

bool HasSupportZones(int typeCode);
bool HasExtraBar(int typeCode);

// No item has this many bars in one row: a 12 m mesh at a pitch of 50 has 241. A pitch that gives more is a slip
// (0.0001 typed for 100), and one smaller still gives a count that no integer holds.
inline constexpr int kMostBarsInRow = 10000;

// A number of bars or pitches as an integer. A count that an item drawn before this check may hold is kept; one of a
// hundred million or more, as from a damaged drawing, counts none, so that the sums of a few still fit.
int BarCountOf(double count);
// Bars at a pitch over a span, both ends included; a span that the pitch does not divide gets one bar more.
int PitchBarCount(double span, double pitch);
// The transverse bars of a frame with support zones.
int SupportZoneBarCount(const ItemParams& params);
// The span left between the support zones.
double MiddleZoneSpan(const ItemParams& params);

// Why the item cannot be drawn, for the user; empty when it can. Only the values that its kind uses count.
std::wstring CheckItemParams(const ItemParams& params);

}  // namespace tabulon

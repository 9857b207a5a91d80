// The host with the calculator module, and the entities that its tests count.
#pragma once

#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Text.h"
#include "Tests/Support/HostTest.h"

// Gives calculator tests a host with the calculator module loaded, and short helpers that add
// texts and rectangles and read texts back. The readers dereference what they find, so the id must
// belong to a text.
struct CalculatorTest : HostTest {
    static constexpr const wchar_t* kUserIni = L"C:\\Quorin\\App\\Quorin++.ini";

    CalculatorTest() : HostTest({kCalculatorModule}) {}

    static GcDbObjectId AddText(double x, double y, const wchar_t* text) {
        return Add<GcDbText>(GcGePoint3d(x, y), text, 5.0);
    }

    static GcDbObjectId AddRectangle(double x, double y, double width, double height) {
        // Four corners are enough because the closed flag supplies the last side; x, y is the
        // corner from which width and height are added.
        return Add<GcDbPolyline>(PolylineData{
            {{{x, y}}, {{x + width, y}}, {{x + width, y + height}}, {{x, y + height}}}, PolylineData::kClosed});
    }

    static std::wstring TextOf(GcDbObjectId id) { return Peek<GcDbText>(id)->textString(); }
    static std::wstring LastText() { return Last<GcDbText>().textString(); }
};

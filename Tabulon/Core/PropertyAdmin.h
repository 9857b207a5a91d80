// The module's rows of the properties palette, in the category "Quorin": the text properties, construction, group and
// update mark of position and row blocks, and the calculation property of any object while the drawing has anchors.
#pragma once

namespace tabulon {

class PropertyAdmin {
public:
    // Once per load; the anchor rows only when "Settings"/"CPShow" is on then.
    static void initialize();
    static void uninitialize();
};

}  // namespace tabulon

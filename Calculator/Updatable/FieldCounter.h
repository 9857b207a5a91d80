// Runs the queries of updatable texts. The entities of a space are measured once for each kind of query, so that
// hundreds of texts cost little more than one.
#pragma once

#include <map>

#include "Calculator/Updatable/QuorinField.h"
#include "Platform/Geometry/Extents.h"

namespace calculator {

struct FieldTotal {
    double value = 0;  // the sum; for texts their sum, average or number, as the query says
    int count = 0;
};

class FieldCounter {
public:
    // Nothing when the frame object is gone. A text never counts itself. `contributors` receives what was counted.
    std::optional<FieldTotal> Count(const CQuorinField& field, GcDbObjectId textId,
                                    GcDbObjectIdArray* contributors = nullptr);
    // Texts and attributes have been rewritten; lengths and areas are as they were.
    void ForgetTexts();

    // An entity as a query sees it.
    struct Source {
        GcDbObjectId id, layerId, linetypeId;
        int color = 0;
        int lineWeight = 0;
        int type = 0;  // the place of its flag in the query
        double value = 0;
        std::wstring name;                                 // of the block or the hatch pattern, in upper case
        std::map<std::wstring, std::wstring> blockValues;  // those asked for so far
    };

private:
    struct Box {
        GcGeExtents extents;
        Source* source;
    };
    struct Sources {
        std::vector<Source> byId;
        std::optional<std::vector<Box>> byLeftEdge;  // made for the first frame
    };

    Sources& SourcesOf(GcDbObjectId spaceId, int kind);
    static std::vector<Source*> InFrame(Sources& sources, const GcGeExtents& frame);
    static std::vector<Source*> Chosen(Sources& sources, std::wstring_view objectList);

    std::map<std::pair<GcDbObjectId, int>, Sources> sources_;
};

}  // namespace calculator

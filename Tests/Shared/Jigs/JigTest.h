// The fixture of the jig tests: the jig is the fixture's, so it can be looked at while it waits and afterwards.
#pragma once

#include "Platform/Editor/Ucs.h"
#include "Platform/Geometry/Matrix.h"
#include "Shared/Jigs/Ent.h"
#include "Tests/Support/HostTest.h"

class JigTest : public HostTest {
protected:
    template <class Jig>
    Jig& Make() {
        auto jig = std::make_unique<Jig>();
        Jig& made = *jig;
        jig_ = std::move(jig);
        return made;
    }

    // Starts the drag loop of that jig and runs the script.
    std::wstring Drag(std::wstring_view script = {}) {
        committed.reset();
        Do([this] { committed = jig_->DragLoop(); });
        return Run(script);
    }

    // The UCS point (x, y) is then the world point (1000 - y, 500 + x).
    static void MoveAndTurnUcs() {
        gcedSetCurrentUCS(GcGeMatrix3d::translation({1000, 500}) * GcGeMatrix3d::rotation(kHalfPi));
    }

    std::optional<bool> committed;  // nothing while the loop runs

private:
    std::unique_ptr<qnEnt> jig_;
};

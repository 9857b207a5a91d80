// The flat reinforcement frames: two longitudinal bars and the transverse bars between them. Each kind derives from
// the one before: support zones with a denser pitch (12), an additional longitudinal bar (13, which counts and chains
// its transverse bars like 11), and both (14).
#pragma once

#include "Tabulon/Items/EntIzdelie.h"

namespace tabulon {

class qnIzdelieKarkas : public qnIzdelie {
public:
    qnIzdelieKarkas();

    void BuildBarRecords() override;

protected:
    virtual void AddTransverseBarRecords();
    virtual void AddLongBarRecords();

    void AddOverallDims(double x, double y) override;
    double AddVertChain(double& x) override;
    void AddTransverseLeaderGrips(size_t& index) override;
    void AddLongLeaderGrips(size_t& index) override;
    void FollowCornerGrip(size_t index, const GcGePoint3d& oldPoint) override;
    void AppendKindXData(ValueList& chain) const override;
    int ReadKindXData(const TypedValue& item, int tailIndex) override;
};

class qnIzdelieKarkasOpor : public qnIzdelieKarkas {
protected:
    void AddTransverseBarRecords() override;
    double AddHorzChain(double& y) override;
    void AppendKindXData(ValueList& chain) const override;
    int ReadKindXData(const TypedValue& item, int tailIndex) override;
};

class qnIzdelieKarkasDop : public qnIzdelieKarkasOpor {
public:
    qnIzdelieKarkasDop();

protected:
    // The additional bar, its dimensions, and the next row when they took this one.
    virtual void AddExtraBar(double& y);

    void AddTransverseBarRecords() override;
    void AddLongBarRecords() override;
    double AddHorzChain(double& y) override;
    void AddLongLeaderGrips(size_t& index) override;
    void FollowCornerGrip(size_t index, const GcGePoint3d& oldPoint) override;
    void AppendKindXData(ValueList& chain) const override;
    int ReadKindXData(const TypedValue& item, int tailIndex) override;
};

class qnIzdelieKarkasOporDop : public qnIzdelieKarkasDop {
protected:
    void AddTransverseBarRecords() override;
    double AddHorzChain(double& y) override;
    void AppendKindXData(ValueList& chain) const override;
    int ReadKindXData(const TypedValue& item, int tailIndex) override;
};

}  // namespace tabulon

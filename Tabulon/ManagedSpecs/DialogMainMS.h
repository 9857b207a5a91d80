// The row editor at work for a managed specification. The rebuild creates it hidden, hands it the definition and the
// rows of the old table, and lets the editor's own machinery gather the positions and draw the rows and the blank
// table; the overrides make that output follow the definition: its scale and layer, its sections and quantity
// columns, its column flags with equal cells merged, its split into parts, its title, and the cell settings, notes and
// designations of the rows of the old table.
#pragma once

#include <memory>
#include <vector>

#include "Shared/Jigs/EntBlankSpec.h"
#include "Tabulon/Assembly/Razdel.h"
#include "Tabulon/ManagedSpecs/SpecDefinition.h"
#include "Tabulon/Rows/Editor/DialogMain.h"

namespace tabulon {

// The visibility flags of a row as a "Chspec=" text sets them; "2" shows a column as "1" does.
void SetRowFlags(AttRec& row, std::wstring_view flags);

class CDialogMainMS : public CDialogMain {
public:
    CDialogMainMS();
    ~CDialogMainMS() override;

    int m_bRegenerate = 0;                    // ignore the old rows
    SpecDefinition* m_pSpec = nullptr;        // not owned
    const AttRecArray* m_pOldRows = nullptr;  // the template row first, then the old table's rows; not owned
    AttRecArray* m_pNewRows = nullptr;        // not owned
    std::unique_ptr<GcGePoint3d> m_pFirstPoint;
    std::unique_ptr<qnEntTable> m_pTable;  // shared by the parts of one output
    int m_nCurPart = 0;
    std::vector<int> m_arrPartBreaks;        // line counts at which the table is split
    CDialogSpecList* m_pSpecList = nullptr;  // not owned

    void AdjustRowInsertPoint(const AttRec& row, GcGePoint3d& point, bool fromPositions, int flags) override;
    std::wstring SetMassKonstr(const std::vector<int>& konstrList, int konstrNumber, GcDbObjectId textId, double mass,
                               double scale) override;
    double GetSpecScale(double scale) override;
    bool AddRazdelRowsBeforeRow(AttRecArray& rows, int index, int flags, SpecTableGeometry& geometry) override;
    bool CreateBlankSpecForPos(const AttRecArray& rows, int a, int b, SpecTableGeometry& geometry) override;
    int GetRowCountForBlankSpec(const AttRecArray& rows, int a, int b) override;
    void InitSpecListDialog(CDialogSpecList& list, int flags) override;
    bool SetDataFromAttRec(const AttRec& row, bool ownPoint) override;
    bool NeedRecalcMassForRow(const AttRec& row, bool flag) override;
    bool FormatKonstrTitle(std::wstring& title) override;
    void DeleteBlankSpecEntity(std::unique_ptr<qnEntTable> table) override;
    void AddColumnsForBlankSpec(qnEntTable& table, SpecTableGeometry& geometry, const std::wstring& layoutName,
                                CDialogColumns* layoutSource) override;
    bool HasTotalColumn() override;
    std::wstring MakeIndexedName(const std::wstring& header, int n) override;
    void InitArrayAttRecFromOldOrSetDefault(AttRecArray& rows) override;
    std::unique_ptr<qnEntTable> CreateEntTableEntityForBlankSpec() override;

    void ApplySpecLayer();
    void MergeColumns();

    // What this output knows of each new row, beside the row itself.
    struct RowState {
        bool fromOldTable = false;  // matched with a row of the old table, whose block it takes
        int extraLines = 0;         // titles and separators drawn before it
        int startsPart = 0;         // the part it starts; 0 for none
    };
    std::vector<RowState> m_arrRowStates;
    // The owner of the blank table; the old table's when the table is rebuilt in place.
    GcDbObjectId m_idTableOwner;

protected:
    // The rebuild holds the editor as a local object: it is destroyed once, by its owner.
    void PostNcDestroy() override;

private:
    // The index of a row of the new rows; -1 for another record.
    int RowIndex(const AttRec& row) const;
    const RazdelRecord* SectionOf(const AttRec& row) const;
    const RazdelRecord* FirstSection() const;
    qnEntBlankSpec* m_pCreatedTable = nullptr;  // the table in making, until the editor hands it back
};

}  // namespace tabulon

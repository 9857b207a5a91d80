/*
 * Drives the layer dialogs and commands with scripts that address controls by number, then checks
 * the layers, colours and system variables they leave behind. A dialog left open by one Run is
 * still open for the next, so a later script builds on the choices made before it. The fixture
 * creates layers and puts objects on them, and the tests keep references or ids taken before the
 * command to see what became of the same objects. Some tests first write an LTOOL.ini, which has
 * to be there before the dialog opens.
 */
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"

namespace {

struct Layers : HostTest {
    Layers() : HostTest({kMopcModule}) {}

    // A name that already exists gives back its layer without recolouring it: after Make(L"А", 1)
    // a plain Make(L"А") leaves colour 1, not 7.
    static GcDbObjectId Make(std::wstring_view name, int color = 7) {
        return CDrawEntity::GetOrCreateLayer(name, color);
    }
    // Throws for an unknown name, so that a test fails with a reason instead of reading through a
    // null pointer.
    static const GcDbLayerTableRecord& Layer(std::wstring_view name) {
        const auto* layer = Peek<GcDbLayerTableRecord>(CDrawEntity::GetLayerId(name));
        if (!layer) throw std::runtime_error("no such layer");
        return *layer;
    }
    // The write handle is a temporary and ends with its statement, before the entity is opened
    // again for reading. The returned reference is read after the command to see what it did.
    static const GcDbEntity& PutOn(GcDbObjectId layer, GcDbObjectId entity) {
        Open<GcDbEntity>(entity, kForWrite)->setLayer(layer);
        return *Peek<GcDbEntity>(entity);
    }
};

// Three sources are merged into Цель: А holds a line inside a block, Б an attribute, and В, which
// is locked, a line in the drawing.
TEST_F(Layers, MergingReachesIntoBlocksKeepsTheLookAndSparesLockedLayers) {
    Make(L"Цель", 3);
    const auto& reference = *Peek<GcDbBlockReference>(AddInsert(L"Узел", {}, {{L"МАРКА", L"1"}}));
    const auto& nested = PutOn(Make(L"А", 1), One<GcDbLine>(reference.blockTableRecord()).objectId());
    const auto& attribute = PutOn(Make(L"Б", 3), AttributeOf(reference, L"МАРКА").objectId());
    const auto& locked = PutOn(Make(L"В"), AddLine(0, 0, 1, 1));
    // The layer is locked only after its line has been put on it.
    CDrawEntity::SetLayerLocked(Make(L"В"), true);
    gcedSetVar(L"CLAYER", L"А");

    EXPECT_THAT(Run(L"LTOOL_QN\n:click 251"), HasSubstr(L"Не задан слой из левого списка."));
    // Ctrl is held from :ctrl 1 to :ctrl 0, so that the later choices add to the first instead of
    // replacing it.
    Run(L":choose 247 А\n:ctrl 1\n:choose 247 Б\n:choose 247 В\n:ctrl 0");
    // Б is one of the sources as well, so it is refused as the target.
    EXPECT_THAT(Run(L":choose 248 Б\n:click 251"), HasSubstr(L"указан слой из правого списка"));
    Run(L":choose 248 Цель\n:check 249 1\n:click 251");
    // А and Б are gone from the list, while the locked В is left.
    EXPECT_EQ(ControlText(248), L"0\nВ\nЦель");
    Run(L":click 2");
    EXPECT_EQ(nested.layer(), L"Цель");
    // А had colour 1 and Цель has 3, so the line must carry 1 itself to look the same. Б has
    // colour 3 like the target, so the attribute can stay by layer.
    EXPECT_EQ(nested.colorIndex(), 1);
    EXPECT_EQ(attribute.layer(), L"Цель");
    EXPECT_EQ(attribute.colorIndex(), kColorByLayer);
    EXPECT_EQ(locked.layer(), L"В");
    // А was current and is gone, so the target takes its place.
    EXPECT_EQ(gcedGetVarString(L"CLAYER"), L"Цель");
}

// With no layer to take its place the current layer stays current, and so it is kept; its objects go all the same.
TEST_F(Layers, TheCurrentLayerIsKeptWhenItsObjectsAreDeletedWithoutATarget) {
    PutOn(Make(L"А"), AddLine(0, 0, 1, 1));
    PutOn(Make(L"Б"), AddLine(0, 0, 2, 2));
    gcedSetVar(L"CLAYER", L"А");
    // Nothing is chosen in list 248, so the objects of both layers have nowhere to go.
    Run(L"LTOOL_QN\n:choose 247 А\n:ctrl 1\n:choose 247 Б\n:ctrl 0\n:check 249 1\n:click 269");
    EXPECT_THAT(Run(L":click 251"), HasSubstr(L"Не удалось удалить слой \"А\"\nВозможно слой является текущим."));
    EXPECT_EQ(ControlText(248), L"0\nА");
    Run(L":click 2");
    EXPECT_EQ(gcedGetVarString(L"CLAYER"), L"А");
    // The line on А is deleted too, although the layer itself stays.
    EXPECT_EQ(Count(), 0u);
}

TEST_F(Layers, TextsAreGatheredWithTheLookOfTheirOwnLayers) {
    const auto& moved = PutOn(Make(L"А", 1), Add<GcDbText>(GcGePoint3d(), L"а"));
    const auto& excluded = PutOn(Make(L"Б", 2), Add<GcDbText>(GcGePoint3d(), L"б"));
    const auto& line = PutOn(Make(L"А"), AddLine(0, 0, 1, 1));
    // For gathering, the layer chosen in the left list is the one left out, and 0 is the target.
    Run(L"LTOOL_QN\n:choose 247 Б\n:choose 248 0\n:click 254");
    EXPECT_EQ(moved.layer(), L"0");
    EXPECT_EQ(moved.colorIndex(), 1);
    EXPECT_EQ(excluded.layer(), L"Б");
    // A line is no text, so it stays on the layer that the text has left.
    EXPECT_EQ(line.layer(), L"А");

    // Б is still chosen on the left, so now its text is deleted. The other text remains because it
    // already lies on 0.
    Run(L":click 269\n:click 251");
    EXPECT_THAT(Texts(), ElementsAre(L"а"));
}

TEST_F(Layers, ASetCreatesALayerForEachBaseName) {
    os::CreateFolder(L"C:\\Quorin\\App");
    // The numbers run on across the sections: 1 stands in the group's own section and 2 in
    // GENERAL. There is no 3, so the base name numbered 4 gets no layer.
    ASSERT_TRUE(os::WriteTextFile(L"C:\\Quorin\\App\\LTOOL.ini",
                                  L"[GENERAL]\nGroup1=Плиты\nOsnova2=Текст\nColor2=5\nOsnova4=Лишний\n"
                                  L"[Плиты]\nOsnova1=Оси\nColor1=2\nWLine1=50\nDop1=П1\n"));
    Run(L"LTOOL_QN\n:set 259 КЖ\n:choose 261 Плиты\n:choose 263 П1\n:click 260");
    // A name is put together as prefix, group, addition and base: КЖ, Плиты, П1 and Оси give
    // КЖ_Плиты_П1-Оси.
    EXPECT_EQ(ControlText(247), L"0\nКЖ_Плиты_П1-Оси\nКЖ_Плиты_П1-Текст");
    // Weights are in hundredths of a millimetre, so 50 is 0.50 mm.
    EXPECT_EQ(Layer(L"КЖ_Плиты_П1-Оси").lineWeight(), 50);
    EXPECT_EQ(Layer(L"КЖ_Плиты_П1-Текст").colorIndex(), 5);
}

TEST_F(Layers, AreImportedAndRenamed) {
    Make(L"Оси", 4);
    // The new drawing lacks Оси, so the layer can only come from the saved file.
    Run(L"SAVEAS\nC:\\Users\\User\\Documents\\a.dwg\nNEW");
    Run(L"LTOOL_QN\n:click 258\n:answer C:\\Users\\User\\Documents\\a.dwg\n:choose 247 Оси\n:click 1");
    // Layer 0 is chosen along with Оси to show that renaming passes over it.
    Run(L":choose 247 0\n:ctrl 1\n:choose 247 Оси\n:ctrl 0\n:click 222");
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Не задана строка для добавления в начало."));
    Run(L":set 273 КЖ_\n:click 1\n:choose 247 КЖ_Оси\n:click 222\n:set 275 Ж\n:set 276 М\n:click 1");
    // Оси became КЖ_Оси through the prefix, then КМ_Оси when Ж was replaced by М. Layer 0 kept its
    // name throughout.
    EXPECT_EQ(ControlText(247), L"0\nКМ_Оси");
    EXPECT_EQ(Layer(L"КМ_Оси").colorIndex(), 4);
}

TEST_F(Layers, AllButTheCurrentOneAreLockedWhateverTheirNames) {
    // Both characters are wildcards in name patterns, so the commands must take them literally.
    Make(L"~#");
    Run(L"LLOCK_QN");
    EXPECT_TRUE(Layer(L"~#").isLocked());
    EXPECT_FALSE(Layer(L"0").isLocked());
    Run(L"LUNLOCK_QN");
    EXPECT_FALSE(Layer(L"~#").isLocked());
}

TEST_F(Layers, ObjectsAreCopiedToEachChosenLayer) {
    Make(L"А");
    Make(L"Б");
    Open<GcDbLine>(AddLine(0, 0, 10, 0), kForWrite)->setColorIndex(2);
    // The line goes to two layers, and with the original that makes three objects.
    Run(L"CTL\nALL\n\n:choose 247 А\n:ctrl 1\n:choose 247 Б\n:ctrl 0\n:click 1");
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Last().layer(), L"Б");
    // The colour was set on the line itself, so it goes along with the copy.
    EXPECT_EQ(Last().colorIndex(), 2);
    // No layer is chosen in this run. The newest object, the copy on Б, still gets a copy on А.
    Run(L"CTL\nL\n\n:click 1");
    EXPECT_EQ(Last().layer(), L"А");
}

TEST_F(Layers, ADimensionIsDrawnOnItsOwnLayer) {
    // The current colour is red, yet the dimension must come out by layer.
    Db().setVariable(L"CECOLOR", {kDxfColor, 1});
    // The first :click 1 closes the properties opened by 222, the second the settings themselves.
    Run(L"EL_QN\n:check 271 1\n:set 272 Размеры\n:click 222\n:choose 202 0.50 мм\n:click 1\n:click 1");
    // The settings have to outlast saving and reopening the drawing.
    SaveAndReopen();
    Run(L"DIMLINEAR\n0,0\n10,0\n5,5");
    EXPECT_EQ(One<GcDbDimension>().layer(), L"Размеры");
    EXPECT_EQ(One<GcDbDimension>().colorIndex(), kColorByLayer);
    EXPECT_EQ(Layer(L"Размеры").lineWeight(), 50);
    // One undo takes the dimension away.
    Run(L"U");
    EXPECT_EQ(Count(), 0);
    // A plain line still gets layer 0 and colour 1, so the dimension's settings did not linger.
    Run(L"LINE\n0,0\n1,1\n\n");
    EXPECT_EQ(Last().layer(), L"0");
    EXPECT_EQ(Last().colorIndex(), 1);
}

TEST_F(Layers, APartOfANameFindsAUsableLayerUntilTheCommandIsCancelled) {
    CDrawEntity::SetLayerLocked(Make(L"Выноски 1"), true);
    Make(L"Выноски 2");
    // Both names contain Вын, but the first layer is locked, so the second is taken. LEADER is
    // left running so that the current layer can be read in the middle of the command.
    Run(L"EL_QN\n:check 278 1\n:set 279 Вын\n:check 280 0\n:click 1\nLEADER");
    EXPECT_EQ(gcedGetVarString(L"CLAYER"), L"Выноски 2");
    Run(L":key Esc");
    EXPECT_EQ(gcedGetVarString(L"CLAYER"), L"0");
}

TEST_F(Layers, EachKindOfObjectIsDrawnOnItsLayer) {
    // Each case names the check box, the box for the layer name, the name, and a script that draws
    // one object.
    const struct {
        int enable;
        int name;
        std::wstring layer;
        const wchar_t* script;
    } cases[] = {{271, 272, L"Размеры", L"DIMALIGNED 0,0 10,10 0,10"},
                 {275, 276, L"Штриховки", L"HATCH\n_P\n_Solid\n5,5\n\n"},
                 {275, 276, L"Заливки", L"_.bhatch\n_P\n_Solid\n105,5\n\n"},
                 {285, 286, L"Оси", L"XLINE 0,0 5,0\n\n"},
                 {288, 289, L"Таблицы", L"TABLE 2 3 10,40 50,10"},
                 {291, 292, L"Экраны", L"PSPACE\nVPORTS 20,20 220,120"},
                 {291, 292, L"Экраны 2", L"-VPORTS 30,30 90,90"}};
    // The circles bound the two hatches: 5,5 lies inside the first and 105,5 inside the second.
    Run(L"CIRCLE 0,0 20\nCIRCLE 100,0 20");
    // The order counts: PSPACE in the sixth case leaves the sheet active for -VPORTS in the
    // seventh.
    for (const auto& [enable, name, layer, script] : cases) {
        Run(Format(L"EL_QN\n:check %d 1\n:set %d %s\n:click 1", enable, name, layer));
        Run(script);
        EXPECT_EQ(Last().layer(), layer);
        EXPECT_EQ(Layer(layer).lineWeight(), 25);
        EXPECT_EQ(gcedGetVarString(L"CLAYER"), L"0");
    }
}

TEST_F(Layers, AnUnusableKindLayerLeavesTheCurrentOne) {
    Make(L"Оси");
    // The first name has a character that layer names forbid; the second differs from the existing
    // Оси only in case.
    for (const std::wstring choice : {L":set 286 a<b", L":set 286 оси\n:check 287 0"}) {
        Run(L"EL_QN\n:check 285 1\n" + choice + L"\n:click 1\nXLINE 0,0 5,0\n\n");
        EXPECT_EQ(Last().layer(), L"0") << choice;
    }
}

TEST_F(Layers, RenamingChangesOnlyWhatItsModeNames) {
    // Button 207 adds at the end, 208 drops one matching character from the start and 209 one from
    // the end, so ААБА gives АБА and ВГВВ gives ВГВ. Replacing Д by nothing minds the case and
    // turns ДЕдД into Ед. An empty result, a name already taken and a forbidden character each
    // leave the name as it was.
    const struct {
        const wchar_t* name;
        const wchar_t* choices;
        const wchar_t* renamed;
    } cases[] = {{L"Оси", L":click 207\n:set 274 _1", L"Оси_1"},
                 {L"ААБА", L":click 208\n:set 277 А", L"АБА"},
                 {L"БА", L":click 208\n:set 277 А", L"БА"},
                 {L"ВГВВ", L":click 209\n:set 278 В", L"ВГВ"},
                 {L"ВГ", L":click 209\n:set 278 В", L"ВГ"},
                 {L"ДЕдД", L":set 275 Д", L"Ед"},
                 {L"стены", L":set 276 Стены", L"Стены"},
                 {L"Ж", L":click 208\n:set 277 Ж", L"Ж"},
                 {L"З", L":set 276 0", L"З"},
                 {L"И", L":click 207\n:set 274 *", L"И"}};
    for (const auto& [name, choices, renamed] : cases) {
        // The layer is followed by its id, since the name is what changes.
        const GcDbObjectId layer = Make(name);
        Run(Format(L"LTOOL_QN\n:choose 247 %s\n:click 222\n%s\n:click 1\n:click 2", name, choices));
        EXPECT_EQ(Peek<GcDbLayerTableRecord>(layer)->name(), renamed);
    }
}

TEST_F(Layers, GatheringTakesOnlyTheChosenKinds) {
    const auto& reference = *Peek<GcDbBlockReference>(AddInsert(L"Узел", {}, {{L"МАРКА", L"1"}}));
    Run(L"DIMLINEAR 0,0 10,0 5,5");
    const GcDbObjectId objects[] = {One<GcDbDimension>().objectId(), Add<GcDbText>(GcGePoint3d(), L"а"),
                                    Add<GcDbMText>(), AttributeOf(reference, L"МАРКА").objectId()};
    // Boxes 255, 256 and 257 stand for texts, multiline texts and attributes. Switching two of
    // them off leaves one kind, and button 253 takes dimensions instead.
    const std::pair<std::wstring, GcDbObjectId> cases[] = {{L":click 253", objects[0]},
                                                           {L":check 256 0\n:check 257 0", objects[1]},
                                                           {L":check 255 0\n:check 257 0", objects[2]},
                                                           {L":check 255 0\n:check 256 0", objects[3]}};
    Make(L"Цель");
    for (const auto& [choices, taken] : cases) {
        // The round before moved one object and changed its colour, so all four start again on А
        // with colour 2.
        for (const GcDbObjectId id : objects) {
            PutOn(Make(L"А"), id);
            Open<GcDbEntity>(id, kForWrite)->setColorIndex(2);
        }
        Run(L"LTOOL_QN\n:click 269\n:click 272\n:choose 248 Цель\n" + choices + L"\n:click 254\n:click 2");
        for (const GcDbObjectId id : objects) {
            EXPECT_EQ(Peek<GcDbEntity>(id)->layer(), id == taken ? L"Цель" : L"А") << choices;
            EXPECT_EQ(Peek<GcDbEntity>(id)->colorIndex(), id == taken ? kColorByLayer : 2) << choices;
        }
    }
}

TEST_F(Layers, AnElementPresetsThePropertiesOfItsLayer) {
    os::CreateFolder(L"C:\\Quorin\\App");
    // Оси has its properties in the group's section, while Стены comes from GENERAL and has none.
    ASSERT_TRUE(os::WriteTextFile(L"C:\\Quorin\\App\\LTOOL.ini",
                                  L"[GENERAL]\nGroup1=КЖ\nElement2=Стены\n"
                                  L"[КЖ]\nElement1=Оси\nColor1=140\nWLine1=50\n"));
    Run(L"LTOOL_QN\n:choose 261 КЖ\n:choose 262 Оси\n:click 260\n:choose 262 Стены\n:click 260");
    EXPECT_EQ(Layer(L"КЖ_Оси").colorIndex(), 140);
    EXPECT_EQ(Layer(L"КЖ_Оси").lineWeight(), 50);
    // Стены gets the defaults 7 and 25, not the 140 and 50 left from Оси.
    EXPECT_EQ(Layer(L"КЖ_Стены").colorIndex(), 7);
    EXPECT_EQ(Layer(L"КЖ_Стены").lineWeight(), 25);
    // Стены is still chosen, so another click asks for a name that now exists.
    EXPECT_THAT(Run(L":click 260"), HasSubstr(L"Слой с таким именем существует"));
}

}  // namespace

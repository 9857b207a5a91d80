// The base of the objects that are drawn: their common properties, and what each kind must be able to do.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Database/Color.h"
#include "Platform/Database/Object.h"
#include "Platform/Geometry/Extents.h"
#include "Platform/Geometry/Matrix.h"

class GcDbEntity;
class GcGiWorldDraw;
class SubEntityList;

using EntityList = std::vector<std::unique_ptr<GcDbEntity>>;

// A layer, linetype, colour or lineweight that is still unset when the entity is added to a database becomes the
// current one of that database.
struct EntityProperties {
    GcDbObjectId layerId;
    GcDbObjectId linetypeId;
    double linetypeScale = 1.0;
    GcCmColor color;
    std::int16_t lineWeight = kLineWeightByLayer;
    bool visible = true;
    bool colorIsSet = false;
    bool lineWeightIsSet = false;
    bool linetypeScaleIsSet = false;
};

class GcDbEntity : public GcDbObject {
public:
    // The setters of layer, linetype, colour and lineweight leave attributes and vertices alone.
    GcDbObjectId layerId() const { return properties_.layerId; }
    std::wstring layer() const;
    void setLayer(GcDbObjectId layerId);
    ErrorStatus setLayer(std::wstring_view name);
    bool isOnLockedLayer() const;

    GcDbObjectId linetypeId() const { return properties_.linetypeId; }
    std::wstring linetype() const;
    void setLinetype(GcDbObjectId linetypeId);
    ErrorStatus setLinetype(std::wstring_view name);
    double linetypeScale() const { return properties_.linetypeScale; }
    void setLinetypeScale(double scale);

    GcCmColor color() const { return properties_.color; }
    int colorIndex() const { return properties_.color.colorIndex(); }
    void setColor(GcCmColor color);
    // Refuses an index outside 0..256.
    ErrorStatus setColorIndex(int index);

    int lineWeight() const { return properties_.lineWeight; }
    // Takes the nearest standard weight.
    void setLineWeight(int weight);

    bool isVisible() const { return properties_.visible; }
    void setVisible(bool visible);

    const EntityProperties& properties() const { return properties_; }
    EntityProperties& editProperties();
    void setPropertiesFrom(const GcDbEntity& source);
    // Gives what is still unset the current values of the database. Adding the entity to a database does it too.
    // A class with a style of its own overrides this and calls its base.
    virtual void setDatabaseDefaults(const GcDbDatabase& database);

    // The block record that the entity lies in; for an attribute or vertex, the one its owner lies in.
    GcDbObjectId blockId() const;

    // Highlighting is a state of the screen, not a change of the entity.
    void highlight(bool on = true) const;
    bool isHighlighted() const;

    // In world coordinates; none for an entity that has no size or no bounds. By default, those of what it draws.
    virtual std::optional<GcGeExtents> geomExtents() const;
    // Fails, leaving the entity as it was, when its kind cannot take that shape.
    virtual ErrorStatus transformBy(const GcGeMatrix3d& matrix) = 0;
    // A transformed clone, which may be of another kind (a stretched circle is an ellipse); null when there is none.
    virtual std::unique_ptr<GcDbEntity> transformedCopy(const GcGeMatrix3d& matrix) const;
    // The simpler entities that this one consists of, outside any database; empty when it cannot be exploded.
    virtual EntityList explode() const;
    virtual std::vector<GcGePoint3d> gripPoints() const;
    // By default any grip moves the whole entity.
    virtual void moveGripPoint(std::size_t index, const GcGeVector3d& offset);

    // A copy outside any database, with XData and copies of the attributes or vertices, but without the extension
    // dictionary (and so without fields), reactors and partners.
    std::unique_ptr<GcDbEntity> clone() const;

    // The attributes or vertices; null for a kind that has none.
    virtual SubEntityList* subEntityList();
    const SubEntityList* subEntities() const;

    void visitIds(const IdVisitor& visit) override;

protected:
    // Draws the geometry, when GcGiWorldDraw::draw has set the traits to those of the entity.
    virtual void subWorldDraw(GcGiWorldDraw& draw) const = 0;

    void onAppended() override;

private:
    friend class GcGiWorldDraw;

    // The properties as another entity takes them over: those of an entity in a database are all set.
    EntityProperties propertiesToPassOn() const;

    EntityProperties properties_;
};

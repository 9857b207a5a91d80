// CDrawEntity has two faces. An object of it carries the layer, colour and owner that new entities get, and adds them.
// Its static functions are the utilities that every module uses on the working drawing. The bodies lie in DrawEntity/,
// one file per heading below. Failures are results: nothing here throws, and little is shown to the user.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/Open.h"
#include "Platform/Database/TypedValue.h"
#include "Platform/Editor/Answer.h"
#include "Platform/Geometry/Point.h"
#include "Shared/Foundation/Conventions.h"

class CComboBox;
class CGcUiMRUComboBox;
class GcDbBlockTableRecord;
class GcDbDictionary;
class GcDbDimension;
class GcDbDimStyleTableRecord;
class GcDbEntity;
class GcDbHatch;
class GcDbMText;
class GcDbMline;
class GcDbText;
class GcDbXrecord;
struct CRect;
namespace os {
class TextReader;
}

// How a single-line text is set. Angles are in degrees; the modes are those of a drawing file (groups 72 and 73).
struct TextProperties {
    double height = 1;
    double rotation = 0;
    int horizontalMode = 0;
    int verticalMode = 0;
    GcDbObjectId styleId;  // null: the current style
    double oblique = kFromTextStyle;
    double widthFactor = kFromTextStyle;
};

// How a multi-line text is set. The attachment counts from 1 (top left) to 9 (bottom right).
struct MTextProperties {
    double height = 1;
    int attachment = 1;
    GcDbObjectId styleId;  // null: the current style
    double lineSpacing = 1;
};

struct LeaderStyle {
    double dimScale = 1;
    GcDbObjectId arrowBlockId;
    GcDbObjectId dimStyleId;
    GcDbObjectId annotationId;  // the multi-line text that the leader is attached to
    double arrowSize = 0;
};

struct TextStyleInfo {
    std::wstring name;
    double height = 0;
    double widthFactor = 1;
    double oblique = 0;  // degrees
};

// The defaults for new annotation text.
struct TextParams {
    double height = 0;
    double scale = 1;
    double widthFactor = 1;
    double oblique = 0;  // degrees
};

struct TypedXData {
    int typeCode = 0;
    std::wstring text;  // empty when no text follows the code
};

// The values are the codes that LISP callers get.
enum class ImportResult { kDone = 0, kUnreadableFile = -3, kNoSuchBlock = -5, kCopyFailed = -6 };

// What a list of block files holds. An entry is the path of the drawing, a backslash and the name of a block in it.
enum class BlockListMode { kEntries = 0, kFileTitles = 1, kEntriesWithComments = 2, kNames = 3 };

enum FieldUpdateFlag { kUpdateOnRegen = 1, kUpdateOnSave = 2, kUpdateOnPlot = 4 };

// Whether a positive level gets a "+". The first two are the values of the setting "Otm_bPlus".
enum LevelSign { kWithPlus = 0, kWithoutPlus = 1, kPlusFromSettings = 2 };

// While it is set, the id of every entity added through CDrawEntity is appended to this list.
extern GcDbObjectIdArray* g_idCollector;

class CDrawEntity {
public:
    // ---- Adding entities. Points are in the UCS, or in the owner's own coordinates when an owner is set. Each Add
    // returns the new id, or null.

    int color = kKeepCurrent;
    int lineWeight = kKeepCurrent;
    std::wstring linetype;  // empty: the current one
    std::wstring layer;     // empty or beginning with "*": the current one; a missing layer is created
    GcDbObjectId dimStyleId;
    GcDbObjectId ownerId;  // the block record that receives the entities; null: the current space
    GcGePoint3d lineEnd;
    GcGePoint3d currentPoint;

    void ResetProperties();

    // Without `fromUcs` the entity is in world coordinates already. In a block definition, a colour and a lineweight
    // that are not set become ByBlock.
    GcDbObjectId AddEntity(std::unique_ptr<GcDbEntity> entity, bool fromUcs = true);
    GcDbObjectId AddLine(const GcGePoint3d& start, const GcGePoint3d& end);
    // From `start`, or else from the end of the last line.
    GcDbObjectId AddLineTo(double dx, double dy, double dz = 0, const std::optional<GcGePoint3d>& start = {});
    GcDbObjectId AddPoint(const GcGePoint3d& point);
    GcDbObjectId AddCircle(const GcGePoint3d& center, double radius);
    GcDbObjectId AddArc(const GcGePoint3d& center, double radius, double startRadians, double endRadians);
    GcDbObjectId AddSolid(const GcGePoint3d& a, const GcGePoint3d& b, const GcGePoint3d& c, const GcGePoint3d& d);
    GcDbObjectId Add2dPolyline(const GcGePoint3dArray& points, bool closed, double startWidth = 0, double endWidth = 0);
    // An open lightweight polyline. Each list is empty or has a value for every point.
    GcDbObjectId AddPolyline(const GcGePoint3dArray& points, const std::vector<double>& startWidths = {},
                             const std::vector<double>& endWidths = {}, const std::vector<double>& bulges = {});
    GcDbObjectId AddText(const GcGePoint3d& position, std::wstring_view text, const TextProperties& properties,
                         std::wstring_view fieldText = {});
    // In the box of two corners; a vertical text runs upwards.
    GcDbObjectId AddMText(const GcGePoint3d& corner, const GcGePoint3d& opposite, std::wstring_view contents,
                          const MTextProperties& properties, bool vertical = false);
    struct AddedMText {
        GcDbObjectId id;
        double width = 0;
        int lineCount = 0;
    };
    AddedMText AddMTextAt(const GcGePoint3d& location, std::wstring_view contents, const MTextProperties& properties,
                          bool background = false);
    GcDbObjectId AddLeader(const GcGePoint3dArray& vertices, double dimScale, const LeaderStyle* style = nullptr);
    // The same over a list that the caller gives up.
    GcDbObjectId AddLeaderFromArray(GcGePoint3dArray&& vertices, double dimScale, const LeaderStyle* style = nullptr);
    // Vertical, `dx` beside the points, when `dy` is 0; else horizontal. Without a text it shows the measurement cut
    // to tenths, and is left out when that is 0.
    GcDbObjectId AddRotatedDimension(const GcGePoint3d& first, const GcGePoint3d& second, double dx, double dy,
                                     const std::optional<std::wstring>& text = {});

    // Both set the current point and return it.
    GcGePoint3d NextPoint(const GcGePoint3d& base, double dx, double dy, double dz = 0);
    GcGePoint3d MoveCurrentPoint(double dx, double dy, double dz = 0);

    // Gives an entity this object's colour, lineweight and linetype, or else the current ones.
    void ApplyEntityProperties(GcDbEntity& entity) const;
    // Replaces an entity by its parts, which get this object's properties.
    ErrorStatus ExplodeEntity(GcDbObjectId id);

    static Opened<GcDbEntity> AppendAndCollect(GcDbBlockTableRecord& owner, std::unique_ptr<GcDbEntity> entity);
    static GcGePoint3d OffsetPoint(const GcGePoint3d& point, double dx, double dy, double dz = 0);
    static constexpr double DegToRad(double degrees) { return ToRadians(degrees); }
    static constexpr double RadToDeg(double radians) { return ToDegrees(radians); }
    static GcGePoint3d PolarFromDirection(const GcGePoint3d& base, const GcGePoint3d& towards, double extraDegrees,
                                          double distance);

    // ---- Texts: setting, measuring and field codes.

    static std::wstring GetTextString(const GcDbText& text);  // also of an attribute
    static std::wstring GetMTextContents(const GcDbMText& mtext);

    static void SetTextProperties(GcDbText& text, const GcGePoint3d& position, std::wstring_view string,
                                  const TextProperties& properties);
    // Width (x) and height (y). A negative oblique angle (radians) or width factor is the style's. With `penUps`, outer
    // blanks count. Codes such as "%%c" are always measured as they are drawn.
    static GcGePoint2d GetTextExtents(std::wstring_view text, GcDbObjectId styleId, double height,
                                      double obliqueRadians = kFromTextStyle, double widthFactor = kFromTextStyle,
                                      bool penUps = true);
    static GcGePoint2d GetTextExtentsOfText(const GcDbText& text);
    static GcGePoint2d GetTextExtentsById(GcDbObjectId textId);
    static double GetTextWidthFactor(GcDbObjectId textId);
    // Narrows a text that is too wide, unless it would still need a factor of 1 or more.
    static void FitTextWidth(GcDbObjectId textId, double width);

    // Sets a field code as the field, and anything else as the string of a text or attribute.
    static void SetTextById(std::wstring_view text, GcDbObjectId id);
    // For a text, attribute, multi-line text or dimension. True when it was written.
    static bool SetTextOfObject(GcDbObjectId id, std::wstring_view text, bool onlyWhenChanged = false,
                                std::wstring_view fieldText = {});
    static bool SetTextByHandle(std::wstring_view handle, std::wstring_view text);
    // The texts that the entity explodes into; with `lineFeeds`, one line each.
    static std::wstring GetExplodedText(const GcDbEntity& entity, bool lineFeeds);

    static bool HasFieldCode(std::wstring_view text);
    // False, changing nothing, when the text holds no field code. The object must be in the drawing.
    static bool SetFieldCode(std::wstring_view text, GcDbObject& object);
    // The code that shows the text of that object; empty for the null id.
    static std::wstring MakeTextFieldCode(GcDbObjectId id);

    // ---- Numbers and codes in texts.

    enum BreakDirection { kToMText, kFromMText };
    static std::wstring ConvertMTextBreaks(std::wstring_view text, BreakDirection direction);
    static std::wstring GetFirstWord(std::wstring_view text);
    static std::wstring StripUnderlineCodes(std::wstring_view text);
    // Adds up stacked numbers: "2/3" and "2+3" both give 5.
    static double TextToNumberSum(std::wstring_view text);
    static std::wstring FormatIndexSuffix(int index);             // "_2"; nothing for 0
    static std::wstring FormatIntPair(double first, int second);  // "100x50"; "100" when the second is -1
    static std::wstring PadDecimals(std::wstring_view number, wchar_t separator, int decimals);
    // `sign` is a LevelSign; -1 decimals are those of the settings.
    static std::wstring FormatLevelValue(double value, int sign = kPlusFromSettings, int decimals = -1);
    // A typed number as a level; any other text stays.
    static std::wstring FormatLevelText(std::wstring_view text, int sign = kPlusFromSettings);
    // Month, day, hour, second and hundredths, without leading zeros: it fits a 32-bit integer.
    static std::wstring MakeTimeStamp(int hundredthsOffset = 0);
    static void AppendTwoDigits(std::wstring& text, int number);
    static std::wstring PointToLispList(const GcGePoint3d& point);

    // ---- Dictionaries. For writing, what is missing is created. A null database is the working one.

    static Opened<GcDbDictionary> OpenNamedDictionary(std::wstring_view name, OpenMode mode = kForRead,
                                                      GcDbDatabase* database = nullptr);
    static Opened<GcDbXrecord> OpenDictXrecord(std::wstring_view key, std::wstring_view dictionary,
                                               OpenMode mode = kForRead, GcDbDatabase* database = nullptr);
    // Erasing what does not exist succeeds, but the entry's dictionary must exist.
    static bool EraseDictEntry(std::wstring_view key, std::wstring_view dictionary);
    static bool EraseNamedDictionary(std::wstring_view name);
    // A time stamp, or the next number after it that, behind the prefix, is no key of the dictionary yet.
    static std::wstring MakeFreeKey(std::wstring_view dictionary, std::wstring_view prefix = {},
                                    int hundredthsOffset = 0);
    static ValueList ReadExtDictXrecord(const GcDbObject& object, std::wstring_view key);
    static bool AddExtensionXrecord(GcDbObjectId id, std::wstring_view key, std::wstring_view text);

    // An entry holds one value; one of another kind reads as missing. The text "<>" is never stored.
    static bool WriteDictString(std::wstring_view text, std::wstring_view key,
                                std::wstring_view dictionary = kQuorinDict);
    static bool WriteDictInt(int value, std::wstring_view key, std::wstring_view dictionary = kQuorinDict);
    static bool WriteDictDouble(double value, std::wstring_view key, std::wstring_view dictionary = kQuorinDict);
    static bool WriteDictObjectId(GcDbObjectId id, std::wstring_view key, std::wstring_view dictionary = kQuorinDict);
    static std::optional<std::wstring> ReadDictString(std::wstring_view key,
                                                      std::wstring_view dictionary = kQuorinDict);
    static std::optional<int> ReadDictInt(std::wstring_view key, std::wstring_view dictionary = kQuorinDict);
    static std::optional<double> ReadDictDouble(std::wstring_view key, std::wstring_view dictionary = kQuorinDict);
    // The null id when the entry is empty or names no object.
    static std::optional<GcDbObjectId> ReadDictObjectId(std::wstring_view key,
                                                        std::wstring_view dictionary = kQuorinDict);

    // ---- XData. A chain begins with the name of its application. The object may be open already.

    static bool SetXData(GcDbObjectId id, ValueList chain);
    static bool SetXDataTypeCode(GcDbObjectId id, int typeCode, std::wstring_view application = kQuorinApp);
    static bool SetXDataString(GcDbObjectId id, std::wstring_view text, std::wstring_view application = kQuorinApp);
    static ValueList GetXData(GcDbObjectId id, std::wstring_view application = kQuorinApp);
    static std::optional<TypedXData> GetXDataTypeCode(GcDbObjectId id, std::wstring_view application = kQuorinApp);
    static std::optional<TypedXData> GetXDataTypeCode(const GcDbObject& object,
                                                      std::wstring_view application = kQuorinApp);
    static std::optional<std::wstring> GetXDataString(GcDbObjectId id, std::wstring_view application = kQuorinApp);
    static void RemoveXData(GcDbObject& object, std::wstring_view application);
    static bool RemoveXDataById(GcDbObjectId id, std::wstring_view application);
    static GcDbObjectId GetRegAppId(std::wstring_view application);

    // ---- Settings. A getter takes the first of: the administrator's file, the drawing (by key alone), the user's file
    // or `iniFile` in its place, the default. A setter writes the drawing and, with `writeIni`, the user's file.

    static std::wstring GetSettingString(std::wstring_view section, std::wstring_view key,
                                         std::wstring_view defaultValue = {}, std::wstring_view iniFile = {});
    static int GetSettingInt(std::wstring_view section, std::wstring_view key, int defaultValue = 0,
                             std::wstring_view iniFile = {});
    static int64_t GetSettingInt64(std::wstring_view section, std::wstring_view key, int64_t defaultValue = 0,
                                   std::wstring_view iniFile = {});
    static double GetSettingDouble(std::wstring_view section, std::wstring_view key, double defaultValue = 0,
                                   std::wstring_view iniFile = {});
    static void SetSettingString(std::wstring_view section, std::wstring_view key, std::wstring_view value,
                                 bool writeIni = false);
    static void SetSettingInt(std::wstring_view section, std::wstring_view key, int value, bool writeIni = false);
    static void SetSettingInt64(std::wstring_view section, std::wstring_view key, int64_t value, bool writeIni = false);
    static void SetSettingDouble(std::wstring_view section, std::wstring_view key, double value, bool writeIni = false);

    // These three touch one file only.
    static bool WriteUserIni(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    static std::wstring ReadSettingsFile(std::wstring_view section, std::wstring_view key,
                                         std::wstring_view defaultValue = {}, bool administrator = false);
    static std::wstring ReadIniString(std::wstring_view section, std::wstring_view key, std::wstring_view defaultValue,
                                      std::wstring_view iniFile);

    // The scale of the sheet while the user works on it, else that of the model.
    static double GetQuorinScale(double defaultValue = 1);
    static void SetQuorinScale(double scale, bool writeIni = false);
    static bool IsPaperSpaceViewportActive();
    static int GetSpecialization();
    static int GetFieldUpdateFlags();
    static bool CheckIsUpdateFields(std::wstring_view command);
    static std::wstring GetSetkaGost();

    // A list in the user's file: the items under `keyPrefix` + 1, 2, ... Without a count key, reading stops at the
    // first empty item. Saving writes the whole list or, when it fails, nothing and says so.
    static bool SaveStringList(const std::vector<std::wstring>& items, std::wstring_view section,
                               std::wstring_view keyPrefix, std::wstring_view countSection, std::wstring_view countKey);
    static std::vector<std::wstring> LoadStringList(std::wstring_view section, std::wstring_view keyPrefix,
                                                    std::wstring_view countSection = {},
                                                    std::wstring_view countKey = {}, std::wstring_view iniFile = {});
    // A list in the drawing.
    static void SaveStringListSetting(const std::vector<std::wstring>& items, std::wstring_view key);
    static std::vector<std::wstring> LoadStringListSetting(std::wstring_view key);

    // ---- Folders and files. Folders have no final backslash.

    static std::wstring GetModulePath();  // the file of the module that holds this code
    static std::wstring GetModuleFolder();
    // The home's own Windows folder, which the product sees as "C:\Windows".
    static std::wstring GetWindowsFolder();
    static std::wstring GetUserIniPath();
    // The user's own file, also while another stands in for it.
    static std::wstring GetOwnUserIniPath();
    static std::wstring GetAdminIniPath();
    // Another file stands in for the user's until the matching pop; an empty name changes nothing. See UserIniScope.
    static void PushUserIniPath(std::wstring_view iniFile);
    static void PopUserIniPath();
    // In "Conf", else beside the module, unless the setting "Config"/<name> gives another path.
    static std::wstring GetConfigFilePath(std::wstring_view fileName);
    // From the section "Locale" or "Default" of a configuration file; with `lineBreaks`, "|" is a line feed.
    static std::wstring GetLocaleString(std::wstring_view configFile, std::wstring_view defaultValue,
                                        std::wstring_view key, bool locale, bool lineBreaks);
    static std::wstring GetLocalAppDataFolder();
    static std::wstring GetTempFolder();
    static std::wstring GetComputerName();           // this machine's name on the network
    static bool FileExists(std::wstring_view path);  // a file or a folder
    // Creates the file when it is missing.
    static bool CanAppendToFile(std::wstring_view path);
    static bool EnsureFolder(std::wstring_view path, bool create = true);
    // Empty lines are kept.
    static std::optional<std::vector<std::wstring>> ReadTrimmedLines(std::wstring_view path);
    // Copies the file to "<path>.bak" and, under a time stamp, to the temporary folder.
    static bool BackupFile(std::wstring_view path);
    static bool CopyTextToClipboard(std::wstring_view text);
    static bool CopyWideToClipboard(std::wstring_view text) { return CopyTextToClipboard(text); }
    static bool CopyStringToClipboard(const std::wstring& text) { return CopyTextToClipboard(text); }
    // Shows the folder in the desktop's file manager; a desktop that has none hears, in a box, where it lies on the
    // user's own system. Nothing for an empty path.
    static void OpenFolderInExplorer(std::wstring_view folder, std::wstring_view label = L"Папка");
    // The desktop's folder picker, open on the start folder when one is given; empty when the user cancels.
    static std::wstring BrowseForFolder(std::wstring_view title, std::wstring_view startFolder = {});
    // The name after the last backslash, the whole path when there is none or it ends the path. With `extension`,
    // a point that is not the name's last character begins the extension, which is moved out of the name.
    static std::wstring SplitFileName(std::wstring_view path, std::wstring* extension = nullptr);
    // Before the last backslash; the path itself when it has none or ends with it.
    static std::wstring GetParentFolder(std::wstring_view path);
    // The next line of at most 255 characters, without the white space at its end; false at the end of the file.
    static bool ReadLineTrimmed(os::TextReader& file, std::wstring& line);

    // ---- System variables of the working drawing and of the host. A getter gives false, leaving the value alone,
    // for a name that the host does not know or whose value is of another kind. The setters' answers are not looked at.

    static bool GetSysVarString(std::wstring_view name, std::wstring& value);
    static bool GetSysVarReal(std::wstring_view name, double& value);  // an integer variable is read as a real
    static bool GetSysVarInt(std::wstring_view name, int& value);
    static bool GetSysVarPoint(std::wstring_view name, GcGePoint3d& value);
    static void SetSysVarString(std::wstring_view name, std::wstring_view value);
    static void SetSysVarReal(std::wstring_view name, double value);
    static void SetSysVarInt(std::wstring_view name, int value);
    // RTERROR when the layer is missing or cannot be made current.
    static ResultCode SetCurrentLayer(std::wstring_view name);

    // Between the world (0) and the user's (1) coordinate system; RTERROR for any other code.
    static ResultCode TransPoint(const double (&point)[3], double (&result)[3], int from, int to);
    static ResultCode TransVector(const double (&vector)[3], double (&result)[3], int from, int to);
    static ResultCode TransPoint3d(const GcGePoint3d& point, GcGePoint3d& result, int from, int to);

    // ---- Styles, layers and linetypes.

    static std::wstring GetTextStyleName(GcDbObjectId styleId);  // empty for anything but a text style

    static GcDbObjectId GetTextStyleIdFromDict(std::wstring_view key);
    static GcDbObjectId ResolveTextStyleId(GcDbObjectId styleId);  // the current style for the null id
    static std::optional<TextStyleInfo> GetTextStyleData(GcDbObjectId styleId);
    // Replaces each value that is kFromTextStyle by the style's; false when neither is.
    static bool FillTextStyleDefaults(GcDbObjectId styleId, double& obliqueDegrees, double& widthFactor);
    static TextParams GetTextParams();

    static bool IsCurrentLayerName(std::wstring_view name);  // begins with "*"
    static std::vector<std::wstring> GetLayerNames(GcDbDatabase* database = nullptr);
    // Null for a name that is not allowed.
    static GcDbObjectId GetOrCreateLayer(std::wstring_view name, int colorIndex = 7, bool* created = nullptr);
    static void SetLayerProperties(GcDbObjectId layerId, int colorIndex, int lineWeight, GcDbObjectId linetypeId);
    static GcDbObjectId GetLayerId(std::wstring_view name);
    // False also when there is no such layer.
    static bool IsLayerLocked(GcDbObjectId layerId);
    static bool IsLayerOff(GcDbObjectId layerId);
    static bool IsLayerLockedByName(std::wstring_view name) { return IsLayerLocked(GetLayerId(name)); }
    static bool IsLayerOffByName(std::wstring_view name) { return IsLayerOff(GetLayerId(name)); }
    static bool SetLayerLocked(GcDbObjectId layerId, bool locked);
    static bool SetLayerOff(GcDbObjectId layerId, bool off);
    // "name" or "name\file", which loads a missing linetype from that file.
    static GcDbObjectId GetLinetypeId(std::wstring_view text);

    // ---- Combo boxes. Items that stand for objects carry the id as their data.

    static void FillLayoutCombo(CComboBox& combo, bool selectCurrent);
    // Empties the combo first. The entry "*ТЕКУЩИЙ*" has the null id.
    static void FillTextStyleCombo(CComboBox& combo, bool withCurrentEntry);
    static void SelectComboItemById(CComboBox& combo, GcDbObjectId id);
    // Fills an empty combo and selects its first item; then selects the style that the drawing keeps under `key`, if
    // any, and returns it (null when there is none).
    static GcDbObjectId SelectTextStyleFromDict(CComboBox& combo, bool withCurrentEntry, std::wstring_view key);
    // The item that carries the value, added as "%d" when none does. For kKeepCurrent the combo stays as it is, and
    // the result is 0 with `found` false.
    static int FindOrAddMRUComboItem(int value, bool& found, CGcUiMRUComboBox& combo);
    static GcDbObjectId GetSelectedComboId(const CComboBox& combo);
    static void FillLinetypeCombo(CComboBox& combo);
    static void FillLayerCombo(CComboBox& combo, GcDbDatabase* database = nullptr);
    static void FillDimStyleCombo(CComboBox& combo);
    static void FillBlockCombo(CComboBox& combo, bool withAnonymous);
    // Entries are shown by their block names.
    static void FillBlockFileCombo(std::wstring_view prefix, CComboBox& combo, BlockListMode mode);

    // ---- Objects and their measures.

    // Tells the user when the object cannot be opened.
    static Opened<GcDbObject> OpenObject(GcDbObjectId id, OpenMode mode = kForRead);
    // By the entity name that a selection or LISP gives.
    static Opened<GcDbObject> OpenObjectByName(const TypedValue& entityName, OpenMode mode = kForRead);
    static GcDbObjectId GetLastEntityId();  // null in an empty drawing
    static Opened<GcDbObject> OpenLastEntity(OpenMode mode = kForRead);
    static bool ObjectExists(GcDbObjectId id);
    static GcDbObjectId GetOwnerId(GcDbObjectId id);
    static GcDbObjectIdArray GetGroupEntityIds(GcDbObjectId groupId);
    static bool EraseObject(GcDbObjectId id);
    // Empties the list when all were erased.
    static bool EraseObjects(GcDbObjectIdArray& ids);
    static std::wstring IdToHandleText(GcDbObjectId id);
    static std::wstring HandleToText(const GcDbHandle& handle);
    static GcDbObjectId HandleTextToId(std::wstring_view handle);
    struct EntityColor {
        int colorIndex = -1;  // ByLayer is resolved; -1 when the entity cannot be opened
        std::wstring linetype;
    };
    static EntityColor GetEntityColor(GcDbObjectId id);
    // Of a curve, multiline or dimension, or the attribute "ДЛИНА" of a block.
    static double GetObjectLength(GcDbObjectId id, bool skipPosBlocks = false);
    static double SumLengths(const GcDbObjectIdArray& ids);
    static double GetMlineLength(const GcDbMline& mline);
    // The hatch's own area; when it has none, that of its loops, the outer ones added and the others taken away.
    static double GetHatchArea(const GcDbHatch& hatch);
    // The settings that the dimension is drawn with: its style with its own overrides over it.
    static ErrorStatus GetDimstyleData(const GcDbDimension& dimension, GcDbDimStyleTableRecord& style);
    // False for the null id or an entity that cannot be opened.
    static bool HighlightEntity(GcDbObjectId id);
    static bool UnhighlightEntity(GcDbObjectId id);
    static void AppendResbufChain(ValueList& chain, ValueList tail);
    static void CopyPoint(const GcGePoint3d& from, GcGePoint3d& to) { to = from; }
    // Of a row or position block; unless `blocksOnly`, also a dimension's scale or an entity's linetype scale. Else 0.
    static double GetObjectScale(GcDbObjectId id, bool blocksOnly = false);
    static bool IsPointOnSegment2d(const GcGePoint3d& point, const GcGePoint3d& start, const GcGePoint3d& end,
                                   double tolerance);
    static bool PtInRectXY(const CRect& rect, const GcGePoint3d& point);

    static bool IsRowBlockName(std::wstring_view name);
    static bool IsRowBlock(GcDbObjectId id);
    static bool IsPosBlockName(std::wstring_view name);
    // By its name, or else by an attribute "ПОЗИЦИЯ" on a block that is no row.
    static bool IsPosBlock(GcDbObjectId id);
    // For reactors: a reference that is being modified is judged by its name alone.
    static bool IsBlockPos(const GcDbObject& object);

    // ---- Block files: the drawings in the folder "Blocks".

    static std::wstring GetBlocksFolder();
    static std::vector<std::wstring> ListFilesOrBlocks(std::wstring_view folder, std::wstring_view mask,
                                                       BlockListMode mode);
    // The prefix may begin with a sub-folder: "qnBP\".
    static std::vector<std::wstring> ListBlockFiles(std::wstring_view prefix, BlockListMode mode);
    // A block that the drawing has already is left as it is. The result also goes to a LISP caller.
    static ImportResult ImportBlockDefinition(std::wstring_view path, std::wstring_view blockName);
    // Without a block name, the block is named like the file.
    static ImportResult ImportBlockFromBlocksFolder(std::wstring_view fileTitle, std::wstring_view blockName = {});
    // Lets the user place the block at the drawing scale. Inside `callingCommand`, attributes take their defaults.
    static ResultCode InsertBlockFile(std::wstring_view entry, std::wstring_view layerName,
                                      std::wstring_view callingCommand = {});
    static GcDbObjectId GetBlockId(std::wstring_view blockName);
    // -1 when no item equals the text without regard to case.
    static int FindStringNoCase(std::wstring_view text, const std::vector<std::wstring>& items);

    // ---- Commands and picking.

    // Tells the user when no drawing is open. Every drawing command begins with it.
    static bool CheckDocumentOpen();
    // Whether a command whose name holds `part` runs inside `command`.
    static bool IsCommandActive(std::wstring_view command, std::wstring_view part);
    // Hand that inner command to the user, or answer it with Enter, until it ends or a step fails.
    static ResultCode PauseWhileCommandActive(std::wstring_view command, std::wstring_view part);
    static ResultCode AnswerWhileCommandActive(std::wstring_view command, std::wstring_view part);
    static int GetCmdActive();
    static bool IsGripEditCommand(std::wstring_view command);
    static double GetAcadVer();
    static void EnsureAttModeNormal();
    // Null unless exactly one entity is pre-selected; then `count` gets how many are.
    static GcDbObjectId GetPickfirstEntity(int* count = nullptr);
    static GcDbObjectIdArray GetPickfirstEntities();
    static void SelectionSetToIds(const GcDbObjectIdArray& selection, GcDbObjectIdArray& ids);
    static void FreeSelectionSet(GcDbObjectIdArray& selection) { selection.clear(); }
    // Makes the entities the pre-selection, gripped; an empty list leaves it alone.
    static void SetPickfirst(const GcDbObjectIdArray& selection);
    static void SelectIds(const GcDbObjectIdArray& ids) { SetPickfirst(ids); }
    // Asks until something is picked; null when the user cancels.
    static GcDbObjectId PickEntity(std::wstring_view prompt);
};

// While it lives, `iniFile` stands in for the user's settings file. Scopes nest.
class UserIniScope {
public:
    explicit UserIniScope(std::wstring_view iniFile) { CDrawEntity::PushUserIniPath(iniFile); }
    ~UserIniScope() { CDrawEntity::PopUserIniPath(); }
    UserIniScope(const UserIniScope&) = delete;
    UserIniScope& operator=(const UserIniScope&) = delete;
};

// The drawing of the current document; null when no document is open.
GcDbDatabase* GetCurDocDatabase();
// The type code in the object's XData "Quorin"; 0 when it has none.
int GetQuorinTypeCode(GcDbObjectId id);
// True also for a definition that cannot be opened.
bool IsBlockReferencedOnce(GcDbObjectId blockId);
// Sets the pre-selection again, so that the host shows it anew.
void ResetPickfirst();
// The references whose names begin with the nine characters of `prefix` (any entities when it is empty), and with
// `withPositions` the position blocks. Their fields are brought up to date.
GcDbObjectIdArray SelectionToIdArray(const GcDbObjectIdArray& selection, bool withPositions, std::wstring_view prefix);

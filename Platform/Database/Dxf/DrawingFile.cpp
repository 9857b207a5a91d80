/*
 * Turns the bytes of a drawing file into a database and a database back into bytes, with the
 * messages for the user made on the way. Reading goes through Parse, which refuses other formats
 * first, sends binary DXF through a conversion to text and back into ParseDrawing, and lets a
 * DrawingReader fill a bare database. Refusals end as a LoadedDrawing without a database, not as
 * exceptions. Writing goes through a DrawingWriter, which is asked for its overlong values after
 * it has written; WriteDrawing streams the pieces into the file.
 */
#include "Platform/Database/Dxf/DrawingFile.h"

#include <cerrno>
#include <new>

#include "Platform/Database/Dxf/BinaryFile.h"
#include "Platform/Database/Dxf/DrawingReader.h"
#include "Platform/Database/Dxf/DrawingWriter.h"
#include "Platform/Os/FileErrors.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"

namespace {

constexpr std::wstring_view kSavedAsText = L"Чертеж в двоичном формате DXF; он будет сохранен как текстовый DXF.";

// Why the bytes are no ASCII DXF, when their first ones tell.
std::optional<std::wstring> OtherFormat(std::string_view bytes) {
    if (bytes.empty()) return L"Файл пуст.";
    if (bytes.starts_with("AC1") || bytes.starts_with("AC2")) {
        return L"Это чертеж в формате DWG. Сначала преобразуйте его в текстовый DXF.";
    }
    // A binary file whose title lost a byte fails IsBinary but still has the words in its first
    // bytes. Without this test it would be read as text and refused with a misleading reason.
    if (!dxf::IsBinary(bytes) && bytes.substr(0, dxf::kTitleSize).find("Binary DXF") != std::string_view::npos) {
        return L"Это двоичный DXF с испорченным заголовком.";
    }
    return std::nullopt;
}

LoadedDrawing ParseBinary(std::string_view bytes) {
    const dxf::BinaryAsText file = dxf::BinaryToText(bytes);
    if (file.offsets.empty()) return {nullptr, Format(L"Байт %d: в двоичном DXF нет ни одной записи.", file.end), {}};
    // The converted text is a local of this function, so line numbers in it mean nothing to the
    // user; WithBytePositions rewrites the messages by means of `file`.
    LoadedDrawing drawing = ParseDrawing(file.text);
    drawing.error = dxf::WithBytePositions(drawing.error, file);
    for (std::wstring& warning : drawing.warnings) warning = dxf::WithBytePositions(warning, file);
    // Added after the loop, so that these warnings are not rewritten. The note on saving as text
    // ends up first, then those of the conversion, then those of the reader.
    if (drawing.database) {
        drawing.warnings.insert(drawing.warnings.begin(), file.warnings.begin(), file.warnings.end());
        drawing.warnings.emplace(drawing.warnings.begin(), kSavedAsText);
    }
    drawing.binary = true;
    return drawing;
}

// What a save tells of the values that the format's description would not have on one line.
std::vector<std::wstring> LongValueNotes(const dxf::LongValues& values) {
    std::vector<std::wstring> notes;
    constexpr std::wstring_view kMayBeCut =
        L"Они записаны целиком, но программа, которая держится этого предела, может их обрезать.";
    // Each pair holds how many values are too long and the longest length: {3, 5000} gives one
    // note with both numbers, and a count of 0 gives none.
    if (const auto& [count, longest] = values.texts; count > 0) {
        notes.push_back(Format(L"Текстов длиннее 2049 знаков, предела строки DXF: %d (длина самого длинного: %d). %s",
                               count, longest, kMayBeCut));
    }
    if (const auto& [count, longest] = values.xDataTexts; count > 0) {
        notes.push_back(
            Format(L"Строк расширенных данных длиннее 255 знаков, предела DXF для них: %d (длина самой "
                   L"длинной: %d). %s",
                   count, longest, kMayBeCut));
    }
    if (const auto& [count, longest] = values.xDataChunks; count > 0) {
        notes.push_back(
            Format(L"Двоичных данных в расширенных данных длиннее 127 байт, предела DXF для них: %d (длина самых "
                   L"длинных: %d байт). %s",
                   count, longest, kMayBeCut));
    }
    return notes;
}

// `discardable`, if given, holds the bytes, which the reader may then give back behind itself.
LoadedDrawing Parse(std::string_view bytes, std::string* discardable) {
    if (auto reason = OtherFormat(bytes)) return {nullptr, std::move(*reason), {}};
    if (dxf::IsBinary(bytes)) return ParseBinary(bytes);
    auto database = std::make_unique<GcDbDatabase>(GcDbDatabase::kBare);
    try {
        dxf::DrawingReader reader(bytes, *database);
        // Has to come before read(), which gives the bytes back as it goes. A FormatError thrown
        // there destroys the half-filled database; std::bad_alloc passes on to ReadDrawing.
        if (discardable) reader.discardWhatIsRead(*discardable);
        std::vector<std::wstring> warnings = reader.read();
        return {std::move(database), {}, std::move(warnings)};
    } catch (const dxf::FormatError& error) {
        return {nullptr, Format(L"Строка %d: %s.", error.line, error.reason), {}};
    }
}

}  // namespace

LoadedDrawing ParseDrawing(std::string_view bytes) {
    return Parse(bytes, nullptr);
}

LoadedDrawing ReadDrawing(const std::wstring& path) {
    std::optional<std::string> bytes = os::ReadFile(path);
    if (!bytes) return {nullptr, os::ReadErrorText(path, errno), {}};
    LoadedDrawing drawing;
    try {
        // The same string is passed as the text and as what may be discarded, so its contents must
        // not be used after this call.
        drawing = Parse(*bytes, &*bytes);
    } catch (const std::bad_alloc&) {
        // The file fits in memory, but what is made of it does not.
        return {nullptr, os::ReadErrorText(path, ENOMEM), {}};
    }
    if (drawing.database) drawing.database->setFileName(path);
    return drawing;
}

std::string SerializeDrawing(const GcDbDatabase& database, std::vector<std::wstring>* notes, const ShownViews* shown) {
    dxf::DrawingWriter writer(database, shown);
    std::string file = writer.write();
    if (notes) *notes = LongValueNotes(writer.longValues());
    return file;
}

bool StreamDrawing(const GcDbDatabase& database, const std::function<bool(std::string_view)>& write,
                   std::vector<std::wstring>* notes, const ShownViews* shown) {
    dxf::DrawingWriter writer(database, shown);
    const bool written = writer.write(write);
    if (notes) *notes = LongValueNotes(writer.longValues());
    return written;
}

std::optional<std::wstring> WriteDrawing(const GcDbDatabase& database, const std::wstring& path,
                                         std::vector<std::wstring>* notes, const ShownViews* shown) {
    // os::WriteFile runs this with its own sink, so `notes` is filled during the save, and also
    // when the sink fails midway.
    const auto contents = [&](const std::function<bool(std::string_view)>& write) {
        return StreamDrawing(database, write, notes, shown);
    };
    if (os::WriteFile(path, contents)) return std::nullopt;
    return os::WriteErrorText(path);
}

// Moves values between members and the settings store. One list of keys serves both directions:
//
//     settings.Value(L"Otm_THeigh", m_dTHeigh, 3);
//     settings.DrawingValue(L"Check_Base", fromBase, false);
//
// What the drawing alone keeps goes through kDrawingOnly or a dictionary of its own, and what a drawing must not give
// through the INI files alone; the kind of each entry follows the member, as drawings and files made before expect.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Foundation/Conventions.h"

class SettingsExchange {
public:
    enum Direction { kLoad, kSave, kSaveAsDefault };
    // The section of what the drawing alone keeps: neither INI file is read or written.
    static constexpr std::wstring_view kDrawingOnly{};

    explicit SettingsExchange(Direction direction, std::wstring_view section = kGeneralSection)
        : direction_(direction), section_(section) {}
    static SettingsExchange Saving(bool asDefault) { return SettingsExchange(asDefault ? kSaveAsDefault : kSave); }

    bool IsLoading() const { return direction_ == kLoad; }
    bool IsSavingAsDefault() const { return direction_ == kSaveAsDefault; }
    SettingsExchange InSection(std::wstring_view section) const { return SettingsExchange(direction_, section); }
    // For what a drawing keeps in a dictionary of its own: neither INI file is read or written, and a value that is
    // missing there, or of another kind, loads as the usual one.
    SettingsExchange InDictionary(std::wstring_view dictionary) const;
    // For what only the INI files may hold, the administrator's first: a drawing neither gives it nor keeps it, and
    // storing always writes the user's file.
    SettingsExchange InIniFiles(std::wstring_view section) const;

    void Value(std::wstring_view key, int& value, int usual) const;
    void Value(std::wstring_view key, bool& value, bool usual) const;
    void Value(std::wstring_view key, double& value, double usual) const;
    void Value(std::wstring_view key, std::wstring& value, std::wstring_view usual = {}) const;
    // The drawing scale.
    void Scale(double& value) const;

    // For what belongs to one drawing, and so never becomes a default.
    template <class T, class Usual = T>
    void DrawingValue(std::wstring_view key, T& value, const Usual& usual = {}) const {
        SettingsExchange drawing = *this;
        if (!IsLoading()) drawing.direction_ = kSave;
        drawing.Value(key, value, usual);
    }

private:
    Direction direction_;
    std::wstring section_;
    std::wstring dictionary_;  // empty: the settings store
    bool iniFilesOnly_ = false;
};

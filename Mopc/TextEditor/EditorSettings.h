// The switches of the text editor's menu.
#pragma once

#include "Mopc/Core/UserSetting.h"

namespace mopc {

inline constexpr std::wstring_view kEditorSection = L"TextEditor";

// On which kinds of object a double click opens the editor.
inline constexpr UserSetting kDblClick{kEditorSection, L"DblClick", 1};
inline constexpr UserSetting kDblClickDim{kEditorSection, L"DblClickDim", 1};
inline constexpr UserSetting kDblClickTol{kEditorSection, L"DblClickTol", 1};
inline constexpr UserSetting kDblClickMText{kEditorSection, L"DblClickMText", 0};

inline constexpr UserSetting kKillFocus{kEditorSection, L"KillFocus", 0};
inline constexpr UserSetting kRusKeys{kEditorSection, L"RusKeys", 1};  // 1 Russian, 2 Ukrainian
inline constexpr UserSetting kSelectText{kEditorSection, L"SelectText", 1};
inline constexpr UserSetting kMouseMove{kEditorSection, L"MouseMove", 0};
// The editor's own font.
inline constexpr std::wstring_view kFontFaceKey = L"Font";                 // a family; empty is the dialog font
inline constexpr UserSetting kFontSize{kEditorSection, L"FontSize", 200};  // twips
inline constexpr UserSetting kFontStyle{kEditorSection, L"FontStyle", 0};  // kBoldFont and kItalicFont
inline constexpr int kBoldFont = 1;
inline constexpr int kItalicFont = 2;

}  // namespace mopc

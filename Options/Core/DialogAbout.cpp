#include "Options/Core/DialogAbout.h"

#include "Options/Core/Loader.h"
#include "Options/Core/SplashScreen.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/Static.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/PictureResources.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/ModuleSupport.h"

namespace options {
namespace {

using namespace ui;

enum Control { kVersion = 242, kFolder = 291 };

const DialogTemplate kTemplate{222, L"About Quorin++",
                               Column{Picture(kProductPicture, 300, 128), Label(kVersion), Label(kFolder),
                                      Row{Stretch(), DefaultButton(IDOK, L"OK")}}};

std::vector<int> VersionNumbers(std::wstring_view version) {
    std::vector<int> numbers;
    for (const std::wstring& part : Split(version, L'.')) numbers.push_back(ToInt(part));
    return numbers;
}

std::wstring HighestVersion() {
    constexpr size_t kShortestVersion = 3;
    std::wstring highest;
    for (const os::FileInfo& module : os::ListFiles(CDrawEntity::GetModuleFolder(), L"*.grx")) {
        const std::wstring version = GetFileVersionText(module.path).value_or(FileVersion{}).version;
        if (version.size() >= kShortestVersion && VersionNumbers(version) > VersionNumbers(highest)) highest = version;
    }
    return highest;
}

class CDialogAbout : public CDialog {
public:
    CDialogAbout() : CDialog(kTemplate) {}

protected:
    bool OnInitDialog() override {
        Item<CStatic>(kProductPicture).SetBitmap(LoadPicture(kProductPicture));
        SetDlgItemText(kVersion, L"Version " + HighestVersion());
        const std::wstring installed = os::ShippedPath(ProductFolder());
        SetDlgItemText(kFolder, installed.empty() ? os::ShownPath(ProductFolder()) : installed);
        return true;
    }
};

}  // namespace

void about_qn() {
    CDialogAbout().DoModal();
}

}  // namespace options

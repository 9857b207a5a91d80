// Opens every dialog template of every module. To look at them all:
//
//     QUORIN_PICTURES=/tmp/dialogs build/bin/HostTests --gtest_filter='DialogTemplates.*'
#include <gtest/gtest.h>

#include <set>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Modules.h"
#include "Platform/Os/Path.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Tests/Support/LayoutCheck.h"
#include "Tests/Support/TestHome.h"

namespace {

// With room for the caption and a task bar, on the screen of a small laptop.
constexpr CSize kLargestDialog{1340, 690};

std::vector<os::FileInfo> ModuleFiles() {
    // The two folders are searched in turn and joined into one list, the module folder's files
    // ahead of the product folder's.
    std::vector<os::FileInfo> files = os::ListFiles(os::kModuleFolder, L"*.grx");
    std::ranges::copy(os::ListFiles(os::kProductFolder, L"*.grx"), std::back_inserter(files));
    return files;
}

// A dialog that cannot be created ends only this call, since ASSERT_TRUE returns from the function
// it stands in; the caller goes on to the next template.
void CheckTemplate(const DialogTemplate& dialogTemplate, const std::wstring& name) {
    SCOPED_TRACE(ToUtf8(name + L" \"" + dialogTemplate.Caption() + L"\""));
    CDialog dialog(dialogTemplate);
    ASSERT_TRUE(dialog.CreateHidden());
    SaveForReview(dialog, name);

    const std::wstring faults = FindLayoutFaults(dialog);
    EXPECT_TRUE(faults.empty()) << ToUtf8(faults);
    EXPECT_LE(dialog.GetClientRect().Width(), kLargestDialog.cx);
    EXPECT_LE(dialog.GetClientRect().Height(), kLargestDialog.cy);

    std::set<int> ids;
    for (const CWnd* control : dialog.GetChildren()) {
        const int id = control->GetDlgCtrlID();
        // Controls with IDC_STATIC may share that id. Any other must be new to the set: of two
        // controls numbered 1001, the second insert returns false and is reported.
        EXPECT_TRUE(id == IDC_STATIC || ids.insert(id).second) << "two controls have the id " << id;
    }
}

void CheckResources(const Resources& resources, const std::wstring& owner) {
    for (const auto& [id, dialogTemplate] : resources.Dialogs()) {
        // The count is taken per entry, so a number held by two templates is reported at both, and
        // both are still checked.
        EXPECT_EQ(resources.Dialogs().count(id), 1u) << ToUtf8(owner) << " repeats the template number " << id;
        CheckTemplate(*dialogTemplate, owner + L"-" + std::to_wstring(id));
    }
}

TEST(DialogTemplates, NoControlOverlapsSticksOutOrCutsItsCaption) {
    const TestHome home;
    // Copied before any module is loaded, so that the loop below can tell a module's resources
    // from the host's by their pointers.
    const std::vector<const Resources*> ofHost = Resources::All();
    for (const Resources* resources : ofHost) CheckResources(*resources, L"Host");

    const std::vector<os::FileInfo> files = ModuleFiles();
    // Without this, an empty list would let the test pass with no module opened.
    ASSERT_FALSE(files.empty());
    for (const os::FileInfo& file : files) {
        const os::Module module = os::Module::Load(file.path);
        // A module that fails to load ends the whole test, leaving the later files unchecked.
        ASSERT_TRUE(module) << ToUtf8(module.Error());
        for (const Resources* resources : std::vector(Resources::All())) {
            if (std::ranges::count(ofHost, resources) == 0) CheckResources(*resources, os::FileStem(file.name));
        }
    }
}

}  // namespace

// Keeps a copy of every saved drawing, and the one before it, in the product's temporary folder for some days.
#pragma once

#include <string>

class GcDbDatabase;

namespace mopc {

class RescueCopier {
public:
    void Copy(const std::wstring& fileName, const GcDbDatabase* database);

private:
    bool cleaned_ = false;  // old copies go once in a run
};

}  // namespace mopc

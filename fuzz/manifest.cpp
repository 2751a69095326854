// A backup's file list (Manifest.db) as a damaged disk leaves it, read by the
// salvage, which walks the table's pages in the file itself where SQLite
// gives up on them.
#include "fuzzsupport.h"
#include "manifestsalvage.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
    std::string g_path;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::quietLogs();
    g_path = fuzzsupport::freshFolder("manifest") + "/Manifest.db";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!fuzzsupport::writeBytes(g_path, data, size))
        return 0;
    CManifestSalvage &salvage = CManifestSalvage::Instance();
    salvage.BeginScan(nullptr);
    salvage.CopyOf(std::wstring(g_path.begin(), g_path.end()));
    // Its copies go with the scan, as after every scan.
    salvage.EndScan();
    return 0;
}

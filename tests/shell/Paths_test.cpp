// The folder of the executable and the placement file's name.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Paths.h"

namespace {

// folder keeps its closing separator, so folder plus file name gives the path again; a path
// without a separator has an empty folder.
struct PathCase {
    std::u16string path;
    std::u16string folder;
    std::u16string datFile;
};

#ifdef _WIN32
// A drive's colon ends the folder as a separator does, and a dot inside a folder name, as in a.b,
// starts no extension.
const PathCase kPathCases[] = {
    {u"C:\\cad\\k316.exe", u"C:\\cad\\", u"C:\\cad\\k316.dat"},
    {u"Z:\\tmp\\a.b\\k316", u"Z:\\tmp\\a.b\\", u"Z:\\tmp\\a.b\\k316.dat"},
    {u"C:/cad/tool.v2.exe", u"C:/cad/", u"C:/cad/tool.v2.dat"},
    {u"C:k316.exe", u"C:", u"C:k316.dat"},
    {u"\\\\server\\share\\k316.exe", u"\\\\server\\share\\", u"\\\\server\\share\\k316.dat"},
    {u"k316.exe", u"", u"k316.dat"},
};
#else
// Only the last dot counts, so tool.v2.exe becomes tool.v2.dat, and a leading dot counts too:
// .k316 becomes .dat.
const PathCase kPathCases[] = {
    {u"/opt/cad/k316.exe", u"/opt/cad/", u"/opt/cad/k316.dat"},
    {u"/tmp/a.b/k316", u"/tmp/a.b/", u"/tmp/a.b/k316.dat"},
    {u"/opt/cad/tool.v2.exe", u"/opt/cad/", u"/opt/cad/tool.v2.dat"},
    {u"/opt/cad/.k316", u"/opt/cad/", u"/opt/cad/.dat"},
    {u"k316.exe", u"", u"k316.dat"},
};
#endif

TEST(Paths, FolderAndPlacementFileOfTheExecutable) {
    for (const PathCase& c : kPathCases) {
        SCOPED_TRACE(std::string(c.path.begin(), c.path.end()));
        EXPECT_EQ(platform::ui::FolderOf(c.path), c.folder);
        EXPECT_EQ(platform::ui::WithExtension(c.path, u".dat"), c.datFile);
    }
}

}  // namespace

/*
 * Checks the folder in which NavMeshCache keeps built navigation meshes between runs. A request
 * looks in memory first, then for a file named by a hash of geometry and settings, and builds the
 * mesh if neither serves. The tests empty the memory before each request so that the file is what
 * counts, and compare meshes by their answers to a set of probes. Stale and damaged files must
 * lead to a fresh build that replaces them, with a warning only for damage. The cache and its
 * store setting are shared by the whole program, so the fixture sets and clears both.
 */
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshFile.h"
#include "support/LogCapture.h"
#include "support/NavMeshAnswers.h"
#include "support/TempDirectory.h"

namespace hopline::platform {
namespace {

namespace fs = std::filesystem;

const glm::vec3 kExtents(1.0f, 3.0f, 2.0f);

// Two platforms with a gap crossed by a link, so the stored tile carries a snapped link.
NavMeshGeometry Gap(float secondStart = 14) {
    NavMeshGeometry g;
    // Boxes are given by centre and full size: this one spans x 0 to 10 with its top at y = 0, and
    // the next starts at secondStart, leaving a gap of 4 by default.
    g.AddBox({5, -0.5f, 0}, {10, 1, 0.5f}, glm::quat(1, 0, 0, 0), 2.0f);
    g.AddBox({secondStart + 5, -0.5f, 0}, {10, 1, 0.5f}, glm::quat(1, 0, 0, 0), 2.0f);
    // Each end lies half a unit inside its platform's edge and one unit above its top.
    g.AddLink({{9.5f, 1, 0}, {secondStart + 0.5f, 1, 0}, 0.8f, false});
    return g;
}

// x = 15 is on the second platform when that starts at 14, but over the gap when it starts at 16.
// x = 30 is beyond both layouts.
const std::vector<glm::vec3> kProbes{{1, 1, 0}, {5, 0.5f, 0.4f}, {9.8f, 1, 0}, {15, 1, 0}, {22, 2, -0.5f}, {30, 1, 0}};

std::string ReadAll(const fs::path& file) {
    // Binary mode keeps the bytes exact, which the checksum and the comparisons depend on.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The tile with its first polygon's first corner past the tile's corners, every count still right.
NavMeshData WithAStrayCorner(NavMeshData data) {
    dtMeshHeader header;
    std::memcpy(&header, data.tile.data(), sizeof header);
    // A Detour tile holds its header rounded up to 4 bytes, then its corners at three floats or 12
    // bytes each, then its polygons. With 10 corners the first polygon starts 120 bytes after the
    // header.
    const std::size_t firstPolygon = ((sizeof header + 3) & ~3u) + 12 * header.vertCount;
    // Corner numbers run from 0 to vertCount - 1, so vertCount itself is the first one out of
    // range.
    const unsigned short past = static_cast<unsigned short>(header.vertCount);
    std::memcpy(data.tile.data() + firstPolygon + offsetof(dtPoly, verts), &past, sizeof past);
    return data;
}

// Every test starts with nothing kept in memory and a store in a fresh folder, and leaves no store behind.
class NavMeshStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before the store is set, so that no mesh from an earlier test can answer.
        NavMeshCache::Clear();
        NavMeshCache::UseStore(folder);
    }
    void TearDown() override {
        NavMeshCache::UseStore(std::nullopt);
        NavMeshCache::Clear();
    }

    fs::path FileOf(const NavMeshGeometry& g) const {
        return folder / NavMeshFile::Name(NavMeshFile::Key(g, NavMeshSettings{}));
    }
    std::shared_ptr<NavMesh> Get(const NavMeshGeometry& g) {
        // Without this the mesh kept in memory would be returned and the file never read.
        NavMeshCache::Clear();
        auto mesh = NavMeshCache::Get(g, NavMeshSettings{});
        EXPECT_TRUE(mesh.HasValue()) << mesh.Error();
        return mesh.HasValue() ? *mesh : nullptr;
    }
    // The file holds this geometry's key and the data a fresh build makes.
    void ExpectStoredAsBuilt(const NavMeshGeometry& g) const {
        auto contents = NavMeshFile::Decode(ReadAll(FileOf(g)));
        ASSERT_TRUE(contents.HasValue()) << contents.Error();
        EXPECT_EQ(contents->key, NavMeshFile::Key(g, NavMeshSettings{}));
        // Compares the data itself, so it relies on building the same geometry twice giving equal
        // data.
        EXPECT_EQ(contents->data, *NavMesh::BuildData(g, NavMeshSettings{}));
    }
    std::size_t FilesInStore() const {
        std::error_code ec;
        // Listing a folder that does not exist would throw, so that case counts as no files.
        return fs::exists(folder) ? std::distance(fs::directory_iterator(folder), fs::directory_iterator()) : 0;
    }

    test::TempDirectory temp;
    // Not created here: the store has to make it when it first saves. It must be declared after
    // temp, whose path it uses.
    fs::path folder = temp / "navmesh";
};

TEST_F(NavMeshStoreTest, AStoredMeshAnswersExactlyAsAFreshOne) {
    const NavMeshGeometry g = Gap();
    auto built = Get(g);
    ASSERT_TRUE(built);
    EXPECT_EQ(FilesInStore(), 1u) << "the folder is made and holds the one file, no temporary one";
    ExpectStoredAsBuilt(g);
    auto loaded = Get(g);
    ASSERT_TRUE(loaded);
    // The first mesh is still held, so its address cannot be reused, and a different pointer means
    // the second was really loaded anew.
    EXPECT_NE(loaded, built);
    EXPECT_EQ(loaded->ConnectedLinkCount(), 1);
    EXPECT_EQ(test::NavMeshAnswers(*loaded, kProbes, kProbes, kExtents),
              test::NavMeshAnswers(**NavMesh::Build(g, NavMeshSettings{}), kProbes, kProbes, kExtents));
}

// The store's mesh is used as it is: one stored under this geometry's key answers as the mesh it was made from.
TEST_F(NavMeshStoreTest, AFileWithTheRightKeyIsLoadedNotBuilt) {
    const NavMeshGeometry g = Gap();
    const NavMeshGeometry other = Gap(16);
    fs::create_directories(folder);
    // The key fits g but the mesh inside comes from the other layout, so the answers show whether
    // the file was used or the mesh was quietly rebuilt.
    WriteAll(FileOf(g), NavMeshFile::Encode(NavMeshFile::Key(g, NavMeshSettings{}),
                                            *NavMesh::BuildData(other, NavMeshSettings{})));
    auto loaded = Get(g);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(test::NavMeshAnswers(*loaded, kProbes, kProbes, kExtents),
              test::NavMeshAnswers(**NavMesh::Build(other, NavMeshSettings{}), kProbes, kProbes, kExtents));
}

// A file named for this geometry but built from another (the name is only a hash) is built again and replaced.
TEST_F(NavMeshStoreTest, AStaleFileIsBuiltAgainAndReplaced) {
    const NavMeshGeometry g = Gap();
    const NavMeshGeometry moved = Gap(16);
    NavMeshSettings coarser;
    coarser.cellSize = 0.3f;
    fs::create_directories(folder);
    // One key differs in geometry and the other only in cell size; either must be enough to make
    // the file stale.
    for (const std::string& staleKey : {NavMeshFile::Key(moved, NavMeshSettings{}), NavMeshFile::Key(g, coarser)}) {
        // Both files carry the moved layout's mesh, so using one by mistake would show in the
        // answers.
        WriteAll(FileOf(g), NavMeshFile::Encode(staleKey, *NavMesh::BuildData(moved, NavMeshSettings{})));
        test::LogCapture log;
        auto mesh = Get(g);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(test::NavMeshAnswers(*mesh, kProbes, kProbes, kExtents),
                  test::NavMeshAnswers(**NavMesh::Build(g, NavMeshSettings{}), kProbes, kProbes, kExtents));
        ExpectStoredAsBuilt(g);
        // The message is evaluated only when the check fails, and then there is a first line to
        // take.
        EXPECT_TRUE(log.lines.empty()) << "a stale file is no fault: " << log.lines.front();
    }
}

TEST_F(NavMeshStoreTest, ABrokenFileIsWarnedAboutBuiltAgainAndReplaced) {
    const NavMeshGeometry g = Gap();
    const std::string key = NavMeshFile::Key(g, NavMeshSettings{});
    const NavMeshData data = *NavMesh::BuildData(g, NavMeshSettings{});
    const std::string good = NavMeshFile::Encode(key, data);
    std::string flipped = good;
    // Changes one bit in the middle and leaves the length alone, so it is the checksum that has to
    // notice.
    flipped[good.size() / 2] ^= 0x10;
    std::string versioned = good;
    // The version follows the eight bytes of magic. It has to be checked before the checksum,
    // since this change upsets both and the version is what must be reported.
    versioned[8] ^= 0x7f;
    NavMeshData shortTile = data;
    // The last three cases are encoded after the change, so their checksum matches and they get as
    // far as the checks on the tile itself.
    shortTile.tile.resize(shortTile.tile.size() - 16);
    NavMeshData notDetour = data;
    // Detour's header begins with its own magic number, so changing the first byte makes Detour
    // refuse the tile.
    notDetour.tile[0] ^= 0xff;
    const struct {
        const char* what;
        std::string bytes;
        const char* warning;
    } cases[] = {
        {"empty", "", "is truncated"},
        {"cut short", good.substr(0, good.size() / 3), "is truncated or damaged"},
        {"one byte changed", flipped, "checksum does not match"},
        {"another magic", "NOTAMESH" + good.substr(8), "is not a navigation mesh file"},
        {"another version", versioned, "has version"},
        {"a tile shorter than its counts", NavMeshFile::Encode(key, shortTile), "counts do not fit"},
        {"a tile that is not Detour's", NavMeshFile::Encode(key, notDetour), "does not load"},
        {"a polygon with a stray corner", NavMeshFile::Encode(key, WithAStrayCorner(data)), "polygon 0 is broken"},
    };
    fs::create_directories(folder);
    for (const auto& c : cases) {
        WriteAll(FileOf(g), c.bytes);
        test::LogCapture log;
        auto mesh = Get(g);
        ASSERT_TRUE(mesh) << c.what;
        EXPECT_EQ(log.Count({"navigation mesh store", FileOf(g).string(), c.warning}), 1) << c.what;
        // Together with the count above, this allows one warning per damaged file and no other log
        // line.
        EXPECT_EQ(log.lines.size(), 1u) << c.what;
        ExpectStoredAsBuilt(g);
        EXPECT_EQ(mesh->ConnectedLinkCount(), 1) << c.what;
    }
}

TEST_F(NavMeshStoreTest, WithoutAFolderNothingIsStored) {
    NavMeshCache::UseStore(std::nullopt);
    ASSERT_TRUE(Get(Gap()));
    // The store's folder would be made inside temp, so an empty temp shows that nothing was
    // written.
    EXPECT_TRUE(fs::is_empty(temp.Path()));
}

// A folder that cannot be made (here its parent is a file, which stops even a super-user) costs a warning, once.
TEST_F(NavMeshStoreTest, AnUnwritableFolderIsWarnedAboutOnceAndMeshesAreStillBuilt) {
    WriteAll(temp / "file", "not a folder");
    NavMeshCache::UseStore(temp / "file" / "navmesh");
    test::LogCapture log;
    // The third geometry repeats the first, but Get empties the memory, so all three are built and
    // none can be saved. The warning must still come only once.
    for (const NavMeshGeometry& g : {Gap(), Gap(16), Gap()}) {
        auto mesh = Get(g);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->ConnectedLinkCount(), 1);
    }
    EXPECT_EQ(log.Count({"navigation mesh store", "cannot create"}), 1);
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace hopline::platform

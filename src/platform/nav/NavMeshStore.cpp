/*
 * Keeps meshes on disk under names made from the hash of their geometry and settings. Load goes
 * from key to file name to bytes to decoded contents to mesh, and any step that fails ends in
 * null, which tells the caller to build. Save derives the same key and name, so it overwrites
 * whatever file Load turned down. Neither passes an error on; they only log.
 */
#include "platform/nav/NavMeshStore.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "platform/data/TextFile.h"
#include "platform/nav/NavMeshFile.h"
#include "platform/scene/Log.h"

namespace hopline::platform {
namespace fs = std::filesystem;
namespace {

// Two games writing the same mesh at once each write their own temporary file; the last rename wins whole.
fs::path TemporaryBeside(const fs::path& file) { return fs::path(fmt::format("{}.{}.tmp", file.string(), getpid())); }

// Gives back nothing on success and the error text otherwise.
std::optional<std::string> WriteWhole(const fs::path& file, const std::string& bytes) {
    const fs::path temporary = TemporaryBeside(file);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may reach the disk only on closing, so a full disk can show up this late.
        // A failed open or write also leaves the stream failed, and the one test below covers all
        // three.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return fmt::format("cannot write {}", temporary.string());
        }
    }
    std::error_code ec;
    // The temporary file lies in the same folder because a rename cannot cross file systems.
    fs::rename(temporary, file, ec);
    if (!ec) return std::nullopt;
    // A second code for the clean-up keeps ec as the rename left it, for the message below.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return fmt::format("cannot rename {} to {}: {}", temporary.string(), file.string(), ec.message());
}

}  // namespace

std::shared_ptr<NavMesh> NavMeshStore::Load(const NavMeshGeometry& geometry, const NavMeshSettings& settings) const {
    const std::string key = NavMeshFile::Key(geometry, settings);
    const fs::path file = _folder / NavMeshFile::Name(key);
    std::error_code ec;
    // A missing file is the normal case for a new course, so it is not logged.
    if (!fs::exists(file, ec)) return nullptr;
    Result<std::string> bytes = ReadTextFile(file);
    if (!bytes) {
        Log::Warning("navigation mesh store: {}; the mesh is built again", bytes.Error());
        return nullptr;
    }
    Result<NavMeshFile::Contents> contents = NavMeshFile::Decode(*bytes);
    if (!contents) {
        Log::Warning("navigation mesh store: {} {}; the mesh is built again and the file replaced", file.string(),
                     contents.Error());
        return nullptr;
    }
    // Only a hash names the file, so another geometry may have left it here.
    if (contents->key != key) {
        Log::Info("navigation mesh store: {} was built from other geometry or settings; it is replaced", file.string());
        return nullptr;
    }
    Result<std::shared_ptr<NavMesh>> mesh = NavMesh::FromData(contents->data, settings);
    if (!mesh) {
        Log::Warning("navigation mesh store: {} does not load ({}); the mesh is built again and the file replaced",
                     file.string(), mesh.Error());
        return nullptr;
    }
    return *mesh;
}

void NavMeshStore::Save(const NavMeshGeometry& geometry, const NavMeshSettings& settings, const NavMeshData& data) {
    const std::string key = NavMeshFile::Key(geometry, settings);
    const std::string bytes = NavMeshFile::Encode(key, data);
    // A file too large to be read back would only be written again on every run.
    if (bytes.size() > kMaxTextFileBytes) return;
    std::error_code ec;
    fs::create_directories(_folder, ec);
    std::optional<std::string> error = ec ? fmt::format("cannot create {}: {}", _folder.string(), ec.message())
                                          : WriteWhole(_folder / NavMeshFile::Name(key), bytes);
    // Success leaves here too. After the first warning later failures stay silent, but each Save
    // still tries to write.
    if (!error || _warnedUnwritable) return;
    _warnedUnwritable = true;
    Log::Warning("navigation mesh store: {}; navigation meshes are built again on every run", *error);
}

}  // namespace hopline::platform

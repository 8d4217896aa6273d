/*
 * Turns a built mesh into bytes and back. Settings and geometry are written value by value into a
 * key, whose hash names the file. Encode puts the magic, both version numbers, the key and the
 * data in front of a checksum; Decode tests magic, versions and checksum before it reads the rest.
 * The two must agree on the order of fields, so a change of layout needs a new Version.
 */
#include "platform/nav/NavMeshFile.h"

#include <fmt/format.h>

#include <cstring>
#include <type_traits>

#include "platform/data/ByteHash.h"
#include "platform/nav/NavMesh.h"

namespace hopline::platform {
namespace {

constexpr std::string_view kMagic = "HOPNAVMS";
// 8 bytes of magic and two 32-bit numbers, 16 in all.
constexpr std::size_t kHeaderBytes = kMagic.size() + 2 * sizeof(std::uint32_t);

// A new setting or link field changes these sizes: it must then be written into the key too, or two builds that
// differ only in it would share a file.
static_assert(sizeof(NavMeshSettings) == 10 * 4, "every setting is written into the key");
// Two vectors take 24 bytes, the radius 4 and the bool 1 with 3 of padding: 32. A small field
// placed in that padding keeps the size, so it has to be added to PutGeometry without this assert
// asking for it.
static_assert(sizeof(NavMeshLink) == 8 * 4, "every link field is written into the key");

class Writer {
public:
    template <class T>
    void Put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class T>
    void PutAll(const std::vector<T>& values) {
        // The count in front keeps neighbouring arrays apart; without it, values moved from the
        // end of one to the start of the next could give the same key.
        Put(static_cast<std::uint64_t>(values.size()));
        _bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }
    void PutAll(std::string_view bytes) {
        Put(static_cast<std::uint64_t>(bytes.size()));
        _bytes.append(bytes);
    }
    std::string& bytes() { return _bytes; }

private:
    std::string _bytes;
};

// Every read is checked against what is left, so a short or lying length never reads past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}
    template <class T>
    bool Get(T& value) {
        if (_bytes.size() < sizeof value) return false;
        std::memcpy(&value, _bytes.data(), sizeof value);
        _bytes.remove_prefix(sizeof value);
        return true;
    }
    template <class T>
    bool GetAll(std::vector<T>& values) {
        std::string_view raw;
        if (!GetRaw(raw) || raw.size() % sizeof(T) != 0) return false;
        values.resize(raw.size() / sizeof(T));
        std::memcpy(values.data(), raw.data(), raw.size());
        return true;
    }
    bool GetAll(std::string& bytes) {
        std::string_view raw;
        if (!GetRaw(raw)) return false;
        bytes.assign(raw);
        return true;
    }
    bool AtEnd() const { return _bytes.empty(); }

private:
    bool GetRaw(std::string_view& raw) {
        std::uint64_t size = 0;
        // Get has already taken the eight length bytes, so the length is compared with what
        // follows them: 100 with 40 bytes left is refused.
        if (!Get(size) || size > _bytes.size()) return false;
        raw = _bytes.substr(0, size);
        _bytes.remove_prefix(size);
        return true;
    }

    std::string_view _bytes;
};

void PutSettings(Writer& out, const NavMeshSettings& s) {
    for (const float f : {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.agentMaxClimb, s.agentMaxSlope,
                          s.minBoxDepth, s.maxEdgeLength})
        out.Put(f);
    out.Put(s.maxPathPolygons);
    out.Put(s.maxPathCorners);
}

void PutGeometry(Writer& out, const NavMeshGeometry& g) {
    out.PutAll(g.vertices());
    out.PutAll(g.triangles());
    out.Put(static_cast<std::uint64_t>(g.links().size()));
    for (const NavMeshLink& link : g.links()) {
        out.Put(link.start);
        out.Put(link.end);
        out.Put(link.radius);
        // Links go field by field, 29 bytes each, because the padding after the bool has no fixed
        // value and could make equal links differ in the key.
        out.Put(static_cast<std::uint8_t>(link.bidirectional));
    }
}

}  // namespace

std::string NavMeshFile::Key(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    Writer out;
    PutSettings(out, settings);
    PutGeometry(out, geometry);
    return std::move(out.bytes());
}

// Two keys can share a hash and so a name, which is why Encode stores the whole key for the reader
// to compare.
std::string NavMeshFile::Name(std::string_view key) { return fmt::format("{:016x}.navmesh", ByteHash(key)); }

std::string NavMeshFile::Encode(std::string_view key, const NavMeshData& data) {
    Writer out;
    out.bytes().append(kMagic);
    out.Put(Version);
    out.Put(NavMesh::BuildRevision);
    out.PutAll(key);
    out.Put(data.polygonCount);
    out.Put(data.linkCount);
    out.PutAll(data.tile);
    // The hash is worked out before Put appends it, so it covers every byte ahead of itself and
    // nothing of its own.
    out.Put(ByteHash(out.bytes()));
    return std::move(out.bytes());
}

Result<NavMeshFile::Contents> NavMeshFile::Decode(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes) return Failure{"is truncated"};
    if (bytes.substr(0, kMagic.size()) != kMagic) return Failure{"is not a navigation mesh file"};
    Reader header(bytes.substr(kMagic.size()));
    std::uint32_t version = 0, revision = 0;
    // The length check above leaves at least eight bytes here, so neither read can fail.
    header.Get(version);
    header.Get(revision);
    if (version != Version || revision != NavMesh::BuildRevision)
        return Failure{fmt::format("has version {}.{}, not {}.{}", version, revision, Version, NavMesh::BuildRevision)};
    std::uint64_t checksum = 0;
    // The smallest size let through is 24 bytes. With 20, the checksum would overlap the header
    // and the body would be 12 bytes, too short for the substr at 16 below, which would throw.
    if (bytes.size() < kHeaderBytes + sizeof checksum) return Failure{"is truncated"};
    const std::string_view body = bytes.substr(0, bytes.size() - sizeof checksum);
    std::memcpy(&checksum, bytes.data() + body.size(), sizeof checksum);
    if (checksum != ByteHash(body)) return Failure{"is truncated or damaged: its checksum does not match"};
    Reader in(body.substr(kHeaderBytes));
    Contents contents;
    // Read in the order Encode wrote them; bytes left over are refused as well as missing ones.
    if (!in.GetAll(contents.key) || !in.Get(contents.data.polygonCount) || !in.Get(contents.data.linkCount) ||
        !in.GetAll(contents.data.tile) || !in.AtEnd())
        return Failure{"is damaged: its parts do not add up to its length"};
    return contents;
}

}  // namespace hopline::platform

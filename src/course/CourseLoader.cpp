/*
 * Reads a folder of JSON course files into shared, read-only course definitions. ReadFolder lists
 * and sorts the files and calls Load for each; Load passes the text through a cache to Parse,
 * which builds one definition from the start, the finish and the lists. The readers within one
 * Parse write to the same error string, which stops the list loops and makes Parse answer a
 * failure instead of a half-filled course. ReadFolder keeps each failure in its slot, and
 * LoadFolder logs them and hands on the bare courses.
 */
#include "course/CourseLoader.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "course/CourseElementReader.h"
#include "course/CourseFieldReader.h"
#include "course/TriggerInfo.h"
#include "platform/data/Json.h"
#include "platform/data/ParsedTextCache.h"
#include "platform/data/TextFile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"

namespace hopline {
namespace {

using Json = nlohmann::json;

// The starter courses hold about fifty blocks; a course of thousands takes longer to build than anyone waits.
constexpr std::size_t kMaxBlocks = 4096;

// Counted before any list is read, so a file of a million blocks is refused without building a single one.
void CheckBlockCount(CourseFieldReader& root) {
    // One sum runs over all the lists: 4000 geometry entries and 97 props give 4097 and fail at
    // "props", while 4096 in total passes. The error set here then keeps the list loops from
    // building any entry.
    std::size_t blocks = 0;
    for (const char* list : {"geometry", "elements", "rootMotion", "aiTriggers", "props", "arrows", "navLinks"}) {
        const Json& entries = root.Array(list, false);
        blocks += entries.size();
        if (blocks > kMaxBlocks) {
            root.Fail(list, "the course has more than " + std::to_string(kMaxBlocks) + " blocks");
            return;
        }
    }
}

// Reads each object of one list of the file with its own reader, named "<what> <index>".
template <class Read>
void ForEachEntry(CourseFieldReader& root, const char* list, const char* what, std::string& error, Read read) {
    const Json& entries = root.Array(list, false);
    // The entry readers write to this same error, so the first bad entry ends the loop and later
    // lists do not start.
    for (std::size_t i = 0; i < entries.size() && error.empty(); ++i) {
        CourseFieldReader r(entries[i], root.file(), std::string(what) + " " + std::to_string(i), error);
        read(r, static_cast<int>(i));
        // Comes after read, which has by then asked for the fields it knows; called earlier, it
        // would refuse them all.
        r.RejectUnknownFields();
    }
}

// Position and size are required; a missing rotation means zero on each axis.
CourseBox ReadBox(CourseFieldReader& r) {
    CourseBox box;
    box.position = r.Vec3("position");
    box.size = r.Size("size");
    box.rotation = r.Vec3("rotation", glm::vec3(0));
    return box;
}

void ReadStart(CourseFieldReader& r, CourseDefinition& course) {
    course.startPosition = r.Vec3("position");
    course.startDirection = r.Direction("direction");
}

void ReadFinish(CourseFieldReader& r, CourseFinish& finish) {
    finish.box = ReadBox(r);
    finish.finishDirection = r.Direction("finishDirection");
    finish.isTeleportFinish = r.Bool("isTeleportFinish", false);
    // The teleport fields are asked for only on a teleport finish, where both are required. On any
    // other finish they stay unasked, so a file that still holds them fails with "unknown field".
    if (!finish.isTeleportFinish) return;
    finish.teleportPosition = r.Vec3("teleportPosition");
    finish.teleportDirection = r.Direction("teleportDirection");
}

void ReadTriggerInfo(CourseFieldReader& r, TriggerInfo& t) {
    t.isOptional = r.Bool("isOptional", false);
    t.isDelayedJump = r.Bool("isDelayedJump", false);
    t.isMinDelayed = r.Bool("isMinDelayed", false);
    t.isClimbingUp = r.Bool("isClimbingUp", false);
    t.isPerfectClimbingUp = r.Bool("isPerfectClimbingUp", false);
    t.isBestWay = r.Bool("isBestWay", false);
    t.isDoubleJump = r.Bool("isDoubleJump", false);
    t.isTrap = r.Bool("isTrap", false);
    t.suddenFirstJumpWhenDoubleJump = r.Bool("suddenFirstJumpWhenDoubleJump", false);
    t.isSwing = r.Bool("isSwing", false);
    t.swingCooldownTime = r.Float("swingCooldownTime", 0.0f);
}

// An AI volume's jump hint is optional: a volume without one asks for a jump at once.
void ReadAITrigger(CourseFieldReader& r, CourseAITrigger& trigger, std::string& error) {
    trigger.box = ReadBox(r);
    if (!r.Has("info")) return;
    const Json& info = r.Object("info", false);
    CourseFieldReader ir(info, r.file(), trigger.label + " info", error);
    // This first read only looks for errors, at a time when they can still be reported with the
    // file; attach repeats it later with an error string that nobody reads.
    TriggerInfo scratch;
    ReadTriggerInfo(ir, scratch);
    ir.RejectUnknownFields();
    // Captures its own copies of the JSON and the file name, because the parsed document is gone
    // once Parse returns while attach is kept in the definition. Capturing info by reference would
    // leave it dangling.
    trigger.attach = [info, file = r.file()](platform::GameObject& o) {
        std::string unused;
        CourseFieldReader again(info, file, o.name(), unused);
        ReadTriggerInfo(again, *o.AddComponent<TriggerInfo>());
    };
}

CourseCoinPath ReadCoinPath(CourseFieldReader& r) {
    CourseCoinPath path;
    path.coinType = r.Name("coinType", {"type1", "type2", "type3"}, 0);
    path.coinDisance = r.Float("coinDisance");
    if (r.ok() && path.coinDisance <= 0) r.Fail("coinDisance", "must be above 0");
    const Json& points = r.Array("points", true);
    // A missing list reads as an empty one, so ok() is tested first to tell it from a list that is
    // really too short. One point fails, two pass.
    if (r.ok() && points.size() < 2) r.Fail("points", "a path needs at least two points");
    for (std::size_t i = 0; i < points.size() && r.ok(); ++i) {
        const Json& p = points[i];
        bool good = p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number();
        if (!good) {
            r.Fail("points", "entry " + std::to_string(i) + " is not three numbers [x, y, z]");
            break;
        }
        path.points.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
    }
    return path;
}

void ReadCoinLayouts(CourseFieldReader& root, CourseDefinition& course, std::string& error) {
    // A file without coinPaths gets an empty object here, so both layouts stay empty and no error
    // arises.
    CourseFieldReader layouts(root.Object("coinPaths", false), root.file(), "coinPaths", error);
    ForEachEntry(layouts, "normal", "normal coin path", error,
                 [&](CourseFieldReader& r, int) { course.normalGoldPath.push_back(ReadCoinPath(r)); });
    ForEachEntry(layouts, "bonus", "bonus coin path", error,
                 [&](CourseFieldReader& r, int) { course.bonusGoldPath.push_back(ReadCoinPath(r)); });
    // Checks the keys inside coinPaths only; the root has its own check at the end of Parse.
    layouts.RejectUnknownFields();
}

void ReadLists(CourseFieldReader& root, CourseDefinition& course, std::string& error) {
    ForEachEntry(root, "geometry", "geometry", error, [&](CourseFieldReader& r, int) {
        CourseGeometry g;
        g.box = ReadBox(r);
        // The name's position is cast to the enum, here and for shapes and arrow directions, so
        // each list of names must keep the order of its enum's values: "side" becomes 1, "cc90"
        // becomes 2.
        g.look = static_cast<SurfaceLook>(r.Name("look", {"ground", "side"}, 0));
        course.geometry.push_back(g);
    });
    const Json& elements = root.Array("elements", false);
    // ReadCourseElement takes the raw JSON entry instead of a reader, so this loop repeats
    // ForEachEntry's stop at the first error. An element that failed is still appended, but Parse
    // then discards the whole course.
    for (std::size_t i = 0; i < elements.size() && error.empty(); ++i)
        course.elements.push_back(ReadCourseElement(elements[i], root.file(), static_cast<int>(i), error));
    ForEachEntry(root, "rootMotion", "rootMotion", error, [&](CourseFieldReader& r, int) {
        course.rootMotion.push_back({ReadBox(r), r.Bool("end", false)});
    });
    ForEachEntry(root, "aiTriggers", "aiTrigger", error, [&](CourseFieldReader& r, int i) {
        CourseAITrigger trigger;
        // Set before ReadAITrigger, which builds the name of its inner reader from it, as in
        // "aiTrigger 4 info".
        trigger.label = "aiTrigger " + std::to_string(i);
        ReadAITrigger(r, trigger, error);
        course.aiTriggers.push_back(std::move(trigger));
    });
    ReadCoinLayouts(root, course, error);
    ForEachEntry(root, "props", "prop", error, [&](CourseFieldReader& r, int) {
        CourseProp prop;
        prop.shape = static_cast<PropShape>(r.Name("shape", {"box", "cylinder", "sphere"}, 0));
        prop.box = ReadBox(r);
        // The colour that CourseProp starts with serves as the fallback, so the default is kept in
        // that type alone.
        prop.color = r.Color("color", prop.color);
        course.props.push_back(prop);
    });
    ForEachEntry(root, "arrows", "arrow", error, [&](CourseFieldReader& r, int) {
        CourseArrow arrow;
        arrow.position = r.Vec3("position");
        arrow.direction = static_cast<ArrowDirection>(
            r.Name("direction", {"cc0", "cc45", "cc90", "cc135", "cc180", "cc225", "cc270", "cc315"}, 0));
        course.arrows.push_back(arrow);
    });
    ForEachEntry(root, "navLinks", "navLink", error, [&](CourseFieldReader& r, int) {
        CourseNavLink link;
        link.from = r.Vec3("from");
        link.to = r.Vec3("to");
        link.bidirectional = r.Bool("bidirectional", false);
        course.navLinks.push_back(link);
    });
}

bool IsCourseId(const std::string& id) {
    return !id.empty() && id.size() <= CourseLoader::kMaxIdLength &&
           std::all_of(id.begin(), id.end(), CourseLoader::IsIdCharacter);
}

void ReadId(CourseFieldReader& root, CourseDefinition& course) {
    // Needs course.file to be set already. Without an "id" field, "bridge.json" gets the id
    // "bridge". The stem must pass the same check as a written id, so "my bridge.json" without an
    // id is refused for its space.
    const std::string stem = std::filesystem::path(course.file).stem().string();
    course.id = root.String("id", stem);
    if (!root.ok() || IsCourseId(course.id)) return;
    // The quoted id is cut to the maximum length, so an overlong one cannot flood the message.
    root.Fail("id", "\"" + course.id.substr(0, CourseLoader::kMaxIdLength) + "\" is not a course id (1 to " +
                        std::to_string(CourseLoader::kMaxIdLength) + " letters, digits or _.-)");
}

// The slot of the first course with the same id, or nullptr.
const CourseFolder::Slot* SameId(const CourseFolder& folder, const std::string& id) {
    // A skipped slot has no course to compare, and so a duplicate that was refused does not hold
    // the id itself.
    for (const CourseFolder::Slot& slot : folder.slots)
        if (slot.course && slot.course->id == id) return &slot;
    return nullptr;
}

}  // namespace

platform::Result<CourseLoader::CoursePtr> CourseLoader::Parse(std::string_view text, const std::string& file) {
    platform::Result<Json> json = platform::ParseJson(text);
    if (!json) return platform::Failure{file + ": not a JSON text: " + json.Error()};
    auto course = std::make_shared<CourseDefinition>();
    course->file = file;
    std::string error;
    CourseFieldReader root(*json, file, "course", error);
    course->name = root.String("name");
    ReadId(root, *course);
    // A missing start sets the error and yields an empty object, so the reads that follow answer
    // their fallbacks and leave the first message as it is. The finish works the same way.
    CourseFieldReader start(root.Object("start", true), file, "start", error);
    ReadStart(start, *course);
    start.RejectUnknownFields();
    CourseFieldReader finish(root.Object("finish", true), file, "finish", error);
    ReadFinish(finish, course->finish);
    finish.RejectUnknownFields();
    CheckBlockCount(root);
    ReadLists(root, *course, error);
    // Must stay after ReadLists, where coinPaths is first asked for; an earlier call would refuse
    // every file that has one.
    root.RejectUnknownFields();
    // The one place where the collected error is checked: anything read after the first problem
    // may hold fallbacks, so the definition is dropped as a whole.
    if (!error.empty()) return platform::Failure{error};
    return CoursePtr(std::move(course));
}

platform::Result<CourseLoader::CoursePtr> CourseLoader::Load(const std::filesystem::path& path) {
    // Every race reads the course folder; a course is parsed again only when its file's text changes.
    static platform::ParsedTextCache<CoursePtr> kept;
    const std::string file = path.filename().string();
    platform::Result<std::string> text = platform::ReadTextFile(path);
    if (!text) return platform::Failure{file + ": cannot be read: " + text.Error()};
    return kept.Get(path, std::move(*text), [&file](const std::string& read) { return Parse(read, file); });
}

CourseFolder CourseLoader::ReadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // Uses the error_code forms of the constructor and of increment, because ++it would throw when
    // the listing fails.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    CourseFolder read;
    // A listing that breaks off midway still leaves the files found so far, and these are read
    // below; the error tells the caller that the folder may be incomplete.
    if (ec) read.error = "courses cannot be listed in " + folder.string() + ": " + ec.message();
    // Directory order is unspecified, and the position in this list becomes the map index. Names
    // compare as text, so "10.json" comes before "2.json".
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        CourseFolder::Slot slot{path.filename().string(), nullptr, {}};
        platform::Result<CoursePtr> course = Load(path);
        // SameId sees only the slots added before this one, so the first file in name order keeps
        // an id. If a, b and c share one, b and c are both refused and both messages name a.
        if (!course)
            slot.error = course.Error();
        else if (const CourseFolder::Slot* first = SameId(read, (*course)->id))
            slot.error = slot.file + ": id \"" + (*course)->id + "\" is already the id of " + first->file;
        else
            slot.course = *course;
        read.slots.push_back(std::move(slot));
    }
    return read;
}

bool CourseLoader::IsIdCharacter(char c) {
    // std::isalnum is undefined for negative values, which a plain char can hold for bytes above
    // 127, so the byte is made unsigned first.
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || c == '_' || c == '-' || c == '.';
}

std::vector<CourseLoader::CoursePtr> CourseLoader::LoadFolder(const std::filesystem::path& folder) {
    const CourseFolder read = ReadFolder(folder);
    LogFailures(read);
    return read.Courses();
}

// Works on a folder already read, so a caller that needs the slots can read once and log from the
// same result. A broken listing does not hide the failed files: both are logged.
void CourseLoader::LogFailures(const CourseFolder& read) {
    if (!read.error.empty()) platform::Log::Error(read.error);
    for (const CourseFolder::Slot& slot : read.slots)
        if (!slot.course) platform::Log::Error("course skipped: " + slot.error);
}

}  // namespace hopline

/*
 * Looks up a course's sprite by map index, has CoursePreview draw it on the first request and
 * hands back the same shared sprite later.
 */
#include "ui/CoursePictures.h"

#include "core/GameManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Log.h"
#include "ui/CoursePreview.h"

namespace hopline {

std::shared_ptr<platform::Sprite> CoursePictures::Get(int mapIndex) {
    GameManager* game = GameManager::Instance;
    const int count = game ? static_cast<int>(game->levels.size()) : 0;
    if (mapIndex < 0 || mapIndex >= count || !game->levels[static_cast<std::size_t>(mapIndex)]) {
        platform::Log::Warning("there is no course picture for map {}", mapIndex);
        return nullptr;
    }
    // Resizing follows the current number of levels and comes before the reference is taken, since
    // growing the vector can move its elements.
    _drawn.resize(static_cast<std::size_t>(count));
    std::shared_ptr<platform::Sprite>& picture = _drawn[static_cast<std::size_t>(mapIndex)];
    if (!picture) picture = CoursePreview::Draw(*game->levels[static_cast<std::size_t>(mapIndex)]);
    return picture;
}

}  // namespace hopline

/*
 * Puts a sprite's texture on the material of the arrow's mesh renderer. Without a sprite, renderer
 * or material the texture stays as it was, but the given sprite is still stored.
 */
#include "ai/DirectionArrow.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"

namespace hopline {

void DirectionArrow::Start() { _renderer = GetComponentInChildren<platform::MeshRenderer>(); }

void DirectionArrow::SetArrowSprite(std::shared_ptr<platform::Sprite> sprite) {
    if (!_renderer) _renderer = GetComponentInChildren<platform::MeshRenderer>();
    _sprite = std::move(sprite);
    if (_renderer && _renderer->material && _sprite) _renderer->material->mainTexture = _sprite->texture;
}

}  // namespace hopline

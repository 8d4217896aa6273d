#pragma once
#include <chrono>
#include <memory>

#include "platform/render/Display.h"
#include "platform/render/RenderScale.h"
#include "platform/scene/SceneSystem.h"

namespace hopline::platform {

class Camera;
class GameObject;
class GlRenderer;
class Scene;
class Texture;

// Draws the scene after LateUpdate: the cameras' views of every mesh, particle and world label, lit by the
// sun with optional shadows, then every UI canvas on top. On a headless display it draws nothing (the UI
// layout still runs, as it does anywhere). In a window the 3D scene is drawn smaller when frames miss the target
// frame rate (see RenderScale); off-screen frames are always drawn whole, so pictures do not depend on the
// machine's speed. Add it to a scene with the display it draws to.
class Renderer : public SceneSystem {
public:
    Renderer(Scene& scene, Display& display);
    ~Renderer() override;

    void Render() override;
    // While held the scene's frames run undrawn: a window that runs several game frames between two presents
    // shows only the last, and drawing the others would only be painted over unseen.
    void SetHeld(bool held) { _held = held; }
    Display& display() { return _display; }
    // The last frame drawn, alpha forced opaque; an empty image without GL.
    RgbaImage ReadFrame() const;
    int framesDrawn() const { return _framesDrawn; }
    // Draws what `camera` (enabled or not) sees of the objects under `subject` into `picture`, at once and at the
    // picture's size: the game's pictures of its own figures. Answers false, leaving the picture, without GL.
    bool DrawPicture(const Camera& camera, const GameObject& subject, Texture& picture);

private:
    // Times the frame just ended against the target frame rate and answers the scale to draw the scene at.
    float WindowSceneScale(int width, int height);

    Scene& _scene;
    Display& _display;
    std::unique_ptr<GlRenderer> _gl;
    RenderScale _scale;
    std::chrono::steady_clock::time_point _lastRender{};
    int _framesDrawn = 0;
    bool _held = false;
};

// Writes `image` as a PNG; answers an error text, empty on success.
std::string WritePng(const RgbaImage& image, const std::string& file);

}  // namespace hopline::platform

#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"

namespace hopline::platform {
class Graphic;
class Label;
}  // namespace hopline::platform

namespace hopline {

class UiWidgets;

// The first thing the player sees: "loading" with one, two, then three dots, a second each; then the game is
// initialised and the panel fades out and goes.
class LoadingPanel : public platform::Component {
public:
    static constexpr float DotSeconds = 1.0f;
    static constexpr float FadeSeconds = 0.3f;

    platform::Ref<platform::Graphic> bgColor;
    platform::Ref<platform::Label> loadingText;
    bool isLoadingFinished = false;

    void Bind(const UiWidgets& widgets);
    void Start() override;

private:
    platform::Task Loading();
    void FadeOut();
};

}  // namespace hopline

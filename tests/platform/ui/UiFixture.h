#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace hopline::test {

// A scene with one canvas over a 540 x 960 window: half a pixel per canvas unit, canvas 1080 x 1920.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Input::SetScreenSize(540, 960);
        canvas = platform::Canvas::Create(scene);
    }
    void TearDown() override { platform::Input::SetScreenSize(540, 960); }

    // An element under `parent` (the canvas when none) at the given anchors, pivot, position and size.
    platform::RectTransform* Element(const std::string& name, platform::RectTransform* parent = nullptr,
                                     glm::vec2 anchorMin = glm::vec2(0.5f), glm::vec2 anchorMax = glm::vec2(0.5f),
                                     glm::vec2 pivot = glm::vec2(0.5f), glm::vec2 position = glm::vec2(0),
                                     glm::vec2 sizeDelta = glm::vec2(100)) {
        auto* rect = platform::Canvas::CreateElement(scene, name, parent ? parent->transform() : canvas->transform());
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    platform::UiSystem& ui() { return platform::UiSystem::Of(scene); }
    void Frame() { scene.RunFrame(1.0f / 60); }
    // A tap at a canvas point, routed in the next frame.
    void TapAt(glm::vec2 canvasPoint) {
        platform::Input::InjectPress(canvas->CanvasToScreen(canvasPoint));
        Frame();
    }

    platform::Scene scene;
    platform::Canvas* canvas = nullptr;
};

}  // namespace hopline::test

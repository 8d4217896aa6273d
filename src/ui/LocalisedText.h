#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Label;
}

namespace hopline {

// A label that shows the text of a key in the current language, again after every language change. A text with a
// '*' has the argument put there, so each language places a number where its grammar wants it ("Day 1", "第1天").
class LocalisedText : public platform::Component {
public:
    std::string key;
    std::string argument;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Apply();
};

}  // namespace hopline

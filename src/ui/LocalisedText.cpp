#include "ui/LocalisedText.h"

#include <string>

#include "localisation/MultiLanguageControl.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace hopline {

void LocalisedText::Awake() { MultiLanguageControl::OnLanguageChanged.Subscribe(this, &LocalisedText::Apply); }

void LocalisedText::Start() { Apply(); }

void LocalisedText::OnDestroy() { MultiLanguageControl::OnLanguageChanged.Unsubscribe(this, &LocalisedText::Apply); }

void LocalisedText::Apply() {
    auto* label = GetComponent<platform::Label>();
    if (!label) return;
    std::string text = MultiLanguageControl::GetText(key);
    if (const std::size_t star = text.find('*'); star != std::string::npos) text.replace(star, 1, argument);
    label->SetText(text);
}

}  // namespace hopline

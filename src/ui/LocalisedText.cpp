#include "ui/LocalisedText.h"

#include "localisation/MultiLanguageControl.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace hopline {

void LocalisedText::Awake() { MultiLanguageControl::OnLanguageChanged.Subscribe(this, &LocalisedText::Apply); }

void LocalisedText::Start() { Apply(); }

void LocalisedText::OnDestroy() { MultiLanguageControl::OnLanguageChanged.Unsubscribe(this, &LocalisedText::Apply); }

void LocalisedText::Apply() {
    if (auto* label = GetComponent<platform::Label>()) label->SetText(MultiLanguageControl::GetText(key) + suffix);
}

}  // namespace hopline

/*
 * Fills the label in Start and again on each language change; OnDestroy undoes Awake's
 * subscription, so the event keeps no handler of a destroyed component.
 */
#include "ui/LocalisedText.h"

#include <string>

#include "localisation/FillMark.h"
#include "localisation/MultiLanguageControl.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace hopline {

void LocalisedText::Awake() { MultiLanguageControl::OnLanguageChanged.Subscribe(this, &LocalisedText::Apply); }

void LocalisedText::Start() { Apply(); }

void LocalisedText::OnDestroy() { MultiLanguageControl::OnLanguageChanged.Unsubscribe(this, &LocalisedText::Apply); }

void LocalisedText::Apply() {
    auto* label = GetComponent<platform::Label>();
    // Without a label on the same object there is nothing to fill.
    if (!label) return;
    label->SetText(FillMark(MultiLanguageControl::GetText(key), "*", argument));
}

}  // namespace hopline

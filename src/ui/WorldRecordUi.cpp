#include "ui/WorldRecordUi.h"

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/RecordMapItem.h"
#include "ui/UiManagerNew.h"
#include "ui/UiWidgets.h"

namespace hopline {

void WorldRecordUi::Bind(const UiWidgets& w) {
    backButton = w.Get<platform::Button>("backButton");
    recordContent = w.Get<platform::RectTransform>("recordContent");
}

void WorldRecordUi::Start() {
    platform::Ref<WorldRecordUi> self = this;
    backButton->onClick.Subscribe([self] {
        if (self) self->Back();
    });
}

// The records may have changed since the last look (a record attempt ends on this screen).
void WorldRecordUi::Show(bool value) {
    UiPanelBase::Show(value);
    if (!value) return;
    for (const auto& item : recordItems)
        if (item) item->UpdateItem();
}

void WorldRecordUi::Back() {
    if (UiManagerNew* ui = UiManagerNew::Instance) ui->ShowPanel(UiPanelType::MainMenu);
}

}  // namespace hopline
